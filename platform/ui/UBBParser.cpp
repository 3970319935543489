#include "platform/ui/UBBParser.h"

#include <charconv>

namespace tovrane::ui {

namespace {
struct Style {
    std::string tag;  // the tag that opened this style
    TextRun run;      // the style, without text
};
}  // namespace

std::string EscapeUBB(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '[') {
            out += kEscapedOpen;
        } else if (c == ']') {
            out += kEscapedClose;
        } else if (c == '&') {
            out += kEscapedAmp;
        } else {
            out += c;
        }
    }
    return out;
}

ParsedText ParseUBB(std::string_view text) {
    ParsedText out;
    std::vector<Style> stack{Style{"", TextRun{}}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        TextRun run = stack.back().run;
        run.text = std::move(pending);
        out.plain += run.text;
        out.runs.push_back(std::move(run));
        pending.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // An escaped bracket is text, never the start or end of a tag.
        if (c == '&') {
            const std::string_view rest = text.substr(i);
            const char literal = rest.starts_with(kEscapedOpen)    ? '['
                                 : rest.starts_with(kEscapedClose) ? ']'
                                 : rest.starts_with(kEscapedAmp)   ? '&'
                                                                   : '\0';
            if (literal != '\0') {
                pending += literal;
                i += kEscapedOpen.size();
                continue;
            }
        }
        const std::size_t close = c == '[' ? text.find(']', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            pending += c;
            ++i;
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        const std::size_t eq = tag.find('=');
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value = eq == std::string_view::npos ? std::string_view() : tag.substr(eq + 1);
        bool known = true;
        if (name.starts_with('/')) {
            const std::string_view closing = name.substr(1);
            if (stack.size() > 1 && stack.back().tag == closing) {
                flush();
                stack.pop_back();
            } else {
                known = false;
            }
        } else if (name == "br" && eq == std::string_view::npos) {
            pending += '\n';
        } else if (name == "img" && eq == std::string_view::npos) {
            const std::size_t end = text.find("[/img]", close + 1);
            if (end == std::string_view::npos) {
                known = false;
            } else {
                flush();
                TextRun run = stack.back().run;
                run.image = std::string(text.substr(close + 1, end - close - 1));
                out.runs.push_back(std::move(run));
                i = end + 6;
                continue;
            }
        } else {
            TextRun style = stack.back().run;
            if ((name == "b" || name == "i" || name == "u") && eq == std::string_view::npos) {
                (name == "b" ? style.bold : name == "i" ? style.italic : style.underline) = true;
            } else if (name == "color" && ParseColor(value)) {
                style.color = ParseColor(value);
            } else if (name == "size") {
                int size = 0;
                auto [p, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
                known = ec == std::errc() && p == value.data() + value.size() && size > 0;
                style.size = size;
            } else if (name == "font" && !value.empty()) {
                style.font = std::string(value);
            } else if (name == "url") {
                style.link = std::string(value);
            } else {
                known = false;
            }
            if (known) {
                flush();
                stack.push_back(Style{std::string(name), std::move(style)});
            }
        }
        if (!known) {
            pending += text.substr(i, close - i + 1);
        }
        i = close + 1;
    }
    flush();
    return out;
}

}  // namespace tovrane::ui
