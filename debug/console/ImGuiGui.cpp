/*
 * Turns the layout layer's calls into Dear ImGui widgets and draws the result through the window's
 * SDL renderer. Attach creates the context and the font texture. After that, BuildFrame runs the
 * given pass between ImGui's frame start and frame end, and Render draws the lists that frame left
 * behind. Widget calls belong inside the pass, because the layout stack, id counter and scale they
 * share are reset at the start of each frame. Sizes come in console units and are multiplied by
 * the scale for ImGui, and rectangles and scroll positions are divided by it on the way back.
 */
#include "debug/console/ImGuiGui.h"

#include <SDL2/SDL.h>
#include <imgui.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <cfloat>

#include "debug/console/RichText.h"
#include "platform/render/FontLibrary.h"

namespace tovrane::debug {

namespace {
// The atlas is made at this size and drawn at 14 units times the console's scale.
constexpr float kAtlasPixels = 24;
// Font scales are this size times the console's scale over the atlas size: at scale 2, 14 * 2 / 24
// gives about 1.17.
constexpr float kTextUnits = 14;

ImVec4 ToImColor(Color32 color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// ImGui draws a button's or checkbox's text in one colour, so the first coloured span decides it
// for the whole text. Without one the result is empty and the style's own colour stays.
std::optional<Color32> FirstColor(std::string_view text) {
    for (const auto& span : ParseRichText(text))
        if (span.color) return span.color;
    return std::nullopt;
}
}  // namespace

ImGuiGui::ImGuiGui(Pass pass) : pass_(std::move(pass)) {}

ImGuiGui::~ImGuiGui() { Detach(); }

// Detaching first lets a second call replace the context and texture without leaking the old ones.
void ImGuiGui::Attach(SDL_Window* window, SDL_Renderer* renderer) {
    Detach();
    renderer_ = renderer;
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    // With no file names ImGui keeps its window layout and log out of the working directory.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    ImGui_ImplSDL2_InitForSDLRenderer(window);

    // A Chinese face, so the console shows the game's Chinese log lines.
    const render::FontFile* cjk = nullptr;
    // The loop runs on after a match, so the last suitable face in the list is the one used.
    for (const auto& face : render::FontLibrary::SystemFaces())
        if (face.path.find("CJK") != std::string::npos && face.path.find("Bold") == std::string::npos) cjk = &face;
    ImFont* font = nullptr;
    if (cjk) {
        ImFontConfig config;
        // One font file can hold several faces; the index picks the one that was found.
        config.FontNo = static_cast<int>(cjk->index);
        font = io.Fonts->AddFontFromFileTTF(cjk->path.c_str(), kAtlasPixels, &config,
                                            io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
    if (!font) io.Fonts->AddFontDefault();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // ImGui hands out bytes in the order R, G, B, A. On a little-endian machine that is SDL's
    // ABGR8888, whose name reads from the high byte down. A row is width * 4 bytes.
    fontTexture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (fontTexture_) {
        SDL_UpdateTexture(fontTexture_, nullptr, pixels, width * 4);
        SDL_SetTextureBlendMode(fontTexture_, SDL_BLENDMODE_BLEND);
    }
    // ImGui repeats this pointer in its draw commands, which is how Render gets the texture back.
    // The pixels belong to the atlas, so they may be dropped only after the upload above.
    io.Fonts->SetTexID(fontTexture_);
    io.Fonts->ClearTexData();
}

// Does nothing when there is no context, so it can be called repeatedly. Call it while the
// renderer still exists, because destroying an SDL renderer takes its textures with it. The SDL2
// back end shuts down before the context goes, since its state hangs on that context.
void ImGuiGui::Detach() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    context_ = nullptr;
    if (fontTexture_) SDL_DestroyTexture(fontTexture_);
    fontTexture_ = nullptr;
    renderer_ = nullptr;
}

// ImGui sees the event whatever the answer is. True means the console wants the input and the game
// should not act on it. The capture flags are worked out when a frame starts, so the answer
// reflects the last frame built.
bool ImGuiGui::OnEvent(const SDL_Event& event) {
    if (!context_) return false;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL: return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT: return io.WantCaptureKeyboard;
        default: return false;
    }
}

// The back end's new frame comes first because it sets DisplaySize, which the scale below divides
// by. A window of 1280 by 720 with an output of 2560 by 1440 gets a framebuffer scale of 2.
void ImGuiGui::BuildFrame() {
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_NewFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    ImGuiIO& io = ImGui::GetIO();
    // Drawn in the renderer's pixels, which is where the game draws too.
    if (w > 0 && h > 0 && io.DisplaySize.x > 0 && io.DisplaySize.y > 0)
        io.DisplayFramebufferScale = {static_cast<float>(w) / io.DisplaySize.x, static_cast<float>(h) / io.DisplaySize.y};
    ImGui::NewFrame();
    layout_.clear();
    scrolls_.clear();
    windowNames_.clear();
    // Restarting the count gives the same widgets the same ids in the next frame, and ImGui needs
    // that to follow a press or an edit across frames.
    counter_ = 0;
    // The scale does not carry over, so a pass that wants another one sets it in each frame.
    scale_ = 1;
    if (pass_) pass_(*this);
    // This only closes the frame and prepares the draw data; nothing reaches the renderer until
    // Render below.
    ImGui::Render();
}

void ImGuiGui::Render() {
    if (!context_ || !renderer_) return;
    ImGui::SetCurrentContext(context_);
    ImDrawData* data = ImGui::GetDrawData();
    // The data is not valid until a first frame has been built.
    if (!data || !data->Valid) return;
    const ImVec2 origin = data->DisplayPos;
    const ImVec2 scale = data->FramebufferScale;
    SDL_Rect savedClip{};
    // The renderer is shared with the game, so its clip state is saved here and put back at the
    // end.
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_RenderGetClipRect(renderer_, &savedClip);
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        vertices.resize(static_cast<std::size_t>(list->VtxBuffer.Size));
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            const ImU32 c = v.col;
            // Positions move from ImGui's display space to renderer pixels. ImGui packs red in the
            // lowest byte: 0xff04ebff unpacks to red ff, green eb, blue 04 and alpha ff.
            vertices[static_cast<std::size_t>(i)] = SDL_Vertex{
                {(v.pos.x - origin.x) * scale.x, (v.pos.y - origin.y) * scale.y},
                {static_cast<Uint8>(c & 0xff), static_cast<Uint8>((c >> 8) & 0xff),
                 static_cast<Uint8>((c >> 16) & 0xff), static_cast<Uint8>((c >> 24) & 0xff)},
                {v.uv.x, v.uv.y}};
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // A clip rectangle holds two corners, x and y then z and w, and needs the same shift
            // and scale as the vertices. SDL wants a corner and a size, hence the subtractions
            // below.
            const float x0 = (cmd.ClipRect.x - origin.x) * scale.x, y0 = (cmd.ClipRect.y - origin.y) * scale.y;
            const float x1 = (cmd.ClipRect.z - origin.x) * scale.x, y1 = (cmd.ClipRect.w - origin.y) * scale.y;
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect clip{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                                static_cast<int>(y1 - y0)};
            SDL_RenderSetClipRect(renderer_, &clip);
            // A command's indices count from its own vertex offset, so the vertex pointer is
            // advanced by that offset. They are copied into ints because the call below reads them
            // as such.
            indices.assign(list->IdxBuffer.Data + cmd.IdxOffset, list->IdxBuffer.Data + cmd.IdxOffset + cmd.ElemCount);
            SDL_RenderGeometry(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()), vertices.data() + cmd.VtxOffset,
                               static_cast<int>(vertices.size() - cmd.VtxOffset), indices.data(),
                               static_cast<int>(indices.size()));
        }
    }
    SDL_RenderSetClipRect(renderer_, clipped ? &savedClip : nullptr);
}

float ImGuiGui::ScreenWidth() const { return context_ ? ImGui::GetIO().DisplaySize.x : 0; }
float ImGuiGui::ScreenHeight() const { return context_ ? ImGui::GetIO().DisplaySize.y : 0; }

// ImGui puts each new item on a new line. In a horizontal group this asks for the same line
// instead, except before the first item, which has nothing to follow. A widget must call it once,
// before its first ImGui item.
void ImGuiGui::BeforeItem() {
    if (layout_.empty() || !layout_.back().horizontal) return;
    if (!layout_.back().first) ImGui::SameLine();
    layout_.back().first = false;
}

// ImGui hides what follows "##" but counts it in the identity, so two buttons with the same text
// stay distinct: "Close##0" and "Close##4".
std::string ImGuiGui::Id(std::string_view text) { return PlainText(text) + "##" + std::to_string(counter_++); }

bool ImGuiGui::BeginWindow(int id, GuiRect rect, std::string_view title) {
    // ImGui takes the identity from "###" onward only. Title "Debugger" with id 0 gives
    // "Debugger###Debugger0". The raw title is used there, tags included, so a title that changes
    // makes another window.
    std::string name = PlainText(title) + "###" + std::string(title) + std::to_string(id);
    // Placed where the caller says only when that differs from where the window was: a drag in
    // between is the window's own.
    auto last = lastRects_.find(name);
    // Exact comparison works because a caller that passes back what EndWindow returned passes the
    // very same floats.
    if (last == lastRects_.end() || !(last->second == rect)) {
        ImGui::SetNextWindowPos({rect.x * scale_, rect.y * scale_});
        ImGui::SetNextWindowSize({rect.width * scale_, rect.height * scale_});
    }
    // The rectangle is the least size: a window grows to hold its content, as a layout window does.
    ImGui::SetNextWindowSizeConstraints({rect.width * scale_, rect.height * scale_}, {FLT_MAX, FLT_MAX});
    ImGui::Begin(name.c_str(), nullptr,
                 ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::SetWindowFontScale(kTextUnits * scale_ / kAtlasPixels);
    windowNames_.push_back(std::move(name));
    layout_.push_back({});
    // ImGui requires an End for every Begin, even for a window that shows nothing, and the caller
    // ends the window only on true.
    return true;
}

GuiRect ImGuiGui::EndWindow() {
    // Both calls ask about the current window, so they must come before End.
    const ImVec2 pos = ImGui::GetWindowPos();
    const ImVec2 size = ImGui::GetWindowSize();
    ImGui::End();
    if (!layout_.empty()) layout_.pop_back();
    GuiRect rect{pos.x / scale_, pos.y / scale_, size.x / scale_, size.y / scale_};
    if (!windowNames_.empty()) {
        lastRects_[windowNames_.back()] = rect;
        windowNames_.pop_back();
    }
    return rect;
}

void ImGuiGui::Space(float pixels) {
    if (windowNames_.empty()) return;  // outside a window there is no layout to space
    const bool across = !layout_.empty() && layout_.back().horizontal;
    BeforeItem();
    // In a row the gap is width, otherwise height: 10 units at scale 2 become 20 pixels one way
    // and none the other.
    ImGui::Dummy(across ? ImVec2{pixels * scale_, 0} : ImVec2{0, pixels * scale_});
}

void ImGuiGui::BeginHorizontal(std::string_view) {
    // This places the group within the layout around it, so it must run before the new layout is
    // pushed. From then on the group counts as a single item there.
    BeforeItem();
    ImGui::BeginGroup();
    layout_.push_back({true, true});
}

void ImGuiGui::EndHorizontal() {
    if (!layout_.empty()) layout_.pop_back();
    ImGui::EndGroup();
}

void ImGuiGui::BeginVertical(std::string_view) {
    BeforeItem();
    ImGui::BeginGroup();
    layout_.push_back({false, true});
}

void ImGuiGui::EndVertical() {
    if (!layout_.empty()) layout_.pop_back();
    ImGui::EndGroup();
}

GuiVec2 ImGuiGui::BeginScrollView(GuiVec2 position, GuiSize size) {
    BeforeItem();
    float height = size.height > 0 ? size.height * scale_ : 0;
    // A view of no given height leaves room below it for what follows (the stack trace box).
    if (height == 0) height = std::max(ImGui::GetContentRegionAvail().y - 130 * scale_, 150 * scale_);
    const std::string id = "##scroll" + std::to_string(counter_++);
    ImGui::BeginChild(id.c_str(), {0, height}, true);
    // A y this large is a request for the end of the content. It is carried out in EndScrollView,
    // once the content is laid out.
    const bool toEnd = position.y >= FLT_MAX / 2;
    auto last = lastScrolls_.find(id);
    // The position is set only when it differs from the last one returned, otherwise the user's
    // own scrolling would be overwritten.
    if (!toEnd && (last == lastScrolls_.end() || !(last->second == position))) {
        ImGui::SetScrollX(position.x * scale_);
        ImGui::SetScrollY(position.y * scale_);
    }
    // ImGui applies a new scroll position in a later frame, so this reads the one in force now.
    // Recording it means a caller that hands it back is not taken to be asking for a move.
    const GuiVec2 now{ImGui::GetScrollX() / scale_, ImGui::GetScrollY() / scale_};
    lastScrolls_[id] = now;
    scrolls_.push_back({toEnd});
    layout_.push_back({});
    return now;
}

void ImGuiGui::EndScrollView() {
    if (!layout_.empty()) layout_.pop_back();
    if (!scrolls_.empty()) {
        // The cursor now stands below the last item, and 1.0 aligns that point with the bottom of
        // the view. This has to happen before EndChild, while the child is still the current
        // window.
        if (scrolls_.back().toEnd) ImGui::SetScrollHereY(1.0f);
        scrolls_.pop_back();
    }
    ImGui::EndChild();
}

// Each span becomes its own text item, joined without spacing, and the group makes them one item
// for the layout.
void ImGuiGui::Label(std::string_view text, GuiSize size) {
    BeforeItem();
    const float x0 = ImGui::GetCursorPosX();
    ImGui::BeginGroup();
    bool first = true;
    for (const auto& span : ParseRichText(text)) {
        if (!first) ImGui::SameLine(0, 0);
        first = false;
        if (span.size > 0) ImGui::SetWindowFontScale(span.size * scale_ / kAtlasPixels);
        if (span.color) ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(*span.color));
        ImGui::TextUnformatted(span.text.c_str(), span.text.c_str() + span.text.size());
        if (span.color) ImGui::PopStyleColor();
        // The font scale belongs to the window, not the span, so it is put back or later items
        // would keep this span's size.
        if (span.size > 0) ImGui::SetWindowFontScale(kTextUnits * scale_ / kAtlasPixels);
    }
    if (first) ImGui::Dummy({0, 0});
    ImGui::EndGroup();
    // A label given a width keeps it, so the value beside it lines up.
    if (size.width > 0 && !layout_.empty() && layout_.back().horizontal) {
        ImGui::SameLine(x0 + size.width * scale_);
        // The cursor already stands at the column. Marking the next item as first stops BeforeItem
        // from pulling it back to just after the text.
        layout_.back().first = true;
    }
}

// The text goes to ImGui's foreground list, above the windows, so it needs no open window and
// takes no space in a layout. Tags are stripped, and the given colour applies to the whole text.
void ImGuiGui::LabelAt(GuiRect rect, std::string_view text, int fontSize, Color32 color) {
    const std::string plain = PlainText(text);
    ImGui::GetForegroundDrawList()->AddText(ImGui::GetFont(), static_cast<float>(fontSize), {rect.x, rect.y},
                                            ImGui::GetColorU32(ToImColor(color)), plain.c_str(),
                                            plain.c_str() + plain.size());
}

bool ImGuiGui::ColouredButton(std::string_view text, GuiSize size, bool highlighted) {
    const auto color = FirstColor(text);
    if (color) ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(*color));
    if (highlighted) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    // A size of 0 lets ImGui fit the button to its text.
    const bool pressed = ImGui::Button(Id(text).c_str(), {size.width > 0 ? size.width * scale_ : 0,
                                                           size.height > 0 ? size.height * scale_ : 0});
    if (highlighted) ImGui::PopStyleColor();
    if (color) ImGui::PopStyleColor();
    return pressed;
}

bool ImGuiGui::Button(std::string_view text, GuiSize size) {
    BeforeItem();
    return ColouredButton(text, size, false);
}

bool ImGuiGui::RepeatButton(std::string_view text, GuiSize size) {
    BeforeItem();
    ColouredButton(text, size, false);
    // The button's own answer is dropped: it is true once, on release, while the active state
    // lasts as long as the button is held.
    return ImGui::IsItemActive();
}

bool ImGuiGui::Toggle(bool value, std::string_view text, GuiSize size) {
    BeforeItem();
    const auto color = FirstColor(text);
    if (color) ImGui::PushStyleColor(ImGuiCol_Text, ToImColor(*color));
    if (size.width > 0) ImGui::SetNextItemWidth(size.width * scale_);
    bool on = value;
    ImGui::Checkbox(Id(text).c_str(), &on);
    if (color) ImGui::PopStyleColor();
    return on;
}

int ImGuiGui::Toolbar(int selected, std::span<const std::string> texts, GuiSize size) {
    // One column for each text puts them all in a single row.
    return SelectionGrid(selected, texts, static_cast<int>(texts.size()), size);
}

int ImGuiGui::SelectionGrid(int selected, std::span<const std::string> texts, int columns, GuiSize size) {
    BeforeItem();
    ImGui::BeginGroup();
    int chosen = selected;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Five texts in 3 columns break before index 3, giving rows of three and two. With 0
        // columns or fewer each text has its own line. The group is not on the layout stack, so
        // SameLine is called directly.
        if (columns > 0 && i % static_cast<std::size_t>(columns) != 0) ImGui::SameLine();
        // The highlight follows the selection passed in, so a click shows once the caller passes
        // the returned index back.
        if (ColouredButton(texts[i], {-1, size.height, -1}, static_cast<int>(i) == selected)) chosen = static_cast<int>(i);
    }
    ImGui::EndGroup();
    return chosen;
}

float ImGuiGui::HorizontalSlider(float value, float low, float high, GuiSize size) {
    BeforeItem();
    if (size.width > 0) ImGui::SetNextItemWidth(size.width * scale_);
    ImGui::SliderFloat(Id("").c_str(), &value, low, high);
    return value;
}

std::string ImGuiGui::TextField(std::string_view text, GuiSize size) {
    BeforeItem();
    if (size.width > 0) ImGui::SetNextItemWidth(size.width * scale_);
    std::string value(text);
    // The overload from imgui_stdlib resizes the string as the user types, so no fixed buffer
    // limits the length.
    ImGui::InputText(Id("").c_str(), &value);
    return value;
}

}  // namespace tovrane::debug
