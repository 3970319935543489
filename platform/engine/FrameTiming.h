#pragma once
// The engine's render-buffer scaling and frame-timing capture. Nothing is drawn at a lower
// resolution here: the factors and the resizes are kept, and the timings are the ones fed in (by
// the renderer, or by a test), so the code that reads them behaves.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace tovrane::engine {

class ScalableBufferManager {
public:
    static float widthScaleFactor() { return state().width; }
    static float heightScaleFactor() { return state().height; }
    static int resizeCount() { return state().resizes; }
    static void ResizeBuffers(float widthScale, float heightScale) {
        state().width = widthScale;
        state().height = heightScale;
        ++state().resizes;
    }
    static void Reset() { state() = {}; }

private:
    struct State {
        float width = 1;
        float height = 1;
        int resizes = 0;
    };
    static State& state() {
        static State s;
        return s;
    }
};

struct FrameTiming {
    double gpuFrameTime = 0;  // milliseconds
    double cpuFrameTime = 0;  // milliseconds
};

class FrameTimingManager {
public:
    // Makes the timings fed since the last capture the latest ones.
    static void CaptureFrameTimings() {
        auto& s = state();
        s.latest.insert(s.latest.begin(), s.pending.rbegin(), s.pending.rend());
        s.pending.clear();
        if (s.latest.size() > kKept) s.latest.resize(kKept);
    }
    // Copies up to `count` latest timings, newest first; answers how many were copied.
    static std::uint32_t GetLatestTimings(std::uint32_t count, std::vector<FrameTiming>& out) {
        const auto& latest = state().latest;
        const auto n = static_cast<std::uint32_t>(std::min<std::size_t>(count, std::min(latest.size(), out.size())));
        std::copy_n(latest.begin(), n, out.begin());
        return n;
    }
    // A finished frame's timing, seen at the next capture.
    static void Push(FrameTiming timing) { state().pending.push_back(timing); }
    static void Reset() { state() = {}; }

private:
    static constexpr std::size_t kKept = 16;
    struct State {
        std::vector<FrameTiming> pending;
        std::vector<FrameTiming> latest;
    };
    static State& state() {
        static State s;
        return s;
    }
};

}  // namespace tovrane::engine
