/*
 * Implements the behaviour every UI object shares: geometry changes, coordinate conversion,
 * hit-testing and disposal. LocalToParent and ParentToLocal convert across one level of the tree,
 * and LocalToRoot and RootToLocal chain them along the parent links with the scroll offset of each
 * parent. HitTest builds on the same conversion, so what is touched follows position, pivot and
 * scale. Dispose detaches the object and then clears its listeners.
 */
#include "platform/ui/GObject.h"

#include <vector>

#include "platform/ui/GComponent.h"
#include "platform/ui/GGroup.h"
#include "platform/ui/Gear.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/Relations.h"

namespace tovrane::ui {

GObject::GObject() = default;
GObject::~GObject() = default;

void GObject::SetXY(float x, float y) {
    if (x == position_.x && y == position_.y) return;
    const Vector2 old = position_;
    position_ = {x, y};
    if (relations_) GeometryChanged(old, size_);
}

void GObject::SetSize(float width, float height) {
    if (width == size_.x && height == size_.y) return;
    const Vector2 old = size_;
    size_ = {width, height};
    // Runs with the new size in place and before the relations are told, so a subclass reacts
    // first.
    HandleSizeChanged();
    if (relations_) GeometryChanged(position_, old);
}

GearSet& GObject::EnsureGears() {
    if (!gears_) gears_ = std::make_unique<GearSet>(*this);
    return *gears_;
}

void GObject::SetOnStage(bool onStage) {
    if (onStage_ == onStage) return;
    onStage_ = onStage;
    HandleStageChanged();
}

void GObject::SetPivot(float x, float y, bool asAnchor) {
    pivot_ = {x, y};
    pivotAsAnchor_ = asAnchor;
}

bool GObject::IsShownByGroup() const {
    if (!visible_) return false;
    // An expired group counts as no group; a live one is asked in turn, so hiding an outer group
    // hides what is nested in it.
    auto group = group_.lock();
    return !group || group->IsShownByGroup();
}

void GObject::SetSortingOrder(int order) {
    if (order < 0) order = 0;
    if (order == sortingOrder_) return;
    sortingOrder_ = order;
    if (parent_ != nullptr) parent_->ReplaceBySortingOrder(*this);
}

void GObject::RemoveFromParent() {
    if (parent_ != nullptr) parent_->RemoveChild(this);
}

const std::string& GObject::resourceURL() const {
    // A static string, because the method returns a reference that must outlive the call.
    static const std::string kNone;
    return packageItem_ ? packageItem_->url : kNone;
}

Vector2 GObject::LocalToParent(Vector2 local) const {
    const Vector2 pivotPx{pivot_.x * size_.x, pivot_.y * size_.y};
    Vector2 origin = position_;
    if (pivotAsAnchor_) origin = {origin.x - pivotPx.x, origin.y - pivotPx.y};
    // With size 100x50, pivot (0.5, 0.5) as anchor, position (200, 100) and scale 2, the origin is
    // (150, 75) and local (0, 0) lands at (100, 50).
    return {origin.x + pivotPx.x + (local.x - pivotPx.x) * scale_.x,
            origin.y + pivotPx.y + (local.y - pivotPx.y) * scale_.y};
}

Vector2 GObject::ParentToLocal(Vector2 point) const {
    const Vector2 pivotPx{pivot_.x * size_.x, pivot_.y * size_.y};
    Vector2 origin = position_;
    if (pivotAsAnchor_) origin = {origin.x - pivotPx.x, origin.y - pivotPx.y};
    // A zero scale collapses the object: nothing maps into it, so send the point far outside.
    const float sx = scale_.x == 0.0f ? 1e-20f : scale_.x;
    const float sy = scale_.y == 0.0f ? 1e-20f : scale_.y;
    return {(point.x - origin.x - pivotPx.x) / sx + pivotPx.x,
            (point.y - origin.y - pivotPx.y) / sy + pivotPx.y};
}

Vector2 GObject::LocalToRoot(Vector2 local) const {
    Vector2 point = local;
    // Stops at the object without a parent, so the root's own position and scale are not applied.
    for (const GObject* o = this; o->parent_ != nullptr; o = o->parent_) {
        point = o->LocalToParent(point);
        const Vector2 offset = o->parent_->ScrollOffset();
        point = {point.x - offset.x, point.y - offset.y};
    }
    return point;
}

Vector2 GObject::RootToLocal(Vector2 point) const {
    std::vector<const GObject*> chain;
    for (const GObject* o = this; o->parent_ != nullptr; o = o->parent_) chain.push_back(o);
    // The chain was gathered from this object upwards, so it is walked backwards to start next to
    // the root. Adding each offset undoes the subtraction in LocalToRoot.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Vector2 offset = (*it)->parent_->ScrollOffset();
        point = (*it)->ParentToLocal({point.x + offset.x, point.y + offset.y});
    }
    return point;
}

bool GObject::ContainsLocal(Vector2 local) const {
    // The far edges are excluded: at width 100, x = 0 is inside and x = 100 is not, so neighbours
    // don't share an edge.
    return local.x >= 0.0f && local.y >= 0.0f && local.x < size_.x && local.y < size_.y;
}

GObject* GObject::HitTest(Vector2 parentPoint) {
    if (!touchable_ || !IsShownByGroup() || disposed_ || routing_ == InputRouting::Ignore) return nullptr;
    return ContainsLocal(ParentToLocal(parentPoint)) ? this : nullptr;
}

void GObject::Dispose() {
    if (disposed_) return;
    // Leaving the parent may drop the last owner; stay alive until the end of this call.
    auto self = weak_from_this().lock();
    // Set before anything else happens, so a nested Dispose returns at once.
    disposed_ = true;
    RemoveFromParent();
    onClick.Clear();
    onTouchBegin.Clear();
    onTouchMove.Clear();
    onTouchEnd.Clear();
}

}  // namespace tovrane::ui
