/*
 * Computes 2-D gradient noise from a shuffled table that is built on the first call and only read
 * afterwards. Perlin finds the grid cell of the point, hashes its four corners through the table,
 * and blends their gradient values by the faded offsets.
 */
#include "platform/engine/Noise.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace tovrane::engine {

namespace {
// A fixed shuffle of 0..255 made once from a small generator, so the noise never changes between runs.
const std::array<std::uint8_t, 512>& Permutation() {
    static const std::array<std::uint8_t, 512> table = [] {
        std::array<std::uint8_t, 256> p{};
        for (int i = 0; i < 256; ++i) p[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
        std::uint32_t s = 0x9E3779B9u;
        // Shuffles from the top down, swapping each slot with one at or below it, so p stays a
        // permutation of 0..255. Changing the seed or the steps changes the noise everywhere.
        for (int i = 255; i > 0; --i) {
            s = s * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short periods, so the lowest 8 are
            // dropped.
            std::swap(p[static_cast<size_t>(i)], p[(s >> 8) % static_cast<std::uint32_t>(i + 1)]);
        }
        std::array<std::uint8_t, 512> out{};
        // The second half repeats the first, so sums need no wrapping: the largest index used is
        // 255 + 255 + 1 = 511.
        for (int i = 0; i < 512; ++i) out[static_cast<size_t>(i)] = p[static_cast<size_t>(i & 255)];
        return out;
    }();
    return table;
}

// Slope and curvature are 0 at t = 0 and t = 1, so neighbouring cells join without a visible
// crease.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// One of eight gradient directions dotted with the offset.
float Grad(std::uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}
}  // namespace

float Noise::Perlin(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    const auto& p = Permutation();
    const float fx = std::floor(x), fy = std::floor(y);
    // The pattern repeats every 256 units. Masking also wraps negatives properly: -1 becomes 255,
    // the cell just before 0.
    const int xi = static_cast<int>(static_cast<std::int64_t>(fx) & 255);
    const int yi = static_cast<int>(static_cast<std::int64_t>(fy) & 255);
    const float dx = x - fx, dy = y - fy;
    const float u = Fade(dx), v = Fade(dy);
    auto at = [&](int i) { return p[static_cast<size_t>(i)]; };
    const int a = at(xi) + yi, b = at(xi + 1) + yi;
    const float n = Lerp(Lerp(Grad(at(a), dx, dy), Grad(at(b), dx - 1, dy), u),
                         Lerp(Grad(at(a + 1), dx, dy - 1), Grad(at(b + 1), dx - 1, dy - 1), u), v);
    // The 2-D gradient sum stays within [-1, 1] for these directions; map it onto [0, 1].
    return std::clamp(n * 0.5f + 0.5f, 0.0f, 1.0f);
}

}  // namespace tovrane::engine
