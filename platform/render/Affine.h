#pragma once
// A 2-D affine map, x' = a·x + c·y + tx, y' = b·x + d·y + ty: one object's local space to the
// screen, built by composing each parent's placement down the tree.
#include <cmath>

#include "platform/ui/UITypes.h"

namespace tovrane::render {

struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Degrees, clockwise on a screen whose y points down.
    static Affine Rotate(float degrees) {
        const float r = degrees * 0.017453292f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs, sn, -sn, cs, 0, 0};
    }

    ui::Vector2 Apply(ui::Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This map after `inner`: (this * inner)(p) = this(inner(p)).
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b,      b * inner.a + d * inner.b,      a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,      a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // No rotation, skew or mirroring: rectangles stay rectangles the plain SDL calls can draw.
    bool IsAxisAligned() const { return b == 0 && c == 0 && a > 0 && d > 0; }
    // How many screen pixels one local unit covers, on average over both axes.
    float PixelScale() const { return std::sqrt(std::fabs(a * d - b * c)); }
};

}  // namespace tovrane::render
