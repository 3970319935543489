#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tovrane {

template <typename Signature>
class Delegate;

// A listener as a small value: (receiver, stub). Two delegates are equal when they
// call the same function on the same receiver, so a listener can be removed by
// binding it again. A lambda has no name to compare by; it owns a heap copy of
// itself and is equal only to copies of that same delegate.
// A bound receiver is not owned: whoever registers it removes it before it dies.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    using Stub = R (*)(void*, Args...);

    Delegate() noexcept = default;

    // Delegate<void(int)>::Bind<&Player::OnHit>(this)
    template <auto Method, typename Class>
    static Delegate Bind(Class* receiver) noexcept {
        static_assert(std::is_invocable_r_v<R, decltype(Method), Class*, Args...>,
                      "Bind<&Class::Method>(obj): the method does not fit the delegate's signature");
        using Bare = std::remove_const_t<Class>;
        return Delegate(const_cast<Bare*>(receiver), &MemberStub<Method, Class>, nullptr);
    }

    // Delegate<void(int)>::Bind<&OnHit>()
    template <auto Function>
    static Delegate Bind() noexcept {
        static_assert(std::is_invocable_r_v<R, decltype(Function), Args...>,
                      "Bind<&function>(): the function does not fit the delegate's signature");
        return Delegate(nullptr, &FreeStub<Function>, nullptr);
    }

    template <typename Callable>
    static Delegate FromLambda(Callable&& callable) {
        using Stored = std::decay_t<Callable>;
        static_assert(std::is_invocable_r_v<R, Stored&, Args...>,
                      "FromLambda: the callable does not fit the delegate's signature");
        auto held = std::make_shared<Stored>(std::forward<Callable>(callable));
        void* receiver = held.get();
        return Delegate(receiver, &LambdaStub<Stored>, std::move(held));
    }

    // Calling an empty delegate is a programming error, reported like std::function does.
    R operator()(Args... args) const {
        if (stub_ == nullptr) {
            throw std::bad_function_call();
        }
        return stub_(receiver_, std::forward<Args>(args)...);
    }

    explicit operator bool() const noexcept { return stub_ != nullptr; }

    // The bound object (null for free functions); for a lambda, its own heap copy.
    const void* Receiver() const noexcept { return receiver_; }

    Stub GetStub() const noexcept { return stub_; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.receiver_ == b.receiver_ && a.stub_ == b.stub_;
    }
    friend bool operator!=(const Delegate& a, const Delegate& b) noexcept { return !(a == b); }

private:
    Delegate(void* receiver, Stub stub, std::shared_ptr<void> held) noexcept
        : receiver_(receiver), stub_(stub), held_(std::move(held)) {}

    template <auto Method, typename Class>
    static R MemberStub(void* receiver, Args... args) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(Method, static_cast<Class*>(receiver), std::forward<Args>(args)...);
        } else {
            return std::invoke(Method, static_cast<Class*>(receiver), std::forward<Args>(args)...);
        }
    }

    template <auto Function>
    static R FreeStub(void*, Args... args) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(Function, std::forward<Args>(args)...);
        } else {
            return std::invoke(Function, std::forward<Args>(args)...);
        }
    }

    template <typename Stored>
    static R LambdaStub(void* receiver, Args... args) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(*static_cast<Stored*>(receiver), std::forward<Args>(args)...);
        } else {
            return std::invoke(*static_cast<Stored*>(receiver), std::forward<Args>(args)...);
        }
    }

    void* receiver_ = nullptr;
    Stub stub_ = nullptr;
    // Only lambdas own something; bound methods and functions leave this empty so
    // copying them stays free of reference counting.
    std::shared_ptr<void> held_;
};

}  // namespace tovrane

template <typename R, typename... Args>
struct std::hash<tovrane::Delegate<R(Args...)>> {
    std::size_t operator()(const tovrane::Delegate<R(Args...)>& d) const noexcept {
        auto receiver = reinterpret_cast<std::uintptr_t>(d.Receiver());
        auto stub = reinterpret_cast<std::uintptr_t>(d.GetStub());
        return std::hash<std::uintptr_t>{}(receiver) ^
               (std::hash<std::uintptr_t>{}(stub)*0x9E3779B97F4A7C15ull);
    }
};
