#pragma once
// Frame-stepped routines: coroutines that pause on a wait and are resumed by the frame loop.
//   Routine Blink() { while (true) { co_await WaitForSeconds{0.5f}; Toggle(); } }
//   StartCoroutine(Blink());
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

#include "platform/engine/AsyncOperation.h"

namespace tovrane::engine {

namespace detail {
struct RoutineState;
}

// Names one started routine; empty when the start was refused.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type;
    using CoHandle = std::coroutine_handle<promise_type>;

    struct promise_type {
        detail::RoutineState* state = nullptr;
        CoHandle parent;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(CoHandle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(CoHandle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(h_); }

    // Nested: the inner routine runs at once up to its first wait; the outer one goes on when it ends.
    struct NestedAwaiter {
        CoHandle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(CoHandle parent) noexcept;
        void await_resume();
    };
    NestedAwaiter operator co_await() && { return {h_}; }

private:
    friend class Engine;
    explicit Routine(CoHandle h) : h_(h) {}
    CoHandle h_;
};

// Every wait resumes no earlier than the next frame, except end-of-frame (this frame) and fixed step
// (the next fixed step). All of them can be shared and reused.
struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};
struct NextFrame : WaitBase {
    void await_suspend(Routine::CoHandle h) const;
};
struct WaitForSeconds : WaitBase {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::CoHandle h) const;
};
struct WaitForSecondsRealtime : WaitBase {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    void await_suspend(Routine::CoHandle h) const;
};
struct WaitForEndOfFrame : WaitBase {
    void await_suspend(Routine::CoHandle h) const;
};
struct WaitForFixedUpdate : WaitBase {
    void await_suspend(Routine::CoHandle h) const;
};
// Checked once a frame in the routine phase, starting the frame after the wait begins.
struct WaitUntil : WaitBase {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::CoHandle h) const;
};
struct WaitWhile : WaitBase {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
    void await_suspend(Routine::CoHandle h) const;
};
struct WaitForOperation : WaitBase {
    explicit WaitForOperation(std::shared_ptr<AsyncOperation> op) : operation(std::move(op)) {}
    std::shared_ptr<AsyncOperation> operation;
    void await_suspend(Routine::CoHandle h) const;
};

// co_await someOperation;  (a null or finished operation still waits one frame)
template <class T>
    requires std::derived_from<T, AsyncOperation>
WaitForOperation operator co_await(std::shared_ptr<T> op) {
    return WaitForOperation(std::move(op));
}

}  // namespace tovrane::engine
