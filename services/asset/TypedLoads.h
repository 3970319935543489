/*
 * Builds a family of typed load calls on two functions of the derived class. A call with a
 * callback fills a LoadRequest with path, kind and one callback and passes it to Submit;
 * LoadRequest::Complete shapes the object and makes the call. A SyncLoad call goes to
 * SyncLoadAsset with the class of the kind and shapes the result itself, through AssetShape or As.
 * Both ways should give the same shape for a kind, so a change to one belongs in the other. No
 * state is kept here.
 */
#pragma once
// The typed load family shared by the resources loader, the resource manager and the asset loaders:
// one asynchronous and one synchronous operation per kind, under both spellings of the kind.
// A class provides Submit(LoadRequest) and SyncLoadAsset(path, class); this builds the rest.
#include <string>
#include <string_view>
#include <utility>

#include "services/asset/LoadRequest.h"

namespace tovrane {

// Derived must be the very class that inherits this template, as ResMgr does, because self() casts
// to it unchecked. Submit and SyncLoadAsset are looked up on Derived at compile time, so neither
// needs to be virtual.
template <class Derived>
class TypedLoads {
public:
    // Generic: the asset as T (none when of another type).
    template <class T>
    void Load(std::string_view path, std::function<void(AssetPtr<T>)> callback, bool isSync = false) {
        LoadRequest req = Make(path, AssetKind::Generic, isSync);
        req.genericType = AssetTraits<T>::kClass;
        // The slot stays empty without a callback, and Complete skips it. A wrapper made
        // regardless would count as set and then call an empty function, which throws.
        if (callback) req.objectCallback = [cb = std::move(callback)](const Asset& a) { cb(a.As<T>()); };
        self().Submit(std::move(req));
    }
    template <class T>
    AssetPtr<T> SyncLoad(std::string_view path) {
        return self().SyncLoadAsset(path, AssetTraits<T>::kClass).template As<T>();
    }

    // The plain-object callback, for a kind chosen at run time. Generic, or no kind: nothing, no callback.
    void LoadTypeAsset(std::string_view path, AssetKind type, ObjectCallback callback, bool isSync = false) {
        // Generic is turned away since this call has no T to name the class to load.
        if (!IsAssetKind(type) || type == AssetKind::Generic) return;
        LoadRequest req = Make(path, type, isSync);
        // Set as typedCallback, not in the slot of the kind, so Complete delivers through
        // AssetShape::OfKind: a Sprite arrives as an Asset around the sprite, a Clone as one
        // around a new copy.
        req.typedCallback = std::move(callback);
        self().Submit(std::move(req));
    }
    // None for Generic or no kind.
    Asset SyncLoadTypeAsset(std::string_view path, AssetKind type) {
        if (!IsAssetKind(type) || type == AssetKind::Generic) return {};
        switch (type) {
            case AssetKind::Object: return SyncLoadObject(path);
            // Clone and Sprite need their own cases: by AssetKindTypes both load a GameObject, so
            // the default would return the template itself, which is right for Template only.
            case AssetKind::Clone: return Asset::FromObject(SyncLoadClone(path));
            case AssetKind::Sprite: return Asset::From(SyncLoadSprite(path));
            default: return self().SyncLoadAsset(path, AssetKindTypes(type));
        }
    }

    // Each of these pairs a kind with the slot that Complete calls for that kind. A wrong pair can
    // still compile when slot and callback types match, but the callback would never run, since
    // Complete would find the slot of the kind empty.
    void LoadObject(std::string_view p, ObjectCallback cb, bool isSync = false) { Go(p, AssetKind::Object, isSync, &LoadRequest::objectCallback, std::move(cb)); }
    void LoadTemplate(std::string_view p, GameObjectCallback cb, bool isSync = false) { Go(p, AssetKind::Template, isSync, &LoadRequest::gameObjectCallback, std::move(cb)); }
    // Shares gameObjectCallback with LoadTemplate; the kind alone decides whether the callback
    // gets a new copy or the template.
    void LoadClone(std::string_view p, GameObjectCallback cb, bool isSync = false) { Go(p, AssetKind::Clone, isSync, &LoadRequest::gameObjectCallback, std::move(cb)); }
    void LoadSprite(std::string_view p, SpriteCallback cb, bool isSync = false) { Go(p, AssetKind::Sprite, isSync, &LoadRequest::spriteCallback, std::move(cb)); }
    void LoadTexture(std::string_view p, TextureCallback cb, bool isSync = false) { Go(p, AssetKind::Texture, isSync, &LoadRequest::textureCallback, std::move(cb)); }
    void LoadAudio(std::string_view p, AudioClipCallback cb, bool isSync = false) { Go(p, AssetKind::Audio, isSync, &LoadRequest::audioClipCallback, std::move(cb)); }
    void LoadTextData(std::string_view p, TextAssetCallback cb, bool isSync = false) { Go(p, AssetKind::TextData, isSync, &LoadRequest::textAssetCallback, std::move(cb)); }
    void LoadMaterial(std::string_view p, MaterialCallback cb, bool isSync = false) { Go(p, AssetKind::Material, isSync, &LoadRequest::materialCallback, std::move(cb)); }
    void LoadShader(std::string_view p, ShaderCallback cb, bool isSync = false) { Go(p, AssetKind::Shader, isSync, &LoadRequest::shaderCallback, std::move(cb)); }
    void LoadFont(std::string_view p, FontCallback cb, bool isSync = false) { Go(p, AssetKind::Font, isSync, &LoadRequest::fontCallback, std::move(cb)); }
    void LoadVideo(std::string_view p, VideoClipCallback cb, bool isSync = false) { Go(p, AssetKind::Video, isSync, &LoadRequest::videoClipCallback, std::move(cb)); }
    void LoadAnimController(std::string_view p, AnimControllerCallback cb, bool isSync = false) { Go(p, AssetKind::AnimController, isSync, &LoadRequest::animControllerCallback, std::move(cb)); }
    void LoadDataAsset(std::string_view p, DataAssetCallback cb, bool isSync = false) { Go(p, AssetKind::DataAsset, isSync, &LoadRequest::dataAssetCallback, std::move(cb)); }

    Asset SyncLoadObject(std::string_view p) { return self().SyncLoadAsset(p, AssetClass::None); }
    engine::GameObject* SyncLoadTemplate(std::string_view p) { return AssetShape::Template(self().SyncLoadAsset(p, AssetClass::GameObject)); }
    engine::GameObject* SyncLoadClone(std::string_view p) { return AssetShape::Clone(self().SyncLoadAsset(p, AssetClass::GameObject)); }
    // Loads a GameObject, not a sprite: null comes back when the template is missing or carries no
    // SpriteRenderer.
    std::shared_ptr<engine::Sprite> SyncLoadSprite(std::string_view p) { return AssetShape::Sprite(self().SyncLoadAsset(p, AssetClass::GameObject)); }
    // From here on the class comes from AssetTraits, while the callback loads take it from
    // AssetKindTypes; the two have to name the same class for a type.
    std::shared_ptr<engine::Texture> SyncLoadTexture(std::string_view p) { return SyncLoad<engine::Texture>(p); }
    std::shared_ptr<engine::AudioClip> SyncLoadAudio(std::string_view p) { return SyncLoad<engine::AudioClip>(p); }
    std::shared_ptr<TextAsset> SyncLoadTextData(std::string_view p) { return SyncLoad<TextAsset>(p); }
    std::shared_ptr<engine::Material> SyncLoadMaterial(std::string_view p) { return SyncLoad<engine::Material>(p); }
    std::shared_ptr<engine::Shader> SyncLoadShader(std::string_view p) { return SyncLoad<engine::Shader>(p); }
    std::shared_ptr<Font> SyncLoadFont(std::string_view p) { return SyncLoad<Font>(p); }
    std::shared_ptr<VideoClip> SyncLoadVideo(std::string_view p) { return SyncLoad<VideoClip>(p); }
    std::shared_ptr<AnimController> SyncLoadAnimController(std::string_view p) { return SyncLoad<AnimController>(p); }
    std::shared_ptr<DataAsset> SyncLoadDataAsset(std::string_view p) { return SyncLoad<DataAsset>(p); }

    // The other spellings of the same kinds.
    void LoadInstance(std::string_view p, GameObjectCallback cb, bool isSync = false) { LoadClone(p, std::move(cb), isSync); }
    // These only forward, so a change to how a kind loads is made once above and holds for both
    // names.
    void LoadAudioClip(std::string_view p, AudioClipCallback cb, bool isSync = false) { LoadAudio(p, std::move(cb), isSync); }
    void LoadTextFile(std::string_view p, TextAssetCallback cb, bool isSync = false) { LoadTextData(p, std::move(cb), isSync); }
    void LoadVideoClip(std::string_view p, VideoClipCallback cb, bool isSync = false) { LoadVideo(p, std::move(cb), isSync); }
    void LoadAnimationController(std::string_view p, AnimControllerCallback cb, bool isSync = false) { LoadAnimController(p, std::move(cb), isSync); }
    void LoadDataObject(std::string_view p, DataAssetCallback cb, bool isSync = false) { LoadDataAsset(p, std::move(cb), isSync); }
    engine::GameObject* SyncLoadInstance(std::string_view p) { return SyncLoadClone(p); }
    std::shared_ptr<engine::AudioClip> SyncLoadAudioClip(std::string_view p) { return SyncLoadAudio(p); }
    std::shared_ptr<TextAsset> SyncLoadTextFile(std::string_view p) { return SyncLoadTextData(p); }
    std::shared_ptr<TextAsset> SyncLoadTextAsset(std::string_view p) { return SyncLoadTextData(p); }
    std::shared_ptr<VideoClip> SyncLoadVideoClip(std::string_view p) { return SyncLoadVideo(p); }
    std::shared_ptr<AnimController> SyncLoadAnimationController(std::string_view p) { return SyncLoadAnimController(p); }
    std::shared_ptr<DataAsset> SyncLoadDataObject(std::string_view p) { return SyncLoadDataAsset(p); }

protected:
    // The path is copied because the characters behind a string_view may be gone before an
    // asynchronous load ends. The callback slots are left empty for the caller to fill before
    // Submit.
    static LoadRequest Make(std::string_view path, AssetKind kind, bool isSync) {
        LoadRequest req;
        req.path = std::string(path);
        req.kind = kind;
        req.isSync = isSync;
        return req;
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    template <class Slot, class Callback>
    void Go(std::string_view path, AssetKind kind, bool isSync, Slot slot, Callback cb) {
        LoadRequest req = Make(path, kind, isSync);
        // The slot is a pointer to a member of LoadRequest, so one body serves every callback
        // type; for LoadFont this sets fontCallback and leaves the other slots empty.
        req.*slot = std::move(cb);
        self().Submit(std::move(req));
    }
};

}  // namespace tovrane
