/*
 * Checks that setting a key in an INI section updates value and comment independently, and that a
 * key can be added, read and removed.
 */
#include <gtest/gtest.h>

#include "framework/util/IniSection.h"

namespace tovrane::test {
namespace {

TEST(IniSectionTest, SetChangesOnlyWhatIsGiven) {
    IniSection section("net");
    EXPECT_EQ(section.name(), "net");
    section.Set("host", std::string("127.0.0.1"), std::string("# the server"));
    // An absent value leaves the stored one alone, so only the comment changes. The later call
    // that omits the comment works the other way round.
    section.Set("host", std::nullopt, std::string("; moved"));
    ASSERT_NE(section.Get("host"), nullptr);
    EXPECT_EQ(section.Get("host")->value, "127.0.0.1");
    EXPECT_EQ(section.Get("host")->comment, "; moved");
    section.Set("host", std::string("::1"));
    EXPECT_EQ(section.Get("host")->value, "::1");
    EXPECT_EQ(section.Get("host")->comment, "; moved");
    section.Set("port", std::nullopt);  // a new key with nothing given is an empty entry
    EXPECT_EQ(section.Get("port")->value, "");
    EXPECT_FALSE(section.Get("port")->comment);
    section.Remove("port");
    // Removing a key that was never set is harmless. Looking up a missing key gives null, so
    // callers must test the pointer before using it.
    section.Remove("never");
    EXPECT_EQ(section.Get("port"), nullptr);
    EXPECT_EQ(section.entries().size(), 1u);
}

}  // namespace
}  // namespace tovrane::test
