#pragma once
// Seedable random numbers (xorshift128). `Random` is the engine-wide source; RandomSource can be
// owned where a private sequence is wanted.
#include <cstdint>

namespace tovrane::engine {

class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0) { InitState(seed); }
    void InitState(std::uint32_t seed);

    std::uint32_t NextUInt();
    float value();                                // [0, 1], both ends included
    int Range(int minInclusive, int maxExclusive);  // min when max <= min
    float Range(float minInclusive, float maxInclusive);

private:
    std::uint32_t s_[4];
};

class Random {
public:
    static void InitState(std::uint32_t seed);
    static float value();
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
};

}  // namespace tovrane::engine
