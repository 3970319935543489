/*
 * Typed calls differ only in the asset kind and the callback field they fill; Go builds the
 * request from these and Submit takes over, answering at once or queueing it. The SyncLoad family
 * makes no request and returns the pointer directly. The two raw bundle helpers, SyncLoadSingleAB
 * and SyncLoadAssetFormAB, leave the manager's reference counts alone, whereas the other loads
 * raise the count of a bundle they got hold of.
 */
#pragma once
// Loads assets from bundles, synchronously or over frames, with the resources loader's families of
// typed operations, each taking a bundle name and an asset name. Lives under "[Loader]"; its
// routines run on that object.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton/SingletonMono.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Routine.h"
#include "services/bundle/AssetBundleMgr.h"

namespace tovrane {

// Holds no loading state of its own: queues, loaded bundles and marks for bundles on their way are
// in the manager, and the routines here read them again after waits.
class AssetBundleLoader : public SingletonMono<AssetBundleLoader> {
public:
    // Fetches the manager once, at construction.
    AssetBundleLoader();
    std::optional<std::string> GroupName() const override { return std::string("[Loader]"); }

    // The typed family: build the request of the kind and submit it.
    void LoadObject(std::string_view ab, std::string_view asset, ObjectCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Object, &LoadRequest::objectCallback, std::move(cb), isSync);
    }
    // The bundle entry is loaded as its own class, and a picture is then wrapped in a sprite; an
    // entry that is neither gives a null sprite.
    void LoadSprite(std::string_view ab, std::string_view asset, SpriteCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Sprite, &LoadRequest::spriteCallback, std::move(cb), isSync);
    }
    // Suits entries of type png, jpg or jpeg.
    void LoadTexture(std::string_view ab, std::string_view asset, TextureCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Texture, &LoadRequest::textureCallback, std::move(cb), isSync);
    }
    void LoadAudio(std::string_view ab, std::string_view asset, AudioClipCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Audio, &LoadRequest::audioClipCallback, std::move(cb), isSync);
    }
    // Also reaches entries whose type Decode does not know, since those count as text.
    void LoadTextData(std::string_view ab, std::string_view asset, TextAssetCallback cb,
                      bool isSync = false) {
        Go(ab, asset, AssetKind::TextData, &LoadRequest::textAssetCallback, std::move(cb), isSync);
    }
    void LoadMaterial(std::string_view ab, std::string_view asset, MaterialCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Material, &LoadRequest::materialCallback, std::move(cb), isSync);
    }
    void LoadShader(std::string_view ab, std::string_view asset, ShaderCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Shader, &LoadRequest::shaderCallback, std::move(cb), isSync);
    }
    void LoadFont(std::string_view ab, std::string_view asset, FontCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Font, &LoadRequest::fontCallback, std::move(cb), isSync);
    }
    void LoadVideo(std::string_view ab, std::string_view asset, VideoClipCallback cb, bool isSync = false) {
        Go(ab, asset, AssetKind::Video, &LoadRequest::videoClipCallback, std::move(cb), isSync);
    }
    // Decode builds nothing from a "controller" entry, so for one the request completes with an
    // empty asset.
    void LoadAnimController(std::string_view ab, std::string_view asset, AnimControllerCallback cb,
                            bool isSync = false) {
        Go(ab, asset, AssetKind::AnimController, &LoadRequest::animControllerCallback, std::move(cb), isSync);
    }
    void LoadDataAsset(std::string_view ab, std::string_view asset, DataAssetCallback cb,
                       bool isSync = false) {
        Go(ab, asset, AssetKind::DataAsset, &LoadRequest::dataAssetCallback, std::move(cb), isSync);
    }
    // This and the next three are second names that forward to the family above, so a change of
    // behaviour belongs there.
    void LoadTextFile(std::string_view ab, std::string_view asset, TextAssetCallback cb,
                      bool isSync = false) {
        LoadTextData(ab, asset, std::move(cb), isSync);
    }
    void LoadAudioClip(std::string_view ab, std::string_view asset, AudioClipCallback cb,
                       bool isSync = false) {
        LoadAudio(ab, asset, std::move(cb), isSync);
    }
    void LoadVideoClip(std::string_view ab, std::string_view asset, VideoClipCallback cb,
                       bool isSync = false) {
        LoadVideo(ab, asset, std::move(cb), isSync);
    }
    void LoadDataObject(std::string_view ab, std::string_view asset, DataAssetCallback cb,
                        bool isSync = false) {
        LoadDataAsset(ab, asset, std::move(cb), isSync);
    }

    // T picks the class through AssetTraits, and an entry of another class gives a null pointer.
    // Each call on a bundle that loads adds a reference to it, even if the asset is missing.
    template <class T>
    AssetPtr<T> SyncLoad(std::string_view ab, std::string_view asset) {
        return SyncLoadAsset(ab, asset, AssetTraits<T>::kClass).template As<T>();
    }
    std::shared_ptr<TextAsset> SyncLoadTextData(std::string_view ab, std::string_view asset) {
        return SyncLoad<TextAsset>(ab, asset);
    }
    std::shared_ptr<engine::Texture> SyncLoadTexture(std::string_view ab, std::string_view asset) {
        return SyncLoad<engine::Texture>(ab, asset);
    }
    std::shared_ptr<DataAsset> SyncLoadDataAsset(std::string_view ab, std::string_view asset) {
        return SyncLoad<DataAsset>(ab, asset);
    }

    // With isSync set, the callback runs before this returns, so the caller's state must be ready
    // for it.
    void Submit(AssetBundleLoadReq req);
    // None when the name is refused or the bundle cannot be made complete.
    Asset SyncLoadAsset(std::string_view abName, std::string_view assetName, AssetClass type);
    // Gives a bundle that is not registered with the manager; it lives as long as the caller holds
    // the pointer.
    std::shared_ptr<engine::AssetBundle> SyncLoadSingleAB(std::string_view abName);
    // Reads from a bundle already open. A missing entry gives an empty asset without a log line;
    // callers log it.
    static Asset SyncLoadAssetFormAB(const engine::AssetBundle& bundle, std::string_view assetName,
                                     AssetClass type);
    Asset SyncLoadAssetFormAB(std::string_view abName, std::string_view assetName, AssetClass type);

    // The object a bundle entry holds, as the class asked (None: its own class); none for a kind
    // this build cannot make from a bundle.
    static Asset Decode(const engine::AssetBundle::Entry& entry, AssetClass type);

    // Not owned, and used by routines across frames, so the manager must outlive them.
    AssetBundleMgr* mgr = nullptr;

private:
    // Slot is a pointer to the callback member of the request, and kind has to belong to the same
    // asset sort: a sprite kind paired with the texture slot would leave spriteCallback empty, and
    // CompleteReq would return without calling anyone.
    template <class Slot, class Callback>
    void Go(std::string_view ab, std::string_view asset, AssetKind kind, Slot slot, Callback cb,
            bool isSync) {
        AssetBundleLoadReq req;
        // The names are copied because the request may wait for frames, long after the caller's
        // views have ended.
        req.abName = std::string(ab);
        req.assetName = std::string(asset);
        req.isSync = isSync;
        req.assetType = kind;
        req.callbacks.kind = kind;
        req.callbacks.isSync = isSync;
        req.callbacks.*slot = std::move(cb);
        // The class Decode will insist on; sprite requests ignore it and ask for None.
        req.loadType = AssetKindTypes(kind);
        Submit(std::move(req));
    }
    void CompleteReq(const AssetBundleLoadReq& req, const Asset& asset);

    // The three routines take names by value so that each owns its copy across waits; a reference
    // could dangle after the first one.
    engine::Routine OnGetAssetBundle(std::string abName);
    // Pass true for asDependency only after adding the name to the manager's loadingABs.
    engine::Routine LoadAB(std::string abName, bool asDependency);
    engine::Routine LoadDependencies(std::string abName);
};

}  // namespace tovrane
