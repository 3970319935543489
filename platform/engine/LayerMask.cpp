/*
 * Holds one process-wide table of 32 layer names and answers lookups by name, by number and as a
 * one-bit mask. All the methods work on that same table, so a rename is seen by the next lookup.
 */
#include "platform/engine/LayerMask.h"

#include <array>

namespace tovrane::engine {

namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        // The board effects, drawn by the extra camera above the board.
        n[8] = "Anim";
        return n;
    }();
    return names;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed slots hold empty strings, so without this check an empty name would match the first
    // of them, slot 3 at start-up.
    if (name.empty()) return -1;
    const auto& names = Names();
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return Names()[static_cast<size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) Names()[static_cast<size_t>(layer)] = std::move(name);
}

int LayerMask::GetMask(std::string_view name) {
    const int layer = NameToLayer(name);
    // The unsigned 1 keeps the shift defined for layer 31. "Water" is layer 4 and gives 16.
    return layer < 0 ? 0 : static_cast<int>(1u << layer);
}

}  // namespace tovrane::engine
