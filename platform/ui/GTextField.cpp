#include "platform/ui/GTextField.h"

#include <cstddef>

namespace tovrane::ui {

namespace {
// Byte length of the first `chars` UTF-8 characters; continuation bytes never start a character.
std::size_t Utf8Prefix(const std::string& text, int chars) {
    std::size_t i = 0;
    int seen = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            if (seen == chars) return i;
            ++seen;
        }
        ++i;
    }
    return i;
}
}  // namespace

void GTextInput::SetText(std::string text) {
    if (maxLength_ > 0) text.resize(Utf8Prefix(text, maxLength_));
    text_ = std::move(text);
}

void GTextInput::SetMaxLength(int length) {
    maxLength_ = length < 0 ? 0 : length;
    if (maxLength_ > 0) text_.resize(Utf8Prefix(text_, maxLength_));
}

}  // namespace tovrane::ui
