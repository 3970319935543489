#pragma once
// Whether a text is an e-mail address in the form the exchange windows accept: word characters
// (letters and digits of any script, and "_") joined by "-", "+" or "." before the at sign, by "-"
// or "." after it, with at least one "." in the domain. Letter case is ignored.
#include <memory>
#include <string_view>

#include "framework/singleton/Singleton.h"

namespace tovrane {

class EmailValidator : public Singleton<EmailValidator> {
public:
    ~EmailValidator() override;

    // False for text that is not UTF-8 (with an error line) and when the pattern could not be
    // made.
    bool IsEmail(std::string_view text);

private:
    friend class Singleton<EmailValidator>;
    EmailValidator();

    struct Pattern;
    std::unique_ptr<Pattern> pattern_;
};

}  // namespace tovrane
