#pragma once
// The recording back end: each call of a pass is kept as an item (kind, text, size, state), and
// input is scripted by the text of the control it acts on.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "debug/console/Gui.h"

namespace tovrane::debug {

struct GuiItem {
    std::string kind;  // "Window", "Label", "Button", "Toggle", "Toolbar", "ScrollView", "Space" …
    std::string text;
    GuiSize size;
    // Toggle: 1 on; toolbar and grid: the selected index; window: its id.
    int state = 0;
    // Rectangles and positions the call was given.
    GuiRect rect;
    GuiVec2 position;
    Color32 color;
};

class RecordingGui final : public Gui {
public:
    // Starts a pass of this kind; the items of the last pass are dropped.
    void BeginPass(GuiEventType type = GuiEventType::Repaint);

    // Scripted input for the next passes. A press acts once, in the next pass that draws the text;
    // a hold acts on every pass until released. For a toolbar the text is the entry's.
    void Press(std::string text) { presses_.insert(std::move(text)); }
    void Hold(std::string text) { holds_.insert(std::move(text)); }
    void Release(const std::string& text) { holds_.erase(text); }
    void Type(std::string fieldText, std::string value) { typed_[std::move(fieldText)] = std::move(value); }
    void SetSlider(float value) { slider_ = value; }
    // The next scroll views answer this position (then their own again).
    void ScrollTo(GuiVec2 position) { scroll_ = position; }
    // The next window ends at this rectangle, as after a drag.
    void MoveWindow(GuiRect rect) { moved_ = rect; }
    void SetScreen(float width, float height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

    const std::vector<GuiItem>& Items() const { return items_; }
    std::vector<const GuiItem*> ItemsOf(std::string_view kind) const;
    // The first item of the kind whose text is this, or null.
    const GuiItem* Find(std::string_view kind, std::string_view text) const;

    GuiEventType EventType() const override { return type_; }
    float ScreenWidth() const override { return screenWidth_; }
    float ScreenHeight() const override { return screenHeight_; }
    bool BeginWindow(int id, GuiRect rect, std::string_view title) override;
    GuiRect EndWindow() override;
    void DragWindow(GuiRect strip) override;
    void Space(float pixels) override;
    void FlexibleSpace() override;
    void BeginHorizontal(std::string_view style) override;
    void EndHorizontal() override;
    void BeginVertical(std::string_view style) override;
    void EndVertical() override;
    GuiVec2 BeginScrollView(GuiVec2 position, GuiSize size) override;
    void EndScrollView() override;
    void Label(std::string_view text, GuiSize size) override;
    void LabelAt(GuiRect rect, std::string_view text, int fontSize, Color32 color) override;
    bool Button(std::string_view text, GuiSize size) override;
    bool RepeatButton(std::string_view text, GuiSize size) override;
    bool Toggle(bool value, std::string_view text, GuiSize size) override;
    int Toolbar(int selected, std::span<const std::string> texts, GuiSize size) override;
    int SelectionGrid(int selected, std::span<const std::string> texts, int columns, GuiSize size) override;
    float HorizontalSlider(float value, float low, float high, GuiSize size) override;
    std::string TextField(std::string_view text, GuiSize size) override;
    float Scale() const override { return scale_; }
    void SetScale(float scale) override { scale_ = scale; }

private:
    GuiItem& Add(std::string kind, std::string_view text, GuiSize size = {}, int state = 0);
    bool TakePress(std::string_view text);
    int Choose(int selected, std::span<const std::string> texts);

    GuiEventType type_ = GuiEventType::Repaint;
    std::vector<GuiItem> items_;
    std::set<std::string, std::less<>> presses_;
    std::set<std::string, std::less<>> holds_;
    std::map<std::string, std::string, std::less<>> typed_;
    std::vector<GuiRect> windows_;
    std::optional<float> slider_;
    std::optional<GuiVec2> scroll_;
    std::optional<GuiRect> moved_;
    float screenWidth_ = 1280;
    float screenHeight_ = 1400;
    float scale_ = 1;
};

}  // namespace tovrane::debug
