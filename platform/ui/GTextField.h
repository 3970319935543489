#pragma once
// Text widgets: a plain text field, rich text, and an input field. Only their state is kept; laying the
// text out is the renderer's.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/ui/GObject.h"
#include "platform/ui/UBBParser.h"

namespace tovrane::ui {

// How a text field's size follows its text.
enum class TextAutoSize {
    None,    // the size stays as set
    Both,    // width and height fit the text
    Height,  // the width stays, the height fits the wrapped text
    Shrink,  // the size stays; the text is drawn smaller when it would not fit
};

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };

class GTextField : public GObject {
public:
    static constexpr std::string_view kTypeName = "GTextField";
    // Measures a text as drawn (width and height in pixels). The default assumes glyphs half the font
    // size wide (full width for CJK and other wide characters) and lines 1.25 times the font size high.
    using Measure = Vector2 (*)(const GTextField& field, std::string_view text, float wrapWidth);

    GTextField();
    ~GTextField() override;
    std::string_view TypeName() const override { return kTypeName; }

    // The text as given, template variables and tags included.
    const std::string& text() const { return text_; }
    virtual void SetText(std::string text);
    // What is drawn: variables filled in, rich-text tags taken out.
    const std::string& displayText() const { return hasDisplay_ ? display_ : text_; }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // A font name, looked up in the font registry when the text is drawn (a bitmap font by its "ui://" URL).
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);

    // Template variables: "{name=default}" in the text shows the variable's value, or the default
    // while it has none; "{name}" without a default stays as written until the variable is set.
    // SetVar only collects; FlushVars shows the collected values.
    bool templateVars() const { return vars_ != nullptr; }
    void SetTemplateVars(bool enabled);
    GTextField& SetVar(std::string name, std::string value);
    void FlushVars();
    void ClearVars();
    const std::map<std::string, std::string>* vars() const { return vars_.get(); }

    // Rich-text tags ([b], [color=…] …); on for rich text fields.
    bool ubbEnabled() const { return ubb_; }
    void SetUBBEnabled(bool enabled);
    // The styled runs of the text (one plain run without tags).
    const std::vector<TextRun>& runs() const { return runs_; }

    TextAutoSize autoSize() const { return autoSize_; }
    void SetAutoSize(TextAutoSize mode);
    // Shrink mode: the factor the text is drawn at to fit (1 when it fits).
    float shrinkScale() const { return shrinkScale_; }
    static void SetMeasure(Measure measure);

    // Where the lines sit in the field's rectangle.
    AlignType align() const { return align_; }
    void SetAlign(AlignType align) { align_ = align; }
    VertAlignType verticalAlign() const { return verticalAlign_; }
    void SetVerticalAlign(VertAlignType align) { verticalAlign_ = align; }

protected:
    void HandleSizeChanged() override;
    void Refresh();

    std::string text_;

private:
    std::string display_;
    bool hasDisplay_ = false;
    std::vector<TextRun> runs_;
    std::unique_ptr<std::map<std::string, std::string>> vars_;
    Color color_{0.0f, 0.0f, 0.0f, 1.0f};
    std::string font_;
    int fontSize_ = 12;
    bool ubb_ = false;
    bool resizing_ = false;
    TextAutoSize autoSize_ = TextAutoSize::None;
    float shrinkScale_ = 1.0f;
    AlignType align_ = AlignType::Left;
    VertAlignType verticalAlign_ = VertAlignType::Top;
};

class GRichTextField : public GTextField {
public:
    static constexpr std::string_view kTypeName = "GRichTextField";
    GRichTextField() { SetUBBEnabled(true); }
    std::string_view TypeName() const override { return kTypeName; }
};

class GTextInput : public GTextField {
public:
    static constexpr std::string_view kTypeName = "GTextInput";
    std::string_view TypeName() const override { return kTypeName; }

    // Characters outside the restriction are dropped, then the text is cut to maxLength characters
    // (not bytes) when a limit is set.
    void SetText(std::string text) override;

    const std::string& prompt() const { return prompt_; }
    void SetPrompt(std::string prompt) { prompt_ = std::move(prompt); }

    // 0 is no limit.
    int maxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    bool password() const { return password_; }
    void SetPassword(bool password) { password_ = password; }

    // The characters an input takes: single characters and ranges ("0-9a-zA-Z_"), "\" taking the next
    // character as it is, a leading "^" for everything but those. "" takes everything. False, and the
    // restriction left as it was, for a malformed one.
    const std::string& restrict() const { return restrict_; }
    bool SetRestrict(std::string restrict);
    // Whether a restriction text is well formed; the reason otherwise.
    static bool ValidRestrict(std::string_view restrict, std::string* why = nullptr);

private:
    struct Range {
        char32_t low;
        char32_t high;
    };
    bool Allowed(char32_t c) const;

    std::string prompt_;
    int maxLength_ = 0;
    bool password_ = false;
    std::string restrict_;
    std::vector<Range> ranges_;
    bool negated_ = false;
};

}  // namespace tovrane::ui
