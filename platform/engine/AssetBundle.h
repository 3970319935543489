#pragma once
// The engine's asset bundles, in a format of our own (scripts/bundle-pack writes it):
//
//   "TVAB", u32 version (1), u32 entry count, then per entry:
//   u16 name length, name (UTF-8), u16 type length, type (the file extension, "txt", "png" …),
//   u32 data length, data.   All integers little-endian.
//
// A file may carry a leading block of bytes before the bundle data; the opener is told its length.
// The manifest is a bundle holding the text asset "AssetBundleManifest", one "bundle=dep,dep" line
// per bundle with its direct dependencies.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace tovrane::engine {

class AssetBundle {
public:
    static constexpr std::uint32_t kMaxEntries = 100000;

    struct Entry {
        std::string name;
        std::string type;
        std::string data;
    };

    // None (logged) when the file is missing, unreadable or not a whole bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::uint64_t offset = 0);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string_view bytes, std::string name);
    // Bundle files opened so far by this process (tests count opens).
    static std::uint64_t OpenCount();

    const std::string& name() const { return name_; }
    const Entry* Find(std::string_view assetName) const;
    std::vector<std::string> GetAllAssetNames() const;
    // Objects loaded from it are dropped by their owners when `unloadAllLoadedObjects`; recorded.
    void Unload(bool unloadAllLoadedObjects);
    bool unloaded() const { return unloaded_; }
    bool unloadedAllObjects() const { return unloadedAll_; }

private:
    std::string name_;
    std::vector<Entry> entries_;
    bool unloaded_ = false;
    bool unloadedAll_ = false;
};

// Opens a bundle file over frames: done at the next frame's tick.
class AssetBundleCreateRequest : public AsyncOperation {
public:
    AssetBundleCreateRequest(std::string path, std::uint64_t offset)
        : path_(std::move(path)), offset_(offset) {}
    static std::shared_ptr<AssetBundleCreateRequest> Start(std::string path, std::uint64_t offset = 0);
    const std::shared_ptr<AssetBundle>& assetBundle() const { return bundle_; }

protected:
    void Tick() override;

private:
    std::string path_;
    std::uint64_t offset_;
    std::shared_ptr<AssetBundle> bundle_;
};

class AssetBundleManifest {
public:
    // None (with `error`) for a malformed line, a repeated bundle, a dependency the manifest does not
    // list, or a dependency loop.
    static std::optional<AssetBundleManifest> Parse(std::string_view text, std::string* error = nullptr);

    const std::vector<std::string>& GetAllAssetBundles() const { return bundles_; }
    const std::vector<std::string>& GetDirectDependencies(std::string_view bundle) const;
    // Direct and indirect dependencies, in the manifest's bundle order.
    std::vector<std::string> GetAllDependencies(std::string_view bundle) const;

private:
    std::vector<std::string> bundles_;
    std::map<std::string, std::vector<std::string>, std::less<>> deps_;
};

}  // namespace tovrane::engine
