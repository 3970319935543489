/*
 * Stands in for a drawn console: layout calls are recorded as items in order, and their answers
 * come from input queued beforehand. BeginPass starts an empty record, the pages then make their
 * calls, and ItemsOf and Find read back what was laid out. Presses and typed text are matched by
 * the widget's text. Queued input is used up by the first call that takes it, while a held text
 * keeps answering.
 */
#include "debug/console/RecordingGui.h"

namespace tovrane::debug {

namespace {
// The entries as one text, "a|b|c", as the items record them.
std::string Joined(std::span<const std::string> texts) {
    std::string joined;
    for (const auto& text : texts) joined += (joined.empty() ? "" : "|") + text;
    return joined;
}
}  // namespace

// Queued input is left alone, so what was queued before the pass is answered during it.
void RecordingGui::BeginPass(GuiEventType type) {
    type_ = type;
    items_.clear();
    windows_.clear();
}

// The pointers lead into the record itself, so they must not be used after the next BeginPass
// clears it.
std::vector<const GuiItem*> RecordingGui::ItemsOf(std::string_view kind) const {
    std::vector<const GuiItem*> found;
    for (const auto& item : items_)
        if (item.kind == kind) found.push_back(&item);
    return found;
}

// When several items match, the earliest in the pass is returned; null means none did.
const GuiItem* RecordingGui::Find(std::string_view kind, std::string_view text) const {
    for (const auto& item : items_)
        if (item.kind == kind && item.text == text) return &item;
    return nullptr;
}

// The reference lets the caller fill in the rectangle, position or colour that only some kinds
// have.
GuiItem& RecordingGui::Add(std::string kind, std::string_view text, GuiSize size, int state) {
    return items_.emplace_back(GuiItem{std::move(kind), std::string(text), size, state, {}, {}, {}});
}

bool RecordingGui::TakePress(std::string_view text) {
    // A hold is checked first, so it answers without using up a queued press of the same text.
    if (holds_.contains(text)) return true;
    auto it = presses_.find(text);
    if (it == presses_.end()) return false;
    presses_.erase(it);
    return true;
}

int RecordingGui::Choose(int selected, std::span<const std::string> texts) {
    // The first entry with a press wins: with "a|b|c" and "b" pressed the answer is 1. Presses of
    // later entries stay queued.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (TakePress(texts[i])) return static_cast<int>(i);
    return selected;
}

bool RecordingGui::BeginWindow(int id, GuiRect rect, std::string_view title) {
    Add("Window", title, {}, id).rect = rect;
    windows_.push_back(rect);
    return true;
}

GuiRect RecordingGui::EndWindow() {
    // Windows end innermost first, so the last rectangle pushed is the one that belongs here.
    GuiRect rect = windows_.empty() ? GuiRect{} : windows_.back();
    if (!windows_.empty()) windows_.pop_back();
    Add("EndWindow", {});
    // A queued move replaces the rectangle of the next window to end, once, as a drag would.
    if (moved_) {
        rect = *moved_;
        moved_.reset();
    }
    return rect;
}

void RecordingGui::DragWindow(GuiRect strip) { Add("DragWindow", {}).rect = strip; }
// The gap is kept as the item's width.
void RecordingGui::Space(float pixels) { Add("Space", {}, {pixels, -1, -1}); }
void RecordingGui::FlexibleSpace() { Add("FlexibleSpace", {}); }
void RecordingGui::BeginHorizontal(std::string_view style) { Add("BeginHorizontal", style); }
void RecordingGui::EndHorizontal() { Add("EndHorizontal", {}); }
void RecordingGui::BeginVertical(std::string_view style) { Add("BeginVertical", style); }
void RecordingGui::EndVertical() { Add("EndVertical", {}); }

GuiVec2 RecordingGui::BeginScrollView(GuiVec2 position, GuiSize size) {
    // The item keeps the position the caller passed, not the queued one that may be returned.
    Add("ScrollView", {}, size).position = position;
    if (scroll_) {
        position = *scroll_;
        scroll_.reset();
    }
    return position;
}

void RecordingGui::EndScrollView() { Add("EndScrollView", {}); }
void RecordingGui::Label(std::string_view text, GuiSize size) { Add("Label", text, size); }
void RecordingGui::LabelAt(GuiRect rect, std::string_view text, int fontSize, Color32 color) {
    auto& item = Add("LabelAt", text, {}, fontSize);
    item.rect = rect;
    item.color = color;
}
bool RecordingGui::Button(std::string_view text, GuiSize size) {
    Add("Button", text, size);
    return TakePress(text);
}
bool RecordingGui::RepeatButton(std::string_view text, GuiSize size) {
    Add("RepeatButton", text, size);
    // Only a hold counts here; a queued press is neither taken nor answered.
    return holds_.contains(text);
}
bool RecordingGui::Toggle(bool value, std::string_view text, GuiSize size) {
    // The recorded state is the value before any press.
    Add("Toggle", text, size, value ? 1 : 0);
    return TakePress(text) ? !value : value;
}
int RecordingGui::Toolbar(int selected, std::span<const std::string> texts, GuiSize size) {
    Add("Toolbar", Joined(texts), size, selected);
    return Choose(selected, texts);
}
int RecordingGui::SelectionGrid(int selected, std::span<const std::string> texts, int columns, GuiSize size) {
    // The column count is stored as the position's x, so 3 columns read back as {3, 0}.
    Add("SelectionGrid", Joined(texts), size, selected).position = {static_cast<float>(columns), 0};
    return Choose(selected, texts);
}
float RecordingGui::HorizontalSlider(float value, float low, float high, GuiSize size) {
    // The position holds the slider's range, low then high; the value itself is not recorded.
    Add("HorizontalSlider", {}, size).position = {low, high};
    if (!slider_) return value;
    // The queued value is kept within the range: 10 on a slider from 0.5 to 4 gives 4.
    float next = *slider_ < low ? low : (*slider_ > high ? high : *slider_);
    slider_.reset();
    return next;
}
std::string RecordingGui::TextField(std::string_view text, GuiSize size) {
    Add("TextField", text, size);
    // Typed text is looked up by what the field shows now, so it reaches the first field with
    // exactly that text.
    auto it = typed_.find(text);
    if (it == typed_.end()) return std::string(text);
    std::string value = std::move(it->second);
    typed_.erase(it);
    return value;
}

}  // namespace tovrane::debug
