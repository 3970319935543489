#pragma once
#include <string>
#include <string_view>

#include "platform/ui/GObject.h"

namespace tovrane::ui {

enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

// Shows whatever its URL names: a package item ("ui://…") or an outside picture. The URL is the content.
class GLoader : public GObject {
public:
    static constexpr std::string_view kTypeName = "GLoader";
    std::string_view TypeName() const override { return kTypeName; }

    const std::string& url() const { return url_; }
    void SetURL(std::string url) { url_ = std::move(url); }

    LoaderFill fill() const { return fill_; }
    void SetFill(LoaderFill fill) { fill_ = fill; }

    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    std::string url_;
    LoaderFill fill_ = LoaderFill::None;
    bool autoSize_ = false;
    Color color_;
};

}  // namespace tovrane::ui
