/*
 * Runs the single root of the UI: it scales the tree to the screen, keeps a dimming layer below
 * the topmost modal window, and turns raw touches into events. A press is hit-tested and
 * remembered by touch id; later moves and the release go to that remembered object, wherever the
 * finger is. Dispatch carries each event from its object up through the parents. Pressed and
 * clicked objects are held weakly, so the root never keeps a removed object alive. Update must be
 * called each frame, as it drives both the double-click clock and the ticker.
 */
#include "platform/ui/GRoot.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ResetRegistry.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/StageTouches.h"
#include "platform/ui/UILog.h"
#include "platform/ui/UITicker.h"
#include "platform/ui/Window.h"

namespace tovrane::ui {

namespace {
std::shared_ptr<GRoot>& InstanceSlot() {
    static std::shared_ptr<GRoot> root;
    return root;
}
}  // namespace

GRoot::GRoot() {
    SetName("GRoot");
    SetOnStage(true);
    // This already calls HandleSizeChanged, which is why that method checks whether the modal
    // layer exists.
    SetSize(screen_.x, screen_.y);
    modalLayer_ = std::make_shared<GGraph>();
    modalLayer_->SetName("ModalLayer");
    modalLayer_->DrawRect(screen_.x, screen_.y, 0.0f, Color{0, 0, 0, 1}, Color{0.0f, 0.0f, 0.0f, 0.4f});
}

std::shared_ptr<GRoot> GRoot::Instance() {
    auto& slot = InstanceSlot();
    if (!slot) {
        slot = std::make_shared<GRoot>();
        // A function-local static, so the reset is registered once even when Instance() later
        // makes another root.
        static const engine::RegisterReset reset("GRoot", [] {
            ResetInstance();
            UITicker::Instance().Clear();
        });
    }
    return slot;
}

void GRoot::ResetInstance() {
    // The slot is emptied before the old root is disposed, so code that calls Instance() during
    // disposal doesn't get the dying root.
    auto old = std::move(InstanceSlot());
    InstanceSlot().reset();
    if (old) old->Dispose();
}

void GRoot::SetScreenSize(float width, float height) {
    screen_ = {width, height};
    ApplyScale();
}

void GRoot::SetContentScaleFactor(int designWidth, int designHeight, ScreenMatchMode mode) {
    if (designWidth <= 0 || designHeight <= 0) {
        LogError("[GRoot]", "SetContentScaleFactor: design resolution " + std::to_string(designWidth) + "x" +
                                std::to_string(designHeight) + " is not positive; scale left at " +
                                std::to_string(contentScale_));
        return;
    }
    design_ = {static_cast<float>(designWidth), static_cast<float>(designHeight)};
    matchMode_ = mode;
    designSet_ = true;
    ApplyScale();
}

void GRoot::ApplyScale() {
    float factor = 1.0f;
    // Without a design resolution or with an empty screen the factor stays 1, which also keeps the
    // divisions below away from zero.
    if (designSet_ && screen_.x > 0.0f && screen_.y > 0.0f) {
        const float byWidth = screen_.x / design_.x;
        const float byHeight = screen_.y / design_.y;
        switch (matchMode_) {
            case ScreenMatchMode::MatchWidthOrHeight:
                // A 1080x2400 screen with a 720x1280 design gives 1.5 by width and 1.875 by
                // height. The smaller one wins, so the root becomes 720x1600 and the whole design
                // fits.
                factor = std::min(byWidth, byHeight);
                break;
            case ScreenMatchMode::MatchWidth:
                factor = byWidth;
                break;
            case ScreenMatchMode::MatchHeight:
                factor = byHeight;
                break;
        }
    }
    contentScale_ = factor;
    SetScale(factor, factor);
    SetSize(screen_.x / factor, screen_.y / factor);
}

void GRoot::HandleSizeChanged() {
    if (modalLayer_) modalLayer_->SetSize(width(), height());
}

void GRoot::ShowWindow(const std::shared_ptr<Window>& window) {
    if (!window || window->isDisposed()) return;
    if (window->parent() == this) {
        // A window that is already shown is only moved towards the top, not added again.
        SetChildIndex(window.get(), numChildren());
    } else {
        AddChild(window);
    }
    AdjustModalLayer();
}

void GRoot::HideWindow(Window* window) {
    if (window == nullptr || window->parent() != this) return;
    // The parent may be the last owner, so this reference keeps the window alive until the layer
    // has been adjusted.
    auto keep = window->weak_from_this().lock();
    RemoveChild(window);
    AdjustModalLayer();
}

void GRoot::BringToFront(Window* window) {
    if (window == nullptr || window->parent() != this) return;
    SetChildIndex(window, numChildren());
    AdjustModalLayer();
}

bool GRoot::hasModalWindow() const { return modalLayer_ && modalLayer_->parent() == this; }

void GRoot::SetModalLayerColor(Color color) { modalLayer_->SetColor(color); }

void GRoot::AdjustModalLayer() {
    if (isDisposed()) return;
    // Taken out before the search so that it doesn't shift the indices used below; if no modal
    // window is found, it simply stays out.
    if (modalLayer_->parent() == this) RemoveChild(modalLayer_.get());
    // Searches from the topmost child down, so with several modal windows the layer goes under the
    // highest and also covers the other ones.
    for (int i = numChildren() - 1; i >= 0; --i) {
        auto* window = dynamic_cast<Window*>(children()[i].get());
        if (window == nullptr || !window->modal()) continue;
        // The layer shares the window's order so it can sit right below it.
        modalLayer_->SetSortingOrder(window->sortingOrder());
        modalLayer_->SetXY(0.0f, 0.0f);
        modalLayer_->SetSize(width(), height());
        // Inserting at the window's own index pushes the window up by one and leaves the layer
        // directly beneath it.
        AddChildAt(modalLayer_, i);
        return;
    }
}

// The root has no parent, so screen pixels act as its parent space and HitTest undoes the content
// scale itself.
GObject* GRoot::HitTestScreen(Vector2 screen) { return HitTest(screen); }

void GRoot::TouchBegin(Vector2 screen, int touchId) {
    GObject* target = HitTestScreen(screen);
    lastTarget_ = target != nullptr ? target->weak_from_this() : std::weak_ptr<GObject>();
    if (target == nullptr) {
        // A press on nothing also forgets an older press with the same id, so its moves and
        // release reach no object.
        pressed_.erase(touchId);
        return;
    }
    pressed_[touchId] = target->weak_from_this();
    Dispatch(Phase::Begin, target, ParentToLocal(screen), touchId);
}

void GRoot::TouchMove(Vector2 screen, int touchId) {
    auto it = pressed_.find(touchId);
    if (it == pressed_.end()) return;
    auto target = it->second.lock();
    if (target && !target->isDisposed()) Dispatch(Phase::Move, target.get(), ParentToLocal(screen), touchId);
}

void GRoot::TouchEnd(Vector2 screen, int touchId) {
    // Captures and drags of the touch end after everything else its release does.
    struct EndOnStage {
        GRoot& root;
        Vector2 screen;
        int touchId;
        GObjectPtr pressed;
        // Being a destructor, this runs on each return path of TouchEnd, after the End and Click
        // events have been dispatched.
        ~EndOnStage() {
            if (root.isDisposed()) return;
            StageTouches::Instance().EndTouch(touchId, pressed.get(), root.HitTestScreen(screen), root.ParentToLocal(screen));
        }
    };
    const auto pressedNow = pressed_.find(touchId);
    // The pressed object is locked here, before its entry is erased below, so the destructor can
    // still pass it on.
    const EndOnStage endOnStage{*this, screen, touchId,
                                pressedNow != pressed_.end() ? pressedNow->second.lock() : nullptr};
    auto it = pressed_.find(touchId);
    if (it == pressed_.end()) return;
    auto pressed = it->second.lock();
    // Erased before any listener runs, so a listener that starts a new press with this id doesn't
    // lose it.
    pressed_.erase(it);
    if (!pressed || pressed->isDisposed()) return;
    const Vector2 point = ParentToLocal(screen);
    Dispatch(Phase::End, pressed.get(), point, touchId);
    // A listener of the End event may have disposed the object, and then no click follows.
    if (pressed->isDisposed()) return;
    // A touch that dragged a scrolling content was a scroll, not a click.
    for (GObject* o = pressed.get(); o != nullptr; o = o->parent()) {
        auto* container = dynamic_cast<GComponent*>(o);
        if (container != nullptr && container->scrollPane() != nullptr && container->scrollPane()->isDragged())
            return;
    }
    GObject* released = HitTestScreen(screen);
    // The click belongs to the nearest object that holds both ends of the gesture.
    for (GObject* o = pressed.get(); o != nullptr; o = o->parent()) {
        auto* container = dynamic_cast<GComponent*>(o);
        // Pressing one label of a button and releasing on another clicks the button, since it is
        // the first object up the chain that contains both.
        if (o == released || (container != nullptr && container->IsAncestorOf(released))) {
            auto last = lastClick_.lock();
            // Clicks on one object at 1.0, 1.3 and 1.5 seconds count as single, double, single:
            // the second clears lastClick_, so the third has no partner.
            const bool twice = last.get() == o && clock_ - lastClickTime_ <= kDoubleClickTime;
            // A third click starts a new pair rather than making a second double click.
            lastClick_ = twice ? std::weak_ptr<GObject>() : o->weak_from_this();
            lastClickTime_ = clock_;
            Dispatch(Phase::Click, o, point, touchId, twice);
            return;
        }
    }
}

void GRoot::Dispatch(Phase phase, GObject* from, Vector2 rootPoint, int touchId, bool doubleClick) {
    // Listeners may dispose anything, the chain included; hold it until the walk is over.
    std::vector<GObjectPtr> chain;
    for (GObject* o = from; o != nullptr; o = o->parent()) {
        if (auto owned = o->weak_from_this().lock()) chain.push_back(std::move(owned));
    }
    EventContext context;
    context.target = from;
    context.position = rootPoint;
    context.touchId = touchId;
    context.isDoubleClick = doubleClick;
    for (const auto& object : chain) {
        // An earlier listener in this walk may have disposed this object; its parents still get
        // the event.
        if (object->isDisposed()) continue;
        const InputRouting routing = object->inputRouting();
        // A parent set to Ignore is passed over without ending the walk, while the object the
        // event started from is always called.
        if (routing != InputRouting::Ignore || object.get() == from) {
            context.sender = object.get();
            switch (phase) {
                case Phase::Begin:
                    object->HandleTouchBegin(context);
                    object->onTouchBegin.Call(context);
                    break;
                case Phase::Move:
                    object->HandleTouchMove(context);
                    object->onTouchMove.Call(context);
                    break;
                case Phase::End:
                    object->HandleTouchEnd(context);
                    object->onTouchEnd.Call(context);
                    break;
                case Phase::Click:
                    object->HandleClick(context);
                    object->onClick.Call(context);
                    break;
            }
        }
        // Checked after the object's own handler and listeners, so Stop keeps the event from the
        // parents only.
        if (context.isPropagationStopped() || routing == InputRouting::Stop) break;
    }
}

void GRoot::Update(float dt) {
    // The clock moves first, so callbacks run by the ticker already see this frame's time.
    clock_ += dt;
    UITicker::Instance().Advance(dt);
}

}  // namespace tovrane::ui
