/*
 * Stores a number that SetValue keeps within two bounds.
 */
#pragma once
#include <algorithm>
#include <string_view>

#include "platform/ui/GComponent.h"

namespace tovrane::ui {

// A value the player picks between a minimum and a maximum.
class GSlider : public GComponent {
public:
    static constexpr std::string_view kTypeName = "GSlider";
    std::string_view TypeName() const override { return kTypeName; }

    double min() const { return min_; }
    double max() const { return max_; }
    double value() const { return value_; }
    void SetMin(double min) { min_ = min; }
    void SetMax(double max) { max_ = max; }
    // The bounds are sorted first because std::clamp requires low <= high. With min 10 and max 0,
    // a value of 12 becomes 10.
    void SetValue(double value) { value_ = std::clamp(value, std::min(min_, max_), std::max(min_, max_)); }

private:
    double min_ = 0.0;
    double max_ = 100.0;
    double value_ = 0.0;
};

}  // namespace tovrane::ui
