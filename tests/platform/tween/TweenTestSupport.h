#pragma once
// Shared bits of the tween tests: a plain vector type and a manager with linear defaults.
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/tween/TweenManager.h"

namespace tovrane::tween::testing {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    bool operator==(const Vec3&) const = default;
};

inline TweenSettings LinearSettings() {
    TweenSettings settings;
    settings.defaultEase = Ease::Linear;
    return settings;
}

// Steps the manager `frames` times by `delta` on both clocks.
inline void Advance(TweenManager& manager, int frames, float delta) {
    for (int i = 0; i < frames; ++i) manager.Update(delta, delta);
}

class CapturedLog {
public:
    CapturedLog() {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    ~CapturedLog() {
        engine::LogSink::Instance().Clear();
        engine::LogSink::Instance().SetCapture(false);
    }
    bool Contains(const std::string& text) const { return engine::LogSink::Instance().Contains(text); }
};

}  // namespace tovrane::tween::testing
