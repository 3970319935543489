#include "platform/ui/StageTouches.h"

#include <utility>

#include "platform/engine/ResetRegistry.h"
#include "platform/ui/GComponent.h"

namespace tovrane::ui {

StageTouches& StageTouches::Instance() {
    static StageTouches stage;
    static const engine::RegisterReset reset("ui::StageTouches", [] { Reset(); });
    return stage;
}

void StageTouches::Reset() {
    StageTouches& stage = Instance();
    stage.captures_.clear();
    stage.dropTargets_.clear();
    stage.drag_ = Drag{};
}

void StageTouches::AddTouchMonitor(int touchId, const GObjectPtr& target, LostCallback onLost) {
    if (!target) return;
    Capture previous = std::exchange(captures_[touchId], Capture{target, std::move(onLost)});
    auto earlier = previous.target.lock();
    // Told after the new holder is in place, so the earlier one cannot take it back by accident.
    if (earlier && earlier != target && previous.onLost) previous.onLost();
}

void StageTouches::RemoveTouchMonitor(const GObject* target) {
    std::erase_if(captures_, [target](const auto& entry) {
        auto held = entry.second.target.lock();
        return !held || held.get() == target;
    });
}

bool StageTouches::IsCapturing(int touchId, const GObject* target) const {
    auto it = captures_.find(touchId);
    return it != captures_.end() && target != nullptr && it->second.target.lock().get() == target;
}

GObjectPtr StageTouches::touchMonitor(int touchId) const {
    auto it = captures_.find(touchId);
    return it == captures_.end() ? nullptr : it->second.target.lock();
}

void StageTouches::StartDrag(const GObjectPtr& source, std::any sourceData, int touchId) {
    drag_ = Drag{true, source, std::move(sourceData), touchId};
}

void StageTouches::CancelDrag() { drag_ = Drag{}; }

void StageTouches::SetDropTarget(const GObjectPtr& target, DropCallback onDrop) {
    if (!target) return;
    std::erase_if(dropTargets_, [](const auto& entry) { return entry.second.target.expired(); });
    if (onDrop) {
        dropTargets_[target.get()] = DropTarget{target, std::move(onDrop)};
    } else {
        dropTargets_.erase(target.get());
    }
}

void StageTouches::EndTouch(int touchId, GObject* pressed, GObject* released, Vector2 rootPoint) {
    // The monitor hears the end once: through the pressed chain, or here.
    if (auto it = captures_.find(touchId); it != captures_.end()) {
        GObjectPtr monitor = it->second.target.lock();
        captures_.erase(it);
        bool heard = false;
        for (GObject* o = pressed; o != nullptr && monitor; o = o->parent()) heard = heard || o == monitor.get();
        if (monitor && !monitor->isDisposed() && !heard) {
            EventContext context;
            context.sender = monitor.get();
            context.target = monitor.get();
            context.position = rootPoint;
            context.touchId = touchId;
            monitor->onTouchEnd.Call(context);
        }
    }
    if (!drag_.active || drag_.touchId != touchId) return;
    Drag drag = std::exchange(drag_, Drag{});
    for (GObject* o = released; o != nullptr; o = o->parent()) {
        auto it = dropTargets_.find(o);
        if (it == dropTargets_.end()) continue;
        auto target = it->second.target.lock();
        if (!target || target->isDisposed()) continue;
        const DropCallback onDrop = it->second.onDrop;
        onDrop(*target, drag.data);
        return;
    }
}

}  // namespace tovrane::ui
