#pragma once
// The zig-zag of a shake, made once from the random source when the shake is created: offsets at
// evenly spaced points, zero at both ends, swinging back roughly opposite each time.
#include <array>
#include <cstdint>
#include <random>
#include <vector>

namespace tovrane::tween {

class ShakePath {
public:
    // `vibrato` swings per second; `randomness` 0..180 degrees of deviation from a straight
    // back-and-forth; with `fadeOut` the swings shrink to nothing by the end.
    static ShakePath Make(std::mt19937& random, float duration, std::array<float, 3> strength, int vibrato,
                          float randomness, bool fadeOut);

    std::array<float, 3> Sample(float progress) const;
    const std::vector<std::array<float, 3>>& Points() const { return points_; }

private:
    std::vector<std::array<float, 3>> points_;
};

}  // namespace tovrane::tween
