#pragma once
// Gradient (Perlin) noise: smooth, repeatable values for effects that wobble.
namespace tovrane::engine {

class Noise {
public:
    // In [0, 1]; the same (x, y) always gives the same value, and it is 0.5 on whole-number points.
    static float Perlin(float x, float y);
};

}  // namespace tovrane::engine
