#pragma once
// The materials, shaders and fonts of the permanent-asset list, kept by path for direct lookup once
// the permanent assets are in the kept cache.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/singleton/Singleton.h"
#include "services/asset/AssetObjects.h"

namespace tovrane {

class AssetCache : public Singleton<AssetCache> {
public:
    // Takes what the kept cache holds for the list's entries of those three kinds at this moment,
    // then warms up every shader (also with an empty list). Run again, it takes them again.
    void Init() override;
    void Dispose() override;

    std::shared_ptr<engine::Shader> GetShader(std::string_view path) const;
    std::shared_ptr<engine::Material> GetMaterial(std::string_view path) const;
    std::shared_ptr<Font> GetFont(std::string_view path) const;

    std::size_t shaderCount() const { return shaders_.size(); }
    std::size_t materialCount() const { return materials_.size(); }
    std::size_t fontCount() const { return fonts_.size(); }

private:
    friend class Singleton<AssetCache>;
    AssetCache() = default;

    std::map<std::string, std::shared_ptr<engine::Shader>, std::less<>> shaders_;
    std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials_;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> fonts_;
};

}  // namespace tovrane
