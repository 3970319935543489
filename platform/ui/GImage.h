#pragma once
#include <algorithm>
#include <string>
#include <string_view>

#include "platform/ui/GObject.h"

namespace tovrane::ui {

// A picture from a package's image item.
class GImage : public GObject {
public:
    static constexpr std::string_view kTypeName = "GImage";
    std::string_view TypeName() const override { return kTypeName; }

    const std::string& url() const { return url_; }
    void SetURL(std::string url) { url_ = std::move(url); }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // How much of the picture is drawn, 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

private:
    std::string url_;
    Color color_;
    float fillAmount_ = 1.0f;
};

}  // namespace tovrane::ui
