#include "debug/console/RichText.h"

#include <charconv>

namespace tovrane::debug {

namespace {
struct Style {
    std::optional<Color32> color;
    float size = 0;
    bool bold = false;
};

std::optional<Color32> ParseColor(std::string_view value) {
    struct Named {
        std::string_view name;
        Color32 color;
    };
    static constexpr Named kNames[] = {{"red", {255, 0, 0, 255}},     {"green", {0, 128, 0, 255}},
                                       {"blue", {0, 0, 255, 255}},    {"white", {255, 255, 255, 255}},
                                       {"black", {0, 0, 0, 255}},     {"yellow", {255, 255, 0, 255}},
                                       {"orange", {255, 165, 0, 255}}};
    for (const auto& named : kNames)
        if (value == named.name) return named.color;
    if (value.empty() || value[0] != '#' || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned char bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < value.size(); ++i) {
        unsigned byte = 0;
        auto [end, ec] = std::from_chars(value.data() + 1 + i * 2, value.data() + 3 + i * 2, byte, 16);
        if (ec != std::errc() || end != value.data() + 3 + i * 2) return std::nullopt;
        bytes[i] = static_cast<unsigned char>(byte);
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// Applies the tag to the stack of styles; false when it is no tag of ours.
bool ApplyTag(std::string_view tag, std::vector<Style>& styles) {
    if (tag == "/b" || tag == "/color" || tag == "/size") {
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    Style next = styles.back();
    if (tag == "b") {
        next.bold = true;
    } else if (tag.starts_with("color=")) {
        auto color = ParseColor(tag.substr(6));
        if (!color) return false;
        next.color = color;
    } else if (tag.starts_with("size=")) {
        float size = 0;
        auto value = tag.substr(5);
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
        if (ec != std::errc() || end != value.data() + value.size() || size <= 0) return false;
        next.size = size;
    } else {
        return false;
    }
    styles.push_back(next);
    return true;
}
}  // namespace

std::vector<RichSpan> ParseRichText(std::string_view text) {
    std::vector<RichSpan> spans;
    std::vector<Style> styles{Style{}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& style = styles.back();
        spans.push_back({std::move(pending), style.color, style.size, style.bold});
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            auto close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::vector<Style> trial = styles;
                if (ApplyTag(text.substr(i + 1, close - i - 1), trial)) {
                    flush();
                    styles = std::move(trial);
                    i = close + 1;
                    continue;
                }
            }
        }
        pending += text[i++];
    }
    flush();
    return spans;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const auto& span : ParseRichText(text)) plain += span.text;
    return plain;
}

}  // namespace tovrane::debug
