/*
 * Copies shared references to permanent materials, shaders and fonts out of the shared loader's
 * cache into one map per kind. Init has to run after those assets are cached, because it only
 * looks them up and loads nothing. The getters then answer from the maps, with null for an unknown
 * path.
 */
#include "services/asset/AssetCache.h"

#include "services/asset/AssetLoader.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

namespace {
template <class Map>
typename Map::mapped_type Find(const Map& map, std::string_view path) {
    // The maps use std::less<>, so a string_view is compared directly without building a
    // std::string.
    auto it = map.find(path);
    return it == map.end() ? nullptr : it->second;
}
// What did not load is not kept: the lookup answers none either way.
template <class Map>
void Keep(Map& map, const std::string& path, typename Map::mapped_type asset) {
    // On a repeated Init, a path that no longer resolves keeps the object taken earlier.
    if (asset) map[path] = std::move(asset);
}
}  // namespace

void AssetCache::Init() {
    Singleton::Init();
    AssetLoader& loader = ResMgr::GetSharedLoader();
    for (const auto& [path, kind] : ResMgr::Instance()->GetPermanentAssets()) {
        switch (kind) {
            case AssetKind::Material: Keep(materials_, path, loader.GetCacheAsset<engine::Material>(path)); break;
            case AssetKind::Shader: Keep(shaders_, path, loader.GetCacheAsset<engine::Shader>(path)); break;
            case AssetKind::Font: Keep(fonts_, path, loader.GetCacheAsset<Font>(path)); break;
            default: break;
        }
    }
    engine::Shader::WarmupAllShaders();
}

void AssetCache::Dispose() {
    // Gives up only this cache's references; an asset still held elsewhere lives on.
    shaders_.clear();
    materials_.clear();
    fonts_.clear();
    Singleton::Dispose();
}

std::shared_ptr<engine::Shader> AssetCache::GetShader(std::string_view path) const { return Find(shaders_, path); }
std::shared_ptr<engine::Material> AssetCache::GetMaterial(std::string_view path) const { return Find(materials_, path); }
std::shared_ptr<Font> AssetCache::GetFont(std::string_view path) const { return Find(fonts_, path); }

}  // namespace tovrane
