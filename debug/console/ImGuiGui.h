#pragma once
// The drawn back end: the layout layer's calls made on Dear ImGui (Debian's library, with its SDL2
// input), its lists drawn through the window's own SDL renderer. It is the window's overlay; each
// frame it runs the passes it was given.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "debug/console/Gui.h"
#include "platform/render/DesktopWindow.h"

struct ImGuiContext;
struct SDL_Texture;

namespace tovrane::debug {

class ImGuiGui final : public render::WindowOverlay, public Gui {
public:
    using Pass = std::function<void(Gui&)>;
    explicit ImGuiGui(Pass pass);
    ~ImGuiGui() override;

    void Attach(SDL_Window* window, SDL_Renderer* renderer) override;
    void Detach() override;
    bool OnEvent(const SDL_Event& event) override;
    void BuildFrame() override;
    void Render() override;

    GuiEventType EventType() const override { return GuiEventType::Repaint; }
    float ScreenWidth() const override;
    float ScreenHeight() const override;
    bool BeginWindow(int id, GuiRect rect, std::string_view title) override;
    GuiRect EndWindow() override;
    void DragWindow(GuiRect) override {}
    void Space(float pixels) override;
    void FlexibleSpace() override {}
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
    struct Layout {
        bool horizontal = false;
        bool first = true;
    };
    struct Scroll {
        bool toEnd = false;
    };
    // Puts the next item beside the last one inside a horizontal group.
    void BeforeItem();
    // "visible text##n": the text without its tags, unique in the pass.
    std::string Id(std::string_view text);
    bool ColouredButton(std::string_view text, GuiSize size, bool highlighted);

    Pass pass_;
    ImGuiContext* context_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* fontTexture_ = nullptr;
    std::vector<Layout> layout_;
    std::vector<Scroll> scrolls_;
    std::vector<std::string> windowNames_;
    std::map<std::string, GuiRect, std::less<>> lastRects_;
    std::map<std::string, GuiVec2, std::less<>> lastScrolls_;
    int counter_ = 0;
    float scale_ = 1;
};

}  // namespace tovrane::debug
