#pragma once
// The typed side of the packaged resources: a path (without extension) is read once into the object
// its file holds, and later loads of the path answer that same object.
//
// The file's extension tells its class: ".prefab" a template scene object (JSON), ".mat" a material
// (JSON), ".asset" a data object (JSON), ".controller" an animation controller (JSON), ".shader" a
// shader, images (".png", ".jpg", ".tga", ".psd") a texture, sounds (".mp3", ".ogg", ".wav") an
// audio clip, ".ttf"/".otf"/".fnt" a font, ".mp4"/".webm"/".mov" a video clip; any other file is a
// text asset. Format of the JSON files: docs/asset-files.md.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/AsyncOperation.h"
#include "services/asset/AssetObjects.h"

namespace tovrane {

// A load over frames: done in the first frame after it starts.
class AssetLoadOperation : public engine::AsyncOperation {
public:
    const Asset& asset() const { return asset_; }

private:
    friend class AssetStore;
    void Tick() override;
    std::string path_;
    AssetClass type_ = AssetClass::None;
    Asset asset_;
};

class AssetStore {
public:
    // Builds one component of a template from its JSON entry; registered by type name.
    using ComponentReader = std::function<bool(engine::GameObject& owner, const nlohmann::json& entry)>;

    // The object at the path, of the class asked (None: any class); none when missing, of another
    // class, or unreadable (logged with the path).
    static Asset Load(std::string_view path, AssetClass type = AssetClass::None);
    static std::shared_ptr<AssetLoadOperation> LoadAsync(std::string_view path, AssetClass type = AssetClass::None);

    // Forgets the object, so the next load reads the file again; a template is destroyed.
    static void Unload(const Asset& asset);
    // Forgets every object no holder but the store refers to. Done in the next frame.
    static std::shared_ptr<engine::AsyncOperation> UnloadUnused();
    static std::vector<Asset> AllLoaded();
    static void Clear();

    // Stand-ins for the memory housekeeping of a player: counted so callers can be checked.
    static void ClearWebCaches();
    static void CollectGarbage();
    static int webCacheClears();
    static int garbageCollections();

    // Template components beyond the built-in renderers, colliders and sorting groups.
    static void RegisterComponent(std::string typeName, ComponentReader reader);
};

}  // namespace tovrane
