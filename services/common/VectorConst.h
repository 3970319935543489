/*
 * Shares compile-time vectors for common offsets and scales; used as a scale, FlipX mirrors along
 * x only.
 */
#pragma once
#include "platform/engine/Math.h"

namespace tovrane {

struct VectorConst {
    static constexpr engine::Vector3 Zero{0, 0, 0};
    static constexpr engine::Vector3 One{1, 1, 1};
    static constexpr engine::Vector3 OneHundred{100, 100, 100};
    static constexpr engine::Vector3 Half{0.5f, 0.5f, 0.5f};
    static constexpr engine::Vector3 FlipX{-1, 1, 1};
};

}  // namespace tovrane
