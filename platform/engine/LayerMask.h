#pragma once
// Layer names and numbers (0..31). The built-in layers are named; others can be named at start-up.
#include <string>
#include <string_view>

namespace tovrane::engine {

class LayerMask {
public:
    // -1 for a name that is no layer.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static int GetMask(std::string_view name);  // 0 for an unknown name
};

}  // namespace tovrane::engine
