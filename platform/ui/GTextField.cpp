/*
 * Turns a field's source text into what is shown and, depending on the auto-size mode, fits the
 * field or the text. Setters that affect the result end in Refresh, which fills in template
 * variables, then parses UBB markup, then measures through a replaceable function shared by all
 * fields. GTextInput filters and shortens text before it reaches that path. Text is handled as
 * UTF-8, so limits and filters work on characters rather than bytes.
 */
#include "platform/ui/GTextField.h"

#include <algorithm>
#include <cstddef>

namespace tovrane::ui {

namespace {
// Byte length of the first `chars` UTF-8 characters; continuation bytes never start a character.
std::size_t Utf8Prefix(const std::string& text, int chars) {
    std::size_t i = 0;
    int seen = 0;
    while (i < text.size()) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u) {
            // Returns where the next character begins, so a multi-byte character is never split:
            // two characters of "héllo" take three bytes.
            if (seen == chars) return i;
            ++seen;
        }
        ++i;
    }
    return i;
}

// The code point at i and the byte after it; a malformed byte reads as itself.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto b = static_cast<unsigned char>(text[i]);
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    if (i + extra >= text.size()) extra = 0;  // a cut-off sequence: its lead byte counts alone
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. The bytes C3 A9 give 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = extra == 0 ? b : (b & (0x3Fu >> extra));
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    i += 1 + extra;
    return c;
}

// Characters in these ranges advance by the full font size in DefaultMeasure, others by half of
// it.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) || (c >= 0x1F300 && c <= 0x1FAFF) ||
           (c >= 0x20000 && c <= 0x3FFFD);
}

// An estimate made from the font size alone, without glyph data. A wrapWidth of 0 means that only
// newlines break lines.
Vector2 DefaultMeasure(const GTextField& field, std::string_view text, float wrapWidth) {
    const float size = static_cast<float>(field.fontSize());
    const float lineHeight = size * 1.25f;
    float widest = 0.0f;
    float line = 0.0f;
    int lines = 1;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        const float advance = IsWide(c) ? size : size * 0.5f;
        // At size 20 and wrap width 50, "abcdef" breaks before the f and measures 50x50. The check
        // for a non-empty line lets a character wider than the limit stand on its own instead of
        // adding an empty line.
        if (wrapWidth > 0.0f && line > 0.0f && line + advance > wrapWidth) {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
        }
        line += advance;
    }
    widest = std::max(widest, line);
    // Empty text still counts as one line high.
    return {widest, static_cast<float>(lines) * lineHeight};
}

GTextField::Measure& MeasureSlot() {
    static GTextField::Measure measure = &DefaultMeasure;
    return measure;
}
}  // namespace

GTextField::GTextField() = default;
GTextField::~GTextField() = default;

// Null restores the default. Existing fields are not measured again until their next Refresh.
void GTextField::SetMeasure(Measure measure) { MeasureSlot() = measure != nullptr ? measure : &DefaultMeasure; }

void GTextField::SetText(std::string text) {
    text_ = std::move(text);
    Refresh();
}

void GTextField::SetFontSize(int size) {
    fontSize_ = size;
    // The font size changes only the measurement, so without auto-sizing there is nothing to
    // rebuild.
    if (autoSize_ != TextAutoSize::None) Refresh();
}

void GTextField::SetTemplateVars(bool enabled) {
    if (enabled == templateVars()) return;
    if (enabled) {
        vars_ = std::make_unique<std::map<std::string, std::string>>();
    } else {
        // Turning templates off discards the values, and braces in the text then show literally.
        vars_.reset();
    }
    Refresh();
}

GTextField& GTextField::SetVar(std::string name, std::string value) {
    // Setting a variable switches templates on. It doesn't refresh, so several calls can be
    // chained and shown together by FlushVars.
    if (!vars_) vars_ = std::make_unique<std::map<std::string, std::string>>();
    (*vars_)[std::move(name)] = std::move(value);
    return *this;
}

void GTextField::FlushVars() { Refresh(); }

void GTextField::ClearVars() {
    if (!vars_) return;
    // The map is emptied but kept, so template mode stays on and placeholders fall back to their
    // defaults.
    vars_->clear();
    Refresh();
}

void GTextField::SetUBBEnabled(bool enabled) {
    ubb_ = enabled;
    Refresh();
}

void GTextField::SetAutoSize(TextAutoSize mode) {
    autoSize_ = mode;
    Refresh();
}

void GTextField::HandleSizeChanged() {
    // Only these two modes depend on the size set from outside. The flag stops the SetSize calls
    // within Refresh from starting it again.
    if (!resizing_ && (autoSize_ == TextAutoSize::Height || autoSize_ == TextAutoSize::Shrink)) Refresh();
}

void GTextField::Refresh() {
    hasDisplay_ = vars_ != nullptr || ubb_;
    runs_.clear();
    if (!hasDisplay_) {
        display_.clear();
    } else {
        std::string filled;
        if (vars_) {
            filled.reserve(text_.size());
            for (std::size_t i = 0; i < text_.size();) {
                // A brace that is never closed is ordinary text and is copied like any other
                // character.
                const std::size_t close = text_[i] == '{' ? text_.find('}', i + 1) : std::string::npos;
                if (close == std::string::npos) {
                    filled += text_[i++];
                    continue;
                }
                const std::string_view inside = std::string_view(text_).substr(i + 1, close - i - 1);
                const std::size_t eq = inside.find('=');
                const std::string name(inside.substr(0, eq));
                auto it = vars_->find(name);
                // For "{name=Guest}", a variable name set to "Ann" gives "Ann", and without it
                // "Guest" is used. A plain "{name}" without a value stays visible as written.
                // Inserted values are not searched for placeholders again.
                if (it != vars_->end()) {
                    filled += it->second;
                } else if (eq != std::string_view::npos) {
                    filled += inside.substr(eq + 1);
                } else {
                    filled += text_.substr(i, close - i + 1);
                }
                i = close + 1;
            }
        } else {
            filled = text_;
        }
        // Parsed after the variables are filled in, so markup inside a value takes effect too.
        if (ubb_) {
            ParsedText parsed = ParseUBB(filled);
            display_ = std::move(parsed.plain);
            runs_ = std::move(parsed.runs);
        } else {
            display_ = std::move(filled);
        }
    }
    if (autoSize_ == TextAutoSize::None) return;
    const std::string& shown = displayText();
    resizing_ = true;
    if (autoSize_ == TextAutoSize::Both) {
        const Vector2 m = MeasureSlot()(*this, shown, 0.0f);
        SetSize(m.x, m.y);
    } else if (autoSize_ == TextAutoSize::Height) {
        SetSize(width(), MeasureSlot()(*this, shown, width()).y);
    } else {
        const Vector2 m = MeasureSlot()(*this, shown, 0.0f);
        float scale = 1.0f;
        // Shrink leaves the field's size alone. Text of 200x40 in a field of 100x30 gives 0.5 and
        // 0.75, and the smaller is kept; the scale never exceeds 1.
        if (m.x > width() && m.x > 0.0f) scale = std::min(scale, width() / m.x);
        if (m.y > height() && m.y > 0.0f) scale = std::min(scale, height() / m.y);
        shrinkScale_ = scale;
    }
    resizing_ = false;
}

bool GTextInput::ValidRestrict(std::string_view restrict, std::string* why) {
    std::size_t i = restrict.starts_with('^') ? 1 : 0;
    while (i < restrict.size()) {
        if (restrict[i] == '\\') {
            if (i + 1 >= restrict.size()) {
                if (why) *why = "ends with a lone '\\'";
                return false;
            }
            ++i;
        }
        const char32_t low = NextCodePoint(restrict, i);
        // A hyphen makes a range only when something follows it, so in "a-" it stands for itself.
        if (i + 1 < restrict.size() && restrict[i] == '-') {
            ++i;
            if (restrict[i] == '\\') ++i;
            if (i >= restrict.size()) break;
            const char32_t high = NextCodePoint(restrict, i);
            if (high < low) {
                if (why) *why = "has a range that runs backwards";
                return false;
            }
        }
    }
    return true;
}

bool GTextInput::SetRestrict(std::string restrict) {
    // A rejected pattern returns before any state changes, so the previous filter stays in force.
    if (!ValidRestrict(restrict)) return false;
    ranges_.clear();
    negated_ = restrict.starts_with('^');
    std::size_t i = negated_ ? 1 : 0;
    while (i < restrict.size()) {
        if (restrict[i] == '\\') ++i;
        const char32_t low = NextCodePoint(restrict, i);
        char32_t high = low;
        if (i + 1 < restrict.size() && restrict[i] == '-') {
            ++i;
            if (restrict[i] == '\\') ++i;
            high = NextCodePoint(restrict, i);
        }
        ranges_.push_back(Range{low, high});
    }
    restrict_ = std::move(restrict);
    // Passes the current text through the new filter, so characters it forbids disappear at once.
    SetText(std::move(text_));
    return true;
}

bool GTextInput::Allowed(char32_t c) const {
    if (ranges_.empty() && !negated_) return true;
    bool in = false;
    for (const Range& r : ranges_) in = in || (c >= r.low && c <= r.high);
    // With "^0-9", '5' is in a range and is refused, while 'a' is in none and is allowed.
    return in != negated_;
}

void GTextInput::SetText(std::string text) {
    if (!ranges_.empty() || negated_) {
        std::string kept;
        kept.reserve(text.size());
        for (std::size_t i = 0; i < text.size();) {
            const std::size_t start = i;
            const char32_t c = NextCodePoint(text, i);
            if (Allowed(c)) kept.append(text, start, i - start);
        }
        text = std::move(kept);
    }
    // Cut after filtering, so refused characters don't use up the limit: "a1b2c3" with digits only
    // and a limit of 3 keeps "123".
    if (maxLength_ > 0) text.resize(Utf8Prefix(text, maxLength_));
    GTextField::SetText(std::move(text));
}

void GTextInput::SetMaxLength(int length) {
    // Zero means no limit, and negative lengths are treated the same way.
    maxLength_ = length < 0 ? 0 : length;
    // The text is set again only when it is too long, which avoids a needless refresh.
    if (maxLength_ > 0 && Utf8Prefix(text_, maxLength_) < text_.size()) SetText(std::move(text_));
}

}  // namespace tovrane::ui
