/*
 * Turns a seed into four words of state and steps them to produce integers, floats and ranges.
 * Each draw goes through NextUInt, so the order of calls decides the numbers. The static Random
 * functions forward to the current engine's source, or to one shared fallback.
 */
#include "platform/engine/Random.h"

#include "platform/engine/Engine.h"

namespace tovrane::engine {

void RandomSource::InitState(std::uint32_t seed) {
    s_[0] = seed;
    // The + 1 keeps the state from being all zero, which xorshift could never leave: seed 0 gives
    // 0, 1, 1812433254 and so on.
    s_[1] = s_[0] * 1812433253u + 1u;
    s_[2] = s_[1] * 1812433253u + 1u;
    s_[3] = s_[2] * 1812433253u + 1u;
}

std::uint32_t RandomSource::NextUInt() {
    std::uint32_t t = s_[0] ^ (s_[0] << 11);
    s_[0] = s_[1];
    s_[1] = s_[2];
    s_[2] = s_[3];
    s_[3] = s_[3] ^ (s_[3] >> 19) ^ t ^ (t >> 8);
    return s_[3];
}

// Both ends can come out, as callers of an inclusive float range expect.
float RandomSource::value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f); }

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing, so an empty range leaves the sequence where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, because the span can exceed int: from -2147483648 to 2147483647 it is
    // 4294967295.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextUInt() % span));
}

float RandomSource::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

namespace {
RandomSource& S() {
    static RandomSource fallback;
    auto* e = Engine::Current();
    return e ? e->random() : fallback;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { S().InitState(seed); }
float Random::value() { return S().value(); }
int Random::Range(int minInclusive, int maxExclusive) { return S().Range(minInclusive, maxExclusive); }
float Random::Range(float minInclusive, float maxInclusive) { return S().Range(minInclusive, maxInclusive); }

}  // namespace tovrane::engine
