/*
 * Passes component calls on to the owning object or to the current engine, which holds the frame
 * lists and routines. Without an engine, StartCoroutine returns an empty handle and the stop calls
 * do nothing.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace tovrane::engine {

Component::Component(const Component& other)
    : Object(other), makeFresh_(other.makeFresh_), enabled_(other.enabled_), noHook_(other.noHook_) {}

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag changes; Refresh would ignore the component anyway, as it wants
    // awake_ set.
    if (awake_)
        if (auto* e = Engine::Current()) e->Refresh(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && IsAlive();
}

// The first call sets this list's bit in noHook_, which Register checks, so enabling the component
// again does not bring it back.
void Component::Update() {
    if (auto* e = Engine::Current()) e->DropHook(this, Engine::kUpdate);
}

void Component::LateUpdate() {
    if (auto* e = Engine::Current()) e->DropHook(this, Engine::kLate);
}

void Component::FixedUpdate() {
    if (auto* e = Engine::Current()) e->DropHook(this, Engine::kFixed);
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    auto* e = Engine::Current();
    if (!e) return {};
    return e->StartRoutine(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (!handle) return;
    // The owner must match too, so a handle from another component stops nothing.
    if (auto* e = Engine::Current()) e->StopRoutine(this, handle.id);
}

void Component::StopAllCoroutines() {
    if (auto* e = Engine::Current()) e->StopRoutines(this);
}

}  // namespace tovrane::engine
