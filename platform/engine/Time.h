#pragma once
// The frame clocks, as 32-bit floats. Advanced only by Engine::Step; read anywhere on the main thread.
namespace tovrane::engine {

struct TimeState {
    double time = 0;           // scaled seconds since start
    double unscaledTime = 0;
    double realtime = 0;       // real seconds since start, advanced by the real frame delta
    double fixedTime = 0;      // scaled time of the last fixed step
    double fixedAccumulator = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3.0f;
    int frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    // Inside a fixed step these give the fixed-step time and delta, as the fixed notices expect.
    static float time();
    static float deltaTime();

    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float fixedTime();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float timeScale();
    static void SetTimeScale(float scale);  // negative or infinite is refused
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int frameCount();
};

}  // namespace tovrane::engine
