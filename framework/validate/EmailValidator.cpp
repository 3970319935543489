/*
 * Compiles one PCRE2 pattern in the constructor and reuses it for each check. IsEmail answers
 * false quietly when nothing matches; other failures, such as malformed UTF-8 or a reached match
 * limit, also answer false but are logged. The match data is shared by all calls and written by
 * each match, so calls on one instance must not overlap.
 */
#include "framework/validate/EmailValidator.h"

// Must come before pcre2.h, which uses it to map the generic names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

#include "platform/engine/Log.h"

namespace tovrane {

namespace {

// \A and \z: the whole text, and no newline slipping in before the end.
constexpr std::string_view kPattern = R"(\A\w+(?:[-+.]\w+)*@\w+(?:[-.]\w+)*\.\w+(?:[-.]\w+)*\z)";
// The pattern is polynomial; the limit only keeps a huge paste from costing a frame.
constexpr std::uint32_t kMatchLimit = 1000000;

std::string ErrorText(int code) {
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    return n > 0 ? std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(n))
                 : "error " + std::to_string(code);
}

}  // namespace

struct EmailValidator::Pattern {
    pcre2_code* code = nullptr;
    pcre2_match_data* match = nullptr;
    pcre2_match_context* context = nullptr;
    // The PCRE2 free functions accept null, so a constructor that stopped early is cleaned up too.
    ~Pattern() {
        pcre2_match_context_free(context);
        pcre2_match_data_free(match);
        pcre2_code_free(code);
    }
};

EmailValidator::EmailValidator() : pattern_(std::make_unique<Pattern>()) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    pattern_->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(kPattern.data()), kPattern.size(),
                                   PCRE2_UTF | PCRE2_UCP | PCRE2_CASELESS, &error, &offset, nullptr);
    if (pattern_->code == nullptr) {
        engine::LogSink::Error("[EmailValidator]pattern not made: " + ErrorText(error));
        return;
    }
    pattern_->match = pcre2_match_data_create_from_pattern(pattern_->code, nullptr);
    pattern_->context = pcre2_match_context_create(nullptr);
    // Without a context, pcre2_match runs with its default limits.
    if (pattern_->context != nullptr) pcre2_set_match_limit(pattern_->context, kMatchLimit);
}

// Defined here because unique_ptr needs the complete Pattern to delete it.
EmailValidator::~EmailValidator() = default;

bool EmailValidator::IsEmail(std::string_view text) {
    if (text.empty() || pattern_->code == nullptr || pattern_->match == nullptr) return false;
    const int rc = pcre2_match(pattern_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, 0,
                               pattern_->match, pattern_->context);
    if (rc >= 0) return true;
    if (rc != PCRE2_ERROR_NOMATCH) engine::LogSink::Error("[EmailValidator]IsEmail: " + ErrorText(rc));
    return false;
}

}  // namespace tovrane
