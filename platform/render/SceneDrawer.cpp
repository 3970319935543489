/*
 * Each Draw gathers the sprite renderers and text meshes under the active roots into one list of
 * Items, sorts it, then projects and paints the items through the canvas. The Items hold raw
 * pointers into the scene, so they are good only within the Draw that gathered them. Sprites are
 * projected corner by corner, while a text gets an upright box sized from its projected height.
 * Without a current engine or a main camera nothing is drawn.
 */
#include "platform/render/SceneDrawer.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/render/Canvas.h"

namespace tovrane::render {

struct SceneDrawer::Item {
    // The same object as sprite or text, seen through the base class, so the sort can read
    // sortingOrder without asking which of the two is set. Exactly one of them is.
    const engine::Renderer* renderer;
    const engine::SpriteRenderer* sprite;
    const engine::TextMesh* text;
    int layer;
    float depth;
};

SceneDrawer::SceneDrawer(Canvas& canvas, std::vector<std::string> sortingLayers)
    : canvas_(canvas), sortingLayers_(std::move(sortingLayers)) {}

// Defined here, where Item is complete, because destroying the vector of Items needs the full
// type.
SceneDrawer::~SceneDrawer() = default;

// The rank is the name's index. With Back, Default, Front listed, "Front" gives 2 and an unlisted
// name gives 1, the place of "Default"; if "Default" is not listed either, the rank is 0.
int SceneDrawer::LayerRank(const std::string& name) const {
    for (std::size_t i = 0; i < sortingLayers_.size(); ++i) {
        if (sortingLayers_[i] == name) return static_cast<int>(i);
    }
    const auto it = std::find(sortingLayers_.begin(), sortingLayers_.end(), "Default");
    return it == sortingLayers_.end() ? 0 : static_cast<int>(it - sortingLayers_.begin());
}

void SceneDrawer::Draw() {
    engine::Engine* engine = engine::Engine::Current();
    engine::Camera* camera = engine::Camera::main();
    if (engine == nullptr || camera == nullptr) return;
    const auto planes = engine::GeometryUtility::CalculateFrustumPlanes(*camera);

    std::vector<Item>& items = items_;
    items.clear();
    engine->CollectRoots(roots_);
    for (engine::GameObject* root : roots_) {
        if (root == nullptr || !root->activeInHierarchy()) continue;
        renderers_.clear();
        root->GetComponentsInChildren(renderers_);
        for (engine::SpriteRenderer* r : renderers_) {
            if (!r->isActiveAndEnabled() || !r->sprite) continue;
            // The mask holds one bit per layer: an object on layer 3 is kept only if the bit worth
            // 8 is set.
            if ((camera->cullingMask & (1 << r->gameObject()->layer())) == 0) continue;
            if (!engine::GeometryUtility::TestPlanesAABB(planes, engine::Bounds::Of(*r))) continue;
            const float depth = camera->WorldToViewportPoint(r->transform().position()).z;
            items.push_back({r, r, nullptr, LayerRank(r->sortingLayerName), depth});
        }
        texts_.clear();
        root->GetComponentsInChildren(texts_);
        for (engine::TextMesh* t : texts_) {
            if (!t->isActiveAndEnabled() || t->text.empty()) continue;
            if ((camera->cullingMask & (1 << t->gameObject()->layer())) == 0) continue;
            const float depth = camera->WorldToViewportPoint(t->transform().position()).z;
            items.push_back({t, nullptr, t, LayerRank(t->sortingLayerName), depth});
        }
    }
    // Later items paint over earlier ones, so at equal layer and order a depth of 10 comes before
    // a depth of 4. The sort is stable: full ties keep the order of gathering, root by root, with
    // a root's sprites before its texts.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });

    const float screenHeight = camera->pixelHeight();
    const std::string& root = engine::Resources::rootText();
    for (const Item& item : items) {
        if (item.text != nullptr) {
            DrawText(*item.text, screenHeight);
            continue;
        }
        const engine::SpriteRenderer& r = *item.sprite;
        const engine::Vector2 half{r.sprite->size.x * 0.5f, r.sprite->size.y * 0.5f};
        // Clockwise from the top left, in the sprite's own space. TransformPoint then applies the
        // object's placement, so a turned sprite gives a turned quad.
        const engine::Vector3 corners[4] = {{-half.x, half.y, 0}, {half.x, half.y, 0}, {half.x, -half.y, 0}, {-half.x, -half.y, 0}};
        SDL_FPoint screen[4];
        for (int k = 0; k < 4; ++k) {
            const engine::Vector3 p = camera->WorldToScreenPoint(r.transform().TransformPoint(corners[k]));
            // Screen pixels count up from the bottom; the canvas counts down from the top.
            screen[k] = {p.x, screenHeight - p.y};
        }
        const ui::Color tint{r.color.r, r.color.g, r.color.b, r.color.a};
        if (const Image* image = canvas_.images().Find(root, r.sprite->name)) {
            canvas_.DrawQuad(screen, image->texture, tint);
            continue;
        }
        // The placeholder stands upright over the sprite's screen box.
        float x0 = screen[0].x, x1 = x0, y0 = screen[0].y, y1 = y0;
        for (const auto& p : screen) {
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
        }
        canvas_.DrawPlaceholder(Affine{}, {x0, y0, x1 - x0, y1 - y0}, r.sprite->name, tint);
    }
}

// The letter size is the distance on screen between the object's position and a point one scaled
// characterSize above it, so it follows the camera's projection; it is never below one pixel. The
// camera is used unchecked, as Draw has already returned when there is none.
void SceneDrawer::DrawText(const engine::TextMesh& t, float screenHeight) {
    engine::Camera* camera = engine::Camera::main();
    const engine::Vector3 at = t.transform().position();
    const engine::Vector3 p = camera->WorldToScreenPoint(at);
    const engine::Vector3 up = camera->WorldToScreenPoint(at + engine::Vector3{0, t.characterSize * t.transform().lossyScale().y, 0});
    const float size = std::max(1.0f, std::abs(up.y - p.y));
    TextRequest request;
    request.text = t.text;
    request.source = t.text;
    request.size = size;
    request.color = ui::Color{t.color.r, t.color.g, t.color.b, t.color.a};
    request.align = TextAlign::Center;
    const float width = size * static_cast<float>(t.text.size());
    request.boxWidth = width;
    request.boxHeight = size * 1.4f;
    request.verticalPlace = 0.5f;
    // Moves the box's top-left corner so that its middle falls on the projected point. At size 20
    // the box is 28 high and starts 14 above the point.
    canvas_.DrawText(Affine::Translate(p.x - width * 0.5f, screenHeight - p.y - size * 0.7f), &t, request, 1.0f);
}

}  // namespace tovrane::render
