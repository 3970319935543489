/*
 * Draws repeatable numbers from one shared Mersenne Twister that Init creates or replaces. The
 * registered reset frees it, so after a reset both draws return min until Init runs again.
 */
#include "framework/math/SeededRandom.h"

#include <cmath>
#include <memory>

#include "framework/log/LogUtil.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace {
std::unique_ptr<std::mt19937>& Shared() {
    static std::unique_ptr<std::mt19937> generator;
    return generator;
}
}  // namespace

std::mt19937& SeededRandom::Init(std::uint32_t seed) {
    static const engine::RegisterReset reset("SeededRandom", [] { Shared().reset(); });
    // Destroys the previous generator, so a reference returned by an earlier Init must not be used
    // after this.
    Shared() = std::make_unique<std::mt19937>(seed);
    return *Shared();
}

int SeededRandom::Range(int min, int max) {
    if (!Shared()) {
        LogUtil::LogError("[SeededRandom]Range before Init");
        return min;
    }
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(*Shared());
}

float SeededRandom::Range(float min, float max) {
    if (!Shared()) {
        LogUtil::LogError("[SeededRandom]Range before Init");
        return min;
    }
    float u = static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(*Shared()));
    if (u >= 1.0f) u = std::nextafter(1.0f, 0.0f);  // a double just below 1 can round up to it
    return u * (max - min) + min;
}

}  // namespace tovrane
