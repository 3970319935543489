#pragma once
#include <cstdint>
#include <random>

namespace tovrane {

// One shared generator with an explicit seed, for sequences that must repeat.
class SeededRandom {
public:
    static std::mt19937& Init(std::uint32_t seed);
    // [min, max); min when max <= min. Before Init: an error line and min.
    static int Range(int min, int max);
    // min + [0, 1) × (max - min).
    static float Range(float min, float max);
};

}  // namespace tovrane
