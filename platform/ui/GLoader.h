#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/GObject.h"
#include "platform/ui/UITexture.h"

namespace tovrane::ui {

enum class LoaderFill { None, Scale, ScaleMatchHeight, ScaleMatchWidth, ScaleFree, ScaleNoBorder };

// Shows whatever its URL names: a package item ("ui://…") or an outside picture; or, set from code, a
// texture. The last one set is the content: a URL drops the texture and a texture the URL.
class GLoader : public GObject {
public:
    static constexpr std::string_view kTypeName = "GLoader";
    std::string_view TypeName() const override { return kTypeName; }

    const std::string& url() const { return url_; }
    void SetURL(std::string url) {
        url_ = std::move(url);
        texture_.reset();
    }

    const std::shared_ptr<UITexture>& texture() const { return texture_; }
    // With auto size, the loader takes the texture's size.
    void SetTexture(std::shared_ptr<UITexture> texture) {
        texture_ = std::move(texture);
        url_.clear();
        if (texture_ && autoSize_) SetSize(texture_->size.x, texture_->size.y);
    }

    LoaderFill fill() const { return fill_; }
    void SetFill(LoaderFill fill) { fill_ = fill; }

    bool autoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

private:
    std::string url_;
    std::shared_ptr<UITexture> texture_;
    LoaderFill fill_ = LoaderFill::None;
    bool autoSize_ = false;
    Color color_;
};

}  // namespace tovrane::ui
