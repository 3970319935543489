#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tovrane::tween {

namespace {

constexpr double kPi = std::numbers::pi;

double BounceOut(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

struct Elastic {
    double amplitude;
    double period;  // in units of the duration
    double shift;
};

Elastic MakeElastic(double amplitude, double period, double duration, double fallbackPeriod) {
    Elastic e{amplitude, period > 0.0 && duration > 0.0 ? period / duration : fallbackPeriod, 0.0};
    // Below 1 the curve would not reach its end; the classic curves clamp it there.
    if (e.amplitude < 1.0) {
        e.amplitude = 1.0;
        e.shift = e.period / 4.0;
    } else {
        e.shift = e.period / (2.0 * kPi) * std::asin(1.0 / e.amplitude);
    }
    return e;
}

double Evaluate(Ease ease, double t, double s, double amplitude, double period, double duration) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0 - std::cos(t * kPi / 2.0);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0) / 2.0;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0 - (1.0 - t) * (1.0 - t);
        case Ease::InOutQuad:
            return t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2.0) / 2.0;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0 - std::pow(1.0 - t, 3.0);
        case Ease::InOutCubic:
            return t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3.0) / 2.0;
        case Ease::InExpo:
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Ease::OutExpo:
            return t >= 1.0 ? 1.0 : 1.0 - std::pow(2.0, -10.0 * t);
        case Ease::InOutExpo:
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            return t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                           : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
        case Ease::InCirc:
            return 1.0 - std::sqrt(std::max(0.0, 1.0 - t * t));
        case Ease::OutCirc:
            return std::sqrt(std::max(0.0, 1.0 - (t - 1.0) * (t - 1.0)));
        case Ease::InOutCirc:
            return t < 0.5 ? (1.0 - std::sqrt(std::max(0.0, 1.0 - 4.0 * t * t))) / 2.0
                           : (std::sqrt(std::max(0.0, 1.0 - std::pow(-2.0 * t + 2.0, 2.0))) + 1.0) / 2.0;
        case Ease::InBack:
            return (s + 1.0) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const double u = t - 1.0;
            return 1.0 + (s + 1.0) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const double s2 = s * 1.525;
            const double u = 2.0 * t;
            if (u < 1.0) return u * u * ((s2 + 1.0) * u - s2) / 2.0;
            const double v = u - 2.0;
            return (v * v * ((s2 + 1.0) * v + s2) + 2.0) / 2.0;
        }
        case Ease::InElastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            const Elastic e = MakeElastic(amplitude, period, duration, 0.3);
            const double u = t - 1.0;
            return -(e.amplitude * std::pow(2.0, 10.0 * u) * std::sin((u - e.shift) * 2.0 * kPi / e.period));
        }
        case Ease::OutElastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            const Elastic e = MakeElastic(amplitude, period, duration, 0.3);
            return e.amplitude * std::pow(2.0, -10.0 * t) * std::sin((t - e.shift) * 2.0 * kPi / e.period) +
                   1.0;
        }
        case Ease::InOutElastic: {
            if (t <= 0.0) return 0.0;
            if (t >= 1.0) return 1.0;
            const Elastic e = MakeElastic(amplitude, period, duration, 0.45);
            const double u = 2.0 * t - 1.0;
            const double wave = std::sin((u - e.shift) * 2.0 * kPi / e.period);
            if (u < 0.0) return -0.5 * e.amplitude * std::pow(2.0, 10.0 * u) * wave;
            return 0.5 * e.amplitude * std::pow(2.0, -10.0 * u) * wave + 1.0;
        }
        case Ease::InBounce:
            return 1.0 - BounceOut(1.0 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            return t < 0.5 ? (1.0 - BounceOut(1.0 - 2.0 * t)) / 2.0 : (1.0 + BounceOut(2.0 * t - 1.0)) / 2.0;
    }
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float time, float duration, float overshootOrAmplitude, float period) {
    if (!(duration > 0.0f)) return 1.0f;
    const double t = std::clamp(static_cast<double>(time) / duration, 0.0, 1.0);
    // Both ends are exact whatever the curve's arithmetic, so a finished tween sits on its end value.
    if (t <= 0.0) return 0.0f;
    if (t >= 1.0) return 1.0f;
    return static_cast<float>(
        Evaluate(ease, t, overshootOrAmplitude, overshootOrAmplitude, period, duration));
}

}  // namespace tovrane::tween
