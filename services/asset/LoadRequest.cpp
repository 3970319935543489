/*
 * Turns one loaded object into what the requester asked for and delivers it. LoadType picks the
 * class to read before the load; Complete runs after it, shapes the object through AssetShape or a
 * cast and hands it to typedCallback or to the slot of the kind. A new kind therefore needs its
 * class in AssetKindTypes as well as a case in the switch of Complete.
 */
#include "services/asset/LoadRequest.h"

#include "platform/engine/Rendering.h"

namespace tovrane {

// Sprite maps to GameObject since the sprite is read off the template's renderer, not loaded by
// itself. Generic and Object have no fixed class and fall to None.
AssetClass AssetKindTypes(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template:
        case AssetKind::Clone:
        case AssetKind::Sprite: return AssetClass::GameObject;
        case AssetKind::Texture: return AssetClass::Texture;
        case AssetKind::Audio: return AssetClass::AudioClip;
        case AssetKind::TextData: return AssetClass::TextAsset;
        case AssetKind::Material: return AssetClass::Material;
        case AssetKind::Shader: return AssetClass::Shader;
        case AssetKind::Font: return AssetClass::Font;
        case AssetKind::Video: return AssetClass::VideoClip;
        case AssetKind::AnimController: return AssetClass::AnimController;
        case AssetKind::DataAsset: return AssetClass::DataAsset;
        default: return AssetClass::None;
    }
}

engine::GameObject* AssetShape::Clone(const Asset& a) {
    engine::GameObject* tmpl = Template(a);
    return tmpl ? engine::Object::Instantiate(tmpl) : nullptr;
}

std::shared_ptr<engine::Sprite> AssetShape::Sprite(const Asset& a) {
    engine::GameObject* tmpl = Template(a);
    auto* renderer = tmpl ? tmpl->GetComponent<engine::SpriteRenderer>() : nullptr;
    return renderer ? renderer->sprite : nullptr;
}

// A loaded object of the wrong class becomes none: for kind Texture and a loaded audio clip, the
// test against AssetClass::Texture fails and an empty Asset is returned. Clone makes a new copy on
// each call, so call this once per delivery.
Asset AssetShape::OfKind(AssetKind kind, const Asset& a) {
    switch (kind) {
        case AssetKind::Generic:
        case AssetKind::Object: return a;
        case AssetKind::Template: return a.Is(AssetClass::GameObject) ? a : Asset{};
        case AssetKind::Clone: return Asset::FromObject(Clone(a));
        case AssetKind::Sprite: return Asset::From(Sprite(a));
        default: return a.Is(AssetKindTypes(kind)) ? a : Asset{};
    }
}

AssetClass LoadRequest::LoadType() const { return kind == AssetKind::Generic ? genericType : AssetKindTypes(kind); }

void LoadRequest::Complete(const Asset& loaded) const {
    // Returning here keeps a request to one delivery; going on would shape the object again, which
    // for Clone means a second copy.
    if (typedCallback) {
        typedCallback(AssetShape::OfKind(kind, loaded));
        return;
    }
    auto call = [](const auto& callback, auto&& value) {
        // An empty slot is skipped, as calling an empty std::function throws
        // std::bad_function_call.
        if (callback) callback(std::forward<decltype(value)>(value));
    };
    switch (kind) {
        case AssetKind::Generic:
        case AssetKind::Object: call(objectCallback, loaded); break;
        case AssetKind::Template: call(gameObjectCallback, AssetShape::Template(loaded)); break;
        case AssetKind::Clone: call(gameObjectCallback, AssetShape::Clone(loaded)); break;
        case AssetKind::Sprite: call(spriteCallback, AssetShape::Sprite(loaded)); break;
        case AssetKind::Texture: call(textureCallback, loaded.As<engine::Texture>()); break;
        case AssetKind::Audio: call(audioClipCallback, loaded.As<engine::AudioClip>()); break;
        case AssetKind::TextData: call(textAssetCallback, loaded.As<TextAsset>()); break;
        case AssetKind::Material: call(materialCallback, loaded.As<engine::Material>()); break;
        case AssetKind::Shader: call(shaderCallback, loaded.As<engine::Shader>()); break;
        case AssetKind::Font: call(fontCallback, loaded.As<Font>()); break;
        case AssetKind::Video: call(videoClipCallback, loaded.As<VideoClip>()); break;
        case AssetKind::AnimController: call(animControllerCallback, loaded.As<AnimController>()); break;
        case AssetKind::DataAsset: call(dataAssetCallback, loaded.As<DataAsset>()); break;
    }
}

}  // namespace tovrane
