#pragma once
#include <any>
#include <string_view>

#include "platform/ui/GObject.h"

namespace tovrane::ui {

enum class GraphShape { Empty, Rect, Ellipse };

// A drawn shape, or the holder of an object from the scene shown inside the UI.
class GGraph : public GObject {
public:
    static constexpr std::string_view kTypeName = "GGraph";
    std::string_view TypeName() const override { return kTypeName; }

    void DrawRect(float width, float height, float lineSize, Color lineColor, Color fillColor) {
        SetSize(width, height);
        shape_ = GraphShape::Rect;
        lineSize_ = lineSize;
        lineColor_ = lineColor;
        fillColor_ = fillColor;
    }
    // The ellipse that fills the rectangle.
    void DrawEllipse(float width, float height, float lineSize, Color lineColor, Color fillColor) {
        DrawRect(width, height, lineSize, lineColor, fillColor);
        shape_ = GraphShape::Ellipse;
    }
    GraphShape shape() const { return shape_; }
    float lineSize() const { return lineSize_; }
    Color lineColor() const { return lineColor_; }
    // The fill colour.
    Color color() const { return fillColor_; }
    void SetColor(Color color) { fillColor_ = color; }

    // An opaque handle of the hosted scene object; the toolkit only keeps it for the renderer.
    const std::any& nativeObject() const { return nativeObject_; }
    void SetNativeObject(std::any object) { nativeObject_ = std::move(object); }

private:
    GraphShape shape_ = GraphShape::Empty;
    float lineSize_ = 0.0f;
    Color lineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    Color fillColor_;
    std::any nativeObject_;
};

}  // namespace tovrane::ui
