/*
 * Keeps a container's children in drawing order, finds the touched object among them and passes
 * stage changes down to them. The children sit in one vector sorted by sorting order, and the code
 * that inserts into it asks ClampIndex for the place. The vectors own their entries through shared
 * pointers while the entries point back with raw ones, so adding, removing and destroying must
 * keep both sides in step. With a scroll pane set up, touches are handed to the pane, and its
 * position shifts the point at which the children are tested.
 */
#include "platform/ui/GComponent.h"

#include "platform/engine/ListenerHolders.h"

#include <algorithm>
#include <string>

#include "platform/ui/Controller.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

namespace {
constexpr std::string_view kTag = "[GComponent]";

std::string Describe(const GObject& o) {
    return std::string(o.TypeName()).append(" '").append(o.name()).append("'");
}
}  // namespace

GComponent::GComponent() = default;

GComponent::~GComponent() {
    // Children, controllers and transitions held elsewhere outlive this container; none may point back at it.
    for (auto& child : children_) child->parent_ = nullptr;
    for (auto& t : transitions_) t->owner_ = nullptr;
    for (auto& c : controllers_) c->parent_ = nullptr;
}

// The child must not be in the list while this runs, or it would count itself in high. For orders
// 0, 0, 5 and a new child of order 0, low is 0 and high is 2, so a wish for index 3 becomes 2,
// just below the child of order 5.
int GComponent::ClampIndex(const GObject& child, int index) const {
    // Children stay sorted by their order, so a child may only go among those of its own order.
    const int order = child.sortingOrder();
    int low = 0;
    int high = 0;
    for (const auto& c : children_) {
        if (c->sortingOrder() < order) ++low;
        if (c->sortingOrder() <= order) ++high;
    }
    return std::clamp(index, low, high);
}

GObject* GComponent::AddChild(const GObjectPtr& child) { return AddChildAt(child, numChildren()); }

GObject* GComponent::AddChildAt(const GObjectPtr& child, int index) {
    if (!child) {
        LogError(kTag, "AddChild: no child given to " + Describe(*this));
        return nullptr;
    }
    if (child->isDisposed() || isDisposed()) {
        LogError(kTag,
                 "AddChild: " + Describe(*child) + " or its new parent " + Describe(*this) + " is disposed");
        return nullptr;
    }
    // A component inside its own descendant would close a ring of parents: walks up the parent
    // chain would not end, and the shared pointers would keep the ring alive.
    if (child.get() == this || (dynamic_cast<const GComponent*>(child.get()) != nullptr &&
                                static_cast<const GComponent&>(*child).IsAncestorOf(this))) {
        LogError(kTag, "AddChild: " + Describe(*child) + " cannot be put inside itself");
        return nullptr;
    }
    if (index < 0 || index > numChildren()) {
        LogError(kTag, "AddChildAt: index " + std::to_string(index) + " out of range for " + Describe(*this));
        return nullptr;
    }
    // Adding a child that is already here only moves it; its parent and stage state stay as they
    // are.
    if (child->parent_ == this) {
        SetChildIndex(child.get(), index);
        return child.get();
    }
    // The caller's reference may be an element of the old parent's vector, which RemoveChild
    // erases, so the code goes on with a copy of its own.
    GObjectPtr keep = child;
    if (child->parent_ != nullptr) child->parent_->RemoveChild(child.get());
    const int at = ClampIndex(*child, index);
    children_.insert(children_.begin() + at, keep);
    keep->parent_ = this;
    // Comes after the insertion and the parent link, so code that runs on entering the stage finds
    // the child in place.
    if (onStage()) keep->SetOnStage(true);
    return keep.get();
}

// An object that is not a child here gives null without an error line, unlike a bad index in
// RemoveChildAt.
GObjectPtr GComponent::RemoveChild(GObject* child, bool dispose) {
    const int index = GetChildIndex(child);
    if (index < 0) return nullptr;
    return RemoveChildAt(index, dispose);
}

GObjectPtr GComponent::RemoveChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        LogError(kTag,
                 "RemoveChildAt: index " + std::to_string(index) + " out of range for " + Describe(*this));
        return nullptr;
    }
    // This copy keeps the child alive once the vector lets go of it. The child is unlinked before
    // it leaves the stage, so code run by that change no longer finds it here.
    GObjectPtr child = children_[index];
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    child->SetOnStage(false);
    if (dispose) child->Dispose();
    return child;
}

void GComponent::RemoveChildren(bool dispose) {
    // The loop runs over a list of its own, so code reached from SetOnStage or Dispose can change
    // children_ without upsetting it.
    auto removed = std::move(children_);
    children_.clear();
    for (auto& child : removed) {
        child->parent_ = nullptr;
        child->SetOnStage(false);
        if (dispose) child->Dispose();
    }
}

GObjectPtr GComponent::GetChildAt(int index) const {
    if (index < 0 || index >= numChildren()) {
        LogError(kTag, "GetChildAt: index " + std::to_string(index) + " out of range for " + Describe(*this) +
                           " with " + std::to_string(numChildren()) + " children");
        return nullptr;
    }
    return children_[index];
}

GObjectPtr GComponent::GetChild(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

int GComponent::GetChildIndex(const GObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return static_cast<int>(i);
    }
    return -1;
}

// The index counts places after the child has been taken out: moving a in [a, b, c] to 2 leaves
// [b, c] and inserts at 2, giving [b, c, a]. An index outside the list is clamped, not refused.
void GComponent::SetChildIndex(GObject* child, int index) {
    const int from = GetChildIndex(child);
    if (from < 0) {
        LogError(kTag, "SetChildIndex: not a child of " + Describe(*this));
        return;
    }
    GObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    const int at = ClampIndex(*keep, std::clamp(index, 0, numChildren()));
    children_.insert(children_.begin() + at, keep);
}

// Reads the order the child has now, so a new order must be set before this call. The child goes
// last among its equals: in orders 0, 0, 3, raising the first to 3 leaves 0, 3 and puts it back at
// index 2.
void GComponent::ReplaceBySortingOrder(GObject& child) {
    const int from = GetChildIndex(&child);
    if (from < 0) return;
    GObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + ClampIndex(*keep, numChildren()), keep);
}

// The walk starts at the object itself, so a component counts as its own ancestor; null gives
// false.
bool GComponent::IsAncestorOf(const GObject* object) const {
    for (const GObject* o = object; o != nullptr; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

void GComponent::ReportWrongKind(int index, const GObject& child, std::string_view wanted) const {
    LogError(kTag, "child " + std::to_string(index) + " of " + Describe(*this) + " is a " + Describe(child) +
                       ", not a " + std::string(wanted));
}

void GComponent::AddController(std::shared_ptr<Controller> controller) {
    if (!controller) return;
    controller->parent_ = this;
    controllers_.push_back(std::move(controller));
}

std::shared_ptr<Controller> GComponent::GetControllerAt(int index) const {
    if (index < 0 || index >= numControllers()) {
        LogError(kTag,
                 "GetControllerAt: index " + std::to_string(index) + " out of range for " + Describe(*this));
        return nullptr;
    }
    return controllers_[index];
}

// The first controller of that name wins. A missing name gives null without an error line, while a
// bad index in GetControllerAt is logged.
std::shared_ptr<Controller> GComponent::GetController(std::string_view name) const {
    for (const auto& c : controllers_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

void GComponent::AddTransition(std::shared_ptr<Transition> transition) {
    if (!transition) return;
    transition->owner_ = this;
    transitions_.push_back(std::move(transition));
}

std::shared_ptr<Transition> GComponent::GetTransitionAt(int index) const {
    if (index < 0 || index >= numTransitions()) {
        LogError(kTag,
                 "GetTransitionAt: index " + std::to_string(index) + " out of range for " + Describe(*this));
        return nullptr;
    }
    return transitions_[index];
}

std::shared_ptr<Transition> GComponent::GetTransition(std::string_view name) const {
    for (const auto& t : transitions_) {
        if (t->name() == name) return t;
    }
    return nullptr;
}

GObject* GComponent::HitTest(Vector2 parentPoint) {
    if (!touchable() || !IsShownByGroup() || isDisposed()) return nullptr;
    const Vector2 view = ParentToLocal(parentPoint);
    // A scrolling view shows only what is inside it; what scrolled out cannot be touched either.
    if (scrollPane_ && !ContainsLocal(view)) return nullptr;
    // Children are placed in content space, so the scroll position is added: a touch at (10, 20)
    // in a view scrolled down by 100 tests them at (10, 120).
    const Vector2 offset = ScrollOffset();
    const Vector2 local{view.x + offset.x, view.y + offset.y};
    // Goes from last to first because later children lie on top, and the topmost hit must win.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        if (GObject* hit = (*it)->HitTest(local)) return hit;
    }
    // Uses the unshifted point, since the component's own area does not move with its content.
    if (opaque_ && inputRouting() != InputRouting::Ignore && ContainsLocal(view)) return this;
    return nullptr;
}

void GComponent::Dispose() {
    if (isDisposed()) return;
    // Holds a reference to this object, as the calls below may drop the last one held elsewhere.
    auto self = weak_from_this().lock();
    for (auto& t : transitions_) t->Stop(false);
    for (auto& c : controllers_) c->onChanged.Clear();
    RemoveChildren(true);
    // Windows and bindings register listeners and timers on this object: none may outlive it.
    engine::ListenerHolders::Release(this);
    GObject::Dispose();
}

}  // namespace tovrane::ui

namespace tovrane::ui {

// A second call destroys the earlier pane, so references and pointers to that one must not be
// kept.
ScrollPane& GComponent::SetupScroll(const ScrollDesc& settings) {
    scrollPane_ = std::make_unique<ScrollPane>(*this, settings);
    return *scrollPane_;
}

// Takes the furthest right and bottom edges: children at x 50 with width 100 and at x 20 with
// width 200 give a width of 220.
Vector2 GComponent::ContentSize() const {
    Vector2 extent;
    for (const auto& child : children_) {
        extent.x = std::max(extent.x, child->x() + child->width());
        extent.y = std::max(extent.y, child->y() + child->height());
    }
    return extent;
}

Vector2 GComponent::ScrollOffset() const {
    return scrollPane_ ? Vector2{scrollPane_->posX(), scrollPane_->posY()} : Vector2{};
}

void GComponent::HandleTouchBegin(EventContext& context) {
    if (scrollPane_) scrollPane_->TouchBegin(RootToLocal(context.position));
}

void GComponent::HandleTouchMove(EventContext& context) {
    if (scrollPane_) scrollPane_->TouchMove(RootToLocal(context.position));
}

void GComponent::HandleTouchEnd(EventContext&) {
    if (scrollPane_) scrollPane_->TouchEnd();
}

void GComponent::HandleSizeChanged() {
    if (scrollPane_) scrollPane_->Refresh();
}

// Both loops go by index and read the size again on each pass, because entering or leaving the
// stage can run code that changes the lists and would invalidate iterators.
void GComponent::HandleStageChanged() {
    const bool shown = onStage();
    // Children follow first, so a transition that starts here finds its targets on the stage too.
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->SetOnStage(shown);
    for (std::size_t i = 0; i < transitions_.size(); ++i) {
        // The copy keeps the transition alive even if playing or stopping it takes it off the
        // list.
        auto t = transitions_[i];
        if (!t->autoPlay()) continue;
        if (shown) {
            t->Play(t->autoPlayTimes(), t->autoPlayDelay());
        } else {
            t->Stop(false, false);
        }
    }
}

}  // namespace tovrane::ui
