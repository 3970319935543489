#pragma once
// The rich-text tags the console's texts carry: "<b>", "<color=#rrggbb[aa]>" (or a few colour
// names), "<size=n>", each closed by its end tag. What is not a known tag stays text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "debug/console/Gui.h"

namespace tovrane::debug {

struct RichSpan {
    std::string text;
    std::optional<Color32> color;
    float size = 0;  // 0: the default size
    bool bold = false;
    bool operator==(const RichSpan&) const = default;
};

std::vector<RichSpan> ParseRichText(std::string_view text);
// The text without its tags.
std::string PlainText(std::string_view text);

}  // namespace tovrane::debug
