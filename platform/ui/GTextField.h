#pragma once
// Text widgets: a plain text field, rich text, and an input field. Only their state is kept; laying the
// text out is the renderer's.
#include <string>
#include <string_view>

#include "platform/ui/GObject.h"

namespace tovrane::ui {

enum class AlignType { Left, Center, Right };
enum class VertAlignType { Top, Middle, Bottom };

class GTextField : public GObject {
public:
    static constexpr std::string_view kTypeName = "GTextField";
    std::string_view TypeName() const override { return kTypeName; }

    const std::string& text() const { return text_; }
    virtual void SetText(std::string text) { text_ = std::move(text); }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // A font name, looked up in the font registry when the text is drawn.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }

    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }

    // Where the lines sit in the field's rectangle.
    AlignType align() const { return align_; }
    void SetAlign(AlignType align) { align_ = align; }
    VertAlignType verticalAlign() const { return verticalAlign_; }
    void SetVerticalAlign(VertAlignType align) { verticalAlign_ = align; }

protected:
    std::string text_;

private:
    Color color_{0.0f, 0.0f, 0.0f, 1.0f};
    std::string font_;
    int fontSize_ = 12;
    AlignType align_ = AlignType::Left;
    VertAlignType verticalAlign_ = VertAlignType::Top;
};

class GRichTextField : public GTextField {
public:
    static constexpr std::string_view kTypeName = "GRichTextField";
    std::string_view TypeName() const override { return kTypeName; }
};

class GTextInput : public GTextField {
public:
    static constexpr std::string_view kTypeName = "GTextInput";
    std::string_view TypeName() const override { return kTypeName; }

    // Cut to maxLength characters (not bytes) when a limit is set.
    void SetText(std::string text) override;

    const std::string& prompt() const { return prompt_; }
    void SetPrompt(std::string prompt) { prompt_ = std::move(prompt); }

    // 0 is no limit.
    int maxLength() const { return maxLength_; }
    void SetMaxLength(int length);

    bool password() const { return password_; }
    void SetPassword(bool password) { password_ = password; }

private:
    std::string prompt_;
    int maxLength_ = 0;
    bool password_ = false;
};

}  // namespace tovrane::ui
