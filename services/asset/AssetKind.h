#pragma once
// The kind of a typed asset load: what the loaders read and what they hand to the callback.
#include <cstdint>
#include <string_view>

namespace tovrane {

enum class AssetKind : std::int32_t {
    Generic = 0,  // as the type the caller names
    Object = 1,
    Template = 2,  // the shared template scene object
    Clone = 3,     // a new copy of the template
    Sprite = 4,    // the sprite of the template's sprite renderer
    Texture = 5,
    Audio = 6,
    TextData = 7,
    Material = 8,
    Shader = 9,
    Font = 10,
    Video = 11,
    AnimController = 12,
    DataAsset = 13,

    // Other spellings of the same kinds.
    Instance = Clone,
    AudioClip = Audio,
    TextFile = TextData,
    VideoClip = Video,
    AnimationController = AnimController,
    DataObject = DataAsset,
};

// Some callers name the same enumeration this way.
using AssetType = AssetKind;

constexpr bool IsAssetKind(std::int32_t value) { return value >= 0 && value <= 13; }
constexpr bool IsAssetKind(AssetKind kind) { return IsAssetKind(static_cast<std::int32_t>(kind)); }

std::string_view AssetKindName(AssetKind kind);

}  // namespace tovrane
