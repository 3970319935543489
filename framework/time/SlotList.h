#pragma once
// Storage shared by the timers: slot vectors whose freed places are reused (indices handed out stay
// stable), and the ordering that keeps their due lists min-heaps on the due time.
#include <cstdint>
#include <vector>

namespace tovrane {

struct LaterDue {
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return a.due > b.due;
    }
};

template <class Slot>
std::uint32_t TakeSlot(std::vector<Slot>& slots, std::vector<std::uint32_t>& freeSlots) {
    if (!freeSlots.empty()) {
        std::uint32_t index = freeSlots.back();
        freeSlots.pop_back();
        return index;
    }
    slots.emplace_back();
    return static_cast<std::uint32_t>(slots.size() - 1);
}

}  // namespace tovrane
