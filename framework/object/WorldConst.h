#pragma once
#include <string_view>

#include "platform/engine/LayerMask.h"
#include "platform/engine/Math.h"

namespace tovrane {

struct LayerNameConst {
    static constexpr std::string_view Default = "Default";
    static constexpr std::string_view UI = "UI";
};

// Layer numbers, looked up once; -1 for a name that is no layer ("Everything" is a mask, not a layer).
struct LayerConst {
    static constexpr std::string_view EverythingName = "Everything";
    static constexpr std::string_view DefaultName = "Default";
    static constexpr std::string_view UIName = "UI";
    static int Everything() {
        static const int v = engine::LayerMask::NameToLayer(EverythingName);
        return v;
    }
    static int Default() {
        static const int v = engine::LayerMask::NameToLayer(DefaultName);
        return v;
    }
    static int UI() {
        static const int v = engine::LayerMask::NameToLayer(UIName);
        return v;
    }
};

struct WorldConst {
    // Where the board's world root is placed, and a place far out of view.
    static constexpr engine::Vector3 WorldRootPosition{100, 100, 0};
    static constexpr engine::Vector3 FarAway{10000, 10000, 0};
};

}  // namespace tovrane
