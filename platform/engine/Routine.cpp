/*
 * Connects coroutines to the state the frame loop keeps for them. Awaiting a wait object records
 * its kind and its deadline, predicate or operation in the shared RoutineState, then suspends.
 * Awaiting another routine passes that state down and starts it, and its end hands control back to
 * the parent. Throughout, current names the innermost frame, the one to resume next.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/Engine.h"
#include "platform/engine/RoutineState.h"

namespace tovrane::engine {

namespace {
// Records the wait on the routine's shared state; a routine run outside the engine simply stays put.
detail::RoutineState* Begin(Routine::CoHandle h, detail::WaitKind kind) {
    detail::RoutineState* s = h.promise().state;
    if (!s) return nullptr;
    s->wait = kind;
    s->current = h;
    if (auto* e = Engine::Current()) s->waitFrame = e->time().frameCount;
    return s;
}

double Now(bool real) {
    auto* e = Engine::Current();
    if (!e) return 0;
    return real ? e->time().realtime : e->time().time;
}
}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // The old frame is destroyed before the new handle is taken; without the self-assignment
        // check this would destroy the very frame being kept.
        if (h_) h_.destroy();
        h_ = o.h_;
        o.h_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(CoHandle h) noexcept {
    auto parent = h.promise().parent;
    // An outermost routine has no parent, so control returns to whoever resumed it. The frame
    // stays suspended, not destroyed, until its Routine goes.
    if (!parent) return std::noop_coroutine();
    if (auto* s = h.promise().state) s->current = parent;
    return parent;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(CoHandle parent) noexcept {
    child.promise().parent = parent;
    // Waits inside the child now land in the same RoutineState as the parent's.
    child.promise().state = parent.promise().state;
    if (auto* s = parent.promise().state) s->current = child;
    // Returning the handle makes the child run at once, without a nested resume call.
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    // Moves an exception up one level per co_await. The null check matters because await_ready
    // lets an empty routine through to here.
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void NextFrame::await_suspend(Routine::CoHandle h) const { Begin(h, detail::WaitKind::NextFrame); }

void WaitForSeconds::await_suspend(Routine::CoHandle h) const {
    // Uses the engine's time, not its realtime: a wait of 0.5 begun at 10.0 gets the deadline
    // 10.5.
    if (auto* s = Begin(h, detail::WaitKind::Seconds)) s->deadline = Now(false) + seconds;
}

void WaitForSecondsRealtime::await_suspend(Routine::CoHandle h) const {
    if (auto* s = Begin(h, detail::WaitKind::Realtime)) s->deadline = Now(true) + seconds;
}

void WaitForEndOfFrame::await_suspend(Routine::CoHandle h) const { Begin(h, detail::WaitKind::EndOfFrame); }

void WaitForFixedUpdate::await_suspend(Routine::CoHandle h) const { Begin(h, detail::WaitKind::Fixed); }

void WaitUntil::await_suspend(Routine::CoHandle h) const {
    // Copied, not moved, so the same wait object can be awaited again.
    if (auto* s = Begin(h, detail::WaitKind::Until)) s->predicate = predicate;
}

void WaitWhile::await_suspend(Routine::CoHandle h) const {
    if (auto* s = Begin(h, detail::WaitKind::While)) s->predicate = predicate;
}

void WaitForOperation::await_suspend(Routine::CoHandle h) const {
    if (auto* s = Begin(h, detail::WaitKind::Operation)) s->operation = operation;
}

}  // namespace tovrane::engine
