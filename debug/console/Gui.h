#pragma once
// The small immediate-mode layout layer the console's pages draw with. Every call lays out and
// answers at once; a back end records the calls (tests) or draws them (the game's window).
#include <span>
#include <string>
#include <string_view>

namespace tovrane::debug {

struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    bool operator==(const GuiRect&) const = default;
};

struct GuiVec2 {
    float x = 0;
    float y = 0;
    bool operator==(const GuiVec2&) const = default;
};

// Colour of 8-bit channels, as rich text writes it ("ffeb04ff").
struct Color32 {
    unsigned char r = 0;
    unsigned char g = 0;
    unsigned char b = 0;
    unsigned char a = 0;
    bool operator==(const Color32&) const = default;
};

// What the current pass is for: layout and repaint passes come in pairs, input passes alone.
enum class GuiEventType { Layout, Repaint, MouseDown, MouseUp, MouseDrag, KeyDown, KeyUp, ScrollWheel };

// Layout sizes; a negative value leaves the size to the layout.
struct GuiSize {
    float width = -1;
    float height = -1;
    float maxWidth = -1;
};

class Gui {
public:
    virtual ~Gui() = default;

    virtual GuiEventType EventType() const = 0;
    virtual float ScreenWidth() const = 0;
    virtual float ScreenHeight() const = 0;

    // The window's content runs inside; the answer is the rectangle after any drag.
    template <class Content>
    GuiRect Window(int id, GuiRect rect, std::string_view title, Content&& content) {
        if (!BeginWindow(id, rect, title)) return rect;
        content();
        return EndWindow();
    }
    virtual bool BeginWindow(int id, GuiRect rect, std::string_view title) = 0;
    virtual GuiRect EndWindow() = 0;
    virtual void DragWindow(GuiRect strip) = 0;

    virtual void Space(float pixels) = 0;
    virtual void FlexibleSpace() = 0;
    // style "box" draws a frame round the group.
    virtual void BeginHorizontal(std::string_view style = {}) = 0;
    virtual void EndHorizontal() = 0;
    virtual void BeginVertical(std::string_view style = {}) = 0;
    virtual void EndVertical() = 0;
    virtual GuiVec2 BeginScrollView(GuiVec2 position, GuiSize size = {}) = 0;
    virtual void EndScrollView() = 0;

    virtual void Label(std::string_view text, GuiSize size = {}) = 0;
    // A label at a fixed place of the screen, outside any window.
    virtual void LabelAt(GuiRect rect, std::string_view text, int fontSize, Color32 color) = 0;
    virtual bool Button(std::string_view text, GuiSize size = {}) = 0;
    // True on every pass while held down.
    virtual bool RepeatButton(std::string_view text, GuiSize size = {}) = 0;
    virtual bool Toggle(bool value, std::string_view text, GuiSize size = {}) = 0;
    virtual int Toolbar(int selected, std::span<const std::string> texts, GuiSize size = {}) = 0;
    virtual int SelectionGrid(int selected, std::span<const std::string> texts, int columns, GuiSize size = {}) = 0;
    virtual float HorizontalSlider(float value, float low, float high, GuiSize size = {}) = 0;
    virtual std::string TextField(std::string_view text, GuiSize size = {}) = 0;

    // All rectangles after this are in units of the scale (a scale of 2 draws them twice as big).
    virtual float Scale() const = 0;
    virtual void SetScale(float scale) = 0;
};

}  // namespace tovrane::debug
