/*
 * Checks a table of accepted and refused addresses against the shared validator, then gives it
 * text that is not valid UTF-8 and expects both a refusal and a log entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/validate/EmailValidator.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {
namespace {

using test::CaptureLog;

TEST(EmailValidatorTest, AddressForms) {
    const std::pair<std::string, bool> cases[] = {
        {"john.doe-x+tag@mail-box.example.co.uk", true},
        {"A_B@EXAMPLE.COM", true},
        {"josé@correo.es", true},        // letters of any script
        {"用户@例子.中国", true},
        {"a@b.c", true},
        {"john@example", false},          // no "." after the at sign
        {"john@@example.com", false},
        {"a@b@example.com", false},
        {"john@example.com.", false},     // trailing "."
        {"john.@example.com", false},
        {"john@example.com\n", false},
        {"jo hn@example.com", false},
        {"", false},
        {"@example.com", false},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(EmailValidator::Instance()->IsEmail(text), expected) << text;
    CaptureLog log;
    // The byte 0xFF never occurs in UTF-8. The hex escape ends by itself at the at sign, which is
    // not a hex digit.
    EXPECT_FALSE(EmailValidator::Instance()->IsEmail("ab\xff@example.com"));
    EXPECT_TRUE(log.Contains("[EmailValidator]IsEmail"));
}

}  // namespace
}  // namespace tovrane
