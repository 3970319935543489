#pragma once
// The tags of rich text: [b], [i], [u], [color=#RRGGBB], [size=N], [font=name], [url=link], [img]url[/img]
// and [br]. "&#91;", "&#93;" and "&#38;" are a literal "[", "]" and "&". Parsing gives the plain text and its styled runs; a tag that is not one of these, or a
// closing tag without its opening, stays in the text as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UITypes.h"

namespace tovrane::ui {

struct TextRun {
    std::string text;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;
    int size = 0;      // 0: the field's own size
    std::string font;  // "": the field's own font
    std::string link;  // [url]
    std::string image; // [img]: the run is a picture; its text is empty
};

struct ParsedText {
    std::string plain;  // the text without tags, images left out
    std::vector<TextRun> runs;
};

inline constexpr std::string_view kEscapedOpen = "&#91;";
inline constexpr std::string_view kEscapedClose = "&#93;";
inline constexpr std::string_view kEscapedAmp = "&#38;";

ParsedText ParseUBB(std::string_view text);
// Text that shows as written inside rich text: its brackets cannot open or close tags.
std::string EscapeUBB(std::string_view text);

}  // namespace tovrane::ui
