#include "services/asset/AssetLoader.h"

namespace tovrane {

void AssetLoader::Submit(LoadRequest request) {
    ResMgr* res = mgr();
    if (res->HasCachedAsset(request.path)) {
        request.Complete(res->GetCachedAssetObject(request.path));
        return;
    }
    std::string path = request.path;
    res->Submit(std::move(request));
    loadedPaths_.push_back(std::move(path));
}

Asset AssetLoader::SyncLoadAsset(std::string_view path, AssetClass type) {
    ResMgr* res = mgr();
    if (res->HasCachedAsset(path)) {
        Asset cached = res->GetCachedAssetObject(path);
        return type == AssetClass::None || cached.type() == type ? cached : Asset{};
    }
    Asset asset = res->SyncLoadAsset(path, type);
    loadedPaths_.emplace_back(path);
    return asset;
}

void AssetLoader::LoadTypeAsset(std::string_view path, AssetKind type, ObjectCallback callback, bool isSync) {
    if (!IsAssetKind(type) || type == AssetKind::Generic) return;
    LoadRequest req = Make(path, type, isSync);
    auto cb = std::move(callback);
    auto wrap = [cb](auto value) {
        if (!cb) return;
        using V = decltype(value);
        if constexpr (std::is_same_v<V, engine::GameObject*>)
            cb(Asset::FromObject(value));
        else
            cb(Asset::From(std::move(value)));
    };
    switch (type) {
        case AssetKind::Object: req.objectCallback = cb; break;
        case AssetKind::Template:
        case AssetKind::Clone: req.gameObjectCallback = [wrap](engine::GameObject* g) { wrap(g); }; break;
        case AssetKind::Sprite: req.spriteCallback = wrap; break;
        case AssetKind::Texture: req.textureCallback = wrap; break;
        case AssetKind::Audio: req.audioClipCallback = wrap; break;
        case AssetKind::TextData: req.textAssetCallback = wrap; break;
        case AssetKind::Material: req.materialCallback = wrap; break;
        case AssetKind::Shader: req.shaderCallback = wrap; break;
        case AssetKind::Font: req.fontCallback = wrap; break;
        case AssetKind::Video: req.videoClipCallback = wrap; break;
        case AssetKind::AnimController: req.animControllerCallback = wrap; break;
        case AssetKind::DataAsset: req.dataAssetCallback = wrap; break;
        case AssetKind::Generic: return;
    }
    Submit(std::move(req));
}

Asset AssetLoader::SyncLoadTypeAsset(std::string_view path, AssetKind type) {
    if (!IsAssetKind(type) || type == AssetKind::Generic) return {};
    switch (type) {
        case AssetKind::Object: return SyncLoadObject(path);
        case AssetKind::Clone: return Asset::FromObject(SyncLoadClone(path));
        case AssetKind::Sprite: return Asset::From(SyncLoadSprite(path));
        default: return SyncLoadAsset(path, AssetKindTypes(type));
    }
}

void AssetLoader::UnloadLoadedAssets() {
    for (const auto& path : loadedPaths_) mgr()->RemoveCachedAsset(path);
}

void AssetLoader::Dispose() {
    loadedPaths_.clear();
    loadedPaths_.shrink_to_fit();
    disposed_ = true;
}

}  // namespace tovrane
