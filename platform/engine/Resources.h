#pragma once
// Packaged resources under the assets folder, addressed by path without extension
// ("Preset/VersionMgr/AppInfo" finds "AppInfo", "AppInfo.txt", "AppInfo.json" …).
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace tovrane::engine {

enum class AssetKind { Text, Bytes, Prefab, Sprite, Texture, Audio, Material, Other };

// What a non-text asset is here: its descriptor, for the loaders built on top.
struct AssetRef {
    std::string path;             // as asked, without extension
    AssetKind kind = AssetKind::Other;
    std::filesystem::path file;   // the file found
};

// Filled when the load finishes (the frame after it is started).
class ResourceRequest : public AsyncOperation {
public:
    const std::optional<std::string>& text() const { return text_; }
    const std::optional<std::vector<std::uint8_t>>& bytes() const { return bytes_; }

private:
    friend class Resources;
    void Tick() override;
    std::string path_;
    bool wantText_ = true;
    std::optional<std::string> text_;
    std::optional<std::vector<std::uint8_t>> bytes_;
};

class Resources {
public:
    // Defaults to Application::dataPath().
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path root();
    // The same folder as its text, without a copy: what a drawn frame asks for.
    static const std::string& rootText();

    // The file for a resource path: the name without extension first, then the first by sorted name
    // among "<name>.<ext>" (".meta" files are never resources). None when missing or unsafe.
    static std::optional<std::filesystem::path> FindFile(std::string_view path);
    static bool Exists(std::string_view path);

    static std::optional<std::string> LoadText(std::string_view path);
    static std::optional<std::vector<std::uint8_t>> LoadBytes(std::string_view path);
    static std::optional<AssetRef> Load(std::string_view path, AssetKind kind);

    static std::shared_ptr<ResourceRequest> LoadTextAsync(std::string_view path);
    static std::shared_ptr<ResourceRequest> LoadBytesAsync(std::string_view path);
};

}  // namespace tovrane::engine
