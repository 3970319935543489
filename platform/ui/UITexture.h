#pragma once
// A picture made at run time (a player's head, a downloaded image), for a loader to show instead of a
// URL: the engine's texture or sprite and its size in pixels.
#include <memory>

#include "platform/engine/Rendering.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

struct UITexture {
    // Pixels per world unit of a sprite when nothing else is known.
    static constexpr float kPixelsPerUnit = 100.0f;

    std::shared_ptr<engine::Texture> texture;
    std::shared_ptr<engine::Sprite> sprite;
    Vector2 size;

    static std::shared_ptr<UITexture> FromSprite(std::shared_ptr<engine::Sprite> sprite,
                                                 float pixelsPerUnit = kPixelsPerUnit) {
        if (!sprite) return nullptr;
        auto t = std::make_shared<UITexture>();
        t->size = {sprite->size.x * pixelsPerUnit, sprite->size.y * pixelsPerUnit};
        t->sprite = std::move(sprite);
        return t;
    }
    static std::shared_ptr<UITexture> FromTexture(std::shared_ptr<engine::Texture> texture, float width, float height) {
        if (!texture) return nullptr;
        auto t = std::make_shared<UITexture>();
        t->texture = std::move(texture);
        t->size = {width, height};
        return t;
    }
};

}  // namespace tovrane::ui
