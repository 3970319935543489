/*
 * Builds a bundle in memory as a header followed by length-prefixed assets, then writes it to
 * disk, optionally behind a leading block.
 */
#pragma once
// Writes bundle files in the engine's format (platform/engine/AssetBundle.h) for tests and fuzz seeds.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

namespace tovrane::test {

struct BundleAsset {
    std::string name;
    std::string type;
    std::string data;
};

inline std::string BundleBytes(const std::vector<BundleAsset>& assets) {
    std::string out = "TVAB";
    // Appends the low bytes of v, lowest first, whatever the host's byte order: put(258, 2) adds
    // 02 then 01.
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    put(1, 4);
    put(static_cast<std::uint32_t>(assets.size()), 4);
    for (const auto& a : assets) {
        // Names and types get a two-byte length, so each must stay below 65536 bytes; data gets
        // four.
        put(static_cast<std::uint32_t>(a.name.size()), 2);
        out += a.name;
        put(static_cast<std::uint32_t>(a.type.size()), 2);
        out += a.type;
        put(static_cast<std::uint32_t>(a.data.size()), 4);
        out += a.data;
    }
    return out;
}

inline void WriteBundle(const std::filesystem::path& file, const std::vector<BundleAsset>& assets,
                        const std::string& leadingBlock = "") {
    // Needs a path with a parent folder.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << leadingBlock << BundleBytes(assets);
}

}  // namespace tovrane::test
