#pragma once
// One load of the resources loader: the path, the kind, and the one callback slot of that kind.
// `Complete` shapes the loaded object for the kind and calls that slot exactly once.
#include <functional>
#include <memory>
#include <string>

#include "services/asset/AssetKind.h"
#include "services/asset/AssetObjects.h"

namespace tovrane {

using ObjectCallback = std::function<void(const Asset&)>;                // Generic, Object
using GameObjectCallback = std::function<void(engine::GameObject*)>;     // Template, Clone
using SpriteCallback = std::function<void(std::shared_ptr<engine::Sprite>)>;
using TextureCallback = std::function<void(std::shared_ptr<engine::Texture>)>;
using AudioClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;
using TextAssetCallback = std::function<void(std::shared_ptr<TextAsset>)>;
using MaterialCallback = std::function<void(std::shared_ptr<engine::Material>)>;
using ShaderCallback = std::function<void(std::shared_ptr<engine::Shader>)>;
using FontCallback = std::function<void(std::shared_ptr<Font>)>;
using VideoClipCallback = std::function<void(std::shared_ptr<VideoClip>)>;
using AnimControllerCallback = std::function<void(std::shared_ptr<AnimController>)>;
using DataAssetCallback = std::function<void(std::shared_ptr<DataAsset>)>;

struct LoadRequest {
    std::string path;
    bool isSync = false;
    AssetKind kind = AssetKind::Generic;
    AssetClass genericType = AssetClass::None;  // what a Generic load asks for

    ObjectCallback objectCallback;
    GameObjectCallback gameObjectCallback;
    SpriteCallback spriteCallback;
    TextureCallback textureCallback;
    AudioClipCallback audioClipCallback;
    TextAssetCallback textAssetCallback;
    MaterialCallback materialCallback;
    ShaderCallback shaderCallback;
    FontCallback fontCallback;
    VideoClipCallback videoClipCallback;
    AnimControllerCallback animControllerCallback;
    DataAssetCallback dataAssetCallback;
    // A kind chosen at run time: handed the kind's shape as an Asset (the template itself for
    // Template, so a cache keeps it alive). When set, the typed slots are not used.
    ObjectCallback typedCallback;

    // The class read from the store: templates for Template, Clone and Sprite.
    AssetClass LoadType() const;
    void Complete(const Asset& loaded) const;
};

using ResourcesLoadReq = LoadRequest;

// A kind's shape of a loaded object, as the callbacks and the synchronous loads hand it over.
struct AssetShape {
    static engine::GameObject* Template(const Asset& a) { return a.As<engine::GameObject>(); }
    // A new copy of the template; none without one.
    static engine::GameObject* Clone(const Asset& a);
    // The sprite of the template's sprite renderer; none without either.
    static std::shared_ptr<engine::Sprite> Sprite(const Asset& a);
    // The kind's shape as an Asset: as loaded for Generic, Object and Template (none when not a
    // scene object), a copy for Clone, the sprite for Sprite, else the object when of the kind's class.
    static Asset OfKind(AssetKind kind, const Asset& a);
};

// The class each kind loads.
AssetClass AssetKindTypes(AssetKind kind);

}  // namespace tovrane
