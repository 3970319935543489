/*
 * Builds a randomized zig-zag of offsets and plays it back as continuous motion. Make draws all
 * the randomness up front and stores the points in points_, so Sample only interpolates and gives
 * the same offset for the same progress each time.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovrane::tween {

namespace {

// A uniform value in [0, 1) read straight from the generator, so a seed gives the same shake on
// every standard library.
double Unit(std::mt19937& random) { return random() / 4294967296.0; }

}  // namespace

ShakePath ShakePath::Make(std::mt19937& random, float duration, std::array<float, 3> strength, int vibrato,
                          float randomness, bool fadeOut) {
    ShakePath path;
    // At least two swings, so there is a real offset between the two zeros. Vibrato 10 over 0.5
    // seconds gives 5 swings and 6 points.
    const int swings =
        std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(0.0f, duration))));
    const double spread = std::clamp(static_cast<double>(randomness), 0.0, 180.0) * std::numbers::pi / 180.0;
    double angle = Unit(random) * 2.0 * std::numbers::pi;
    path.points_.reserve(static_cast<size_t>(swings) + 1);
    path.points_.push_back({0.0f, 0.0f, 0.0f});
    for (int i = 1; i < swings; ++i) {
        const double decay = fadeOut ? 1.0 - static_cast<double>(i) / swings : 1.0;
        const double depth = Unit(random) * 2.0 - 1.0;
        path.points_.push_back({static_cast<float>(std::cos(angle) * strength[0] * decay),
                                static_cast<float>(std::sin(angle) * strength[1] * decay),
                                static_cast<float>(depth * strength[2] * decay)});
        // Half a turn, plus or minus up to spread. The draws keep a fixed order, depth before
        // angle, because a seed's result depends on it.
        angle += std::numbers::pi + (Unit(random) * 2.0 - 1.0) * spread;
    }
    path.points_.push_back({0.0f, 0.0f, 0.0f});
    return path;
}

std::array<float, 3> ShakePath::Sample(float progress) const {
    if (points_.size() < 2) return {0.0f, 0.0f, 0.0f};
    const double segments = static_cast<double>(points_.size() - 1);
    const double at = std::clamp(static_cast<double>(progress), 0.0, 1.0) * segments;
    // Progress 1 lands on the last point, which has no successor; capping the index gives t = 1 on
    // the final segment instead.
    const size_t index = std::min(static_cast<size_t>(at), points_.size() - 2);
    const double t = at - static_cast<double>(index);
    const auto& a = points_[index];
    const auto& b = points_[index + 1];
    return {static_cast<float>(a[0] + (b[0] - a[0]) * t), static_cast<float>(a[1] + (b[1] - a[1]) * t),
            static_cast<float>(a[2] + (b[2] - a[2]) * t)};
}

}  // namespace tovrane::tween
