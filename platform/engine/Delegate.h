#pragma once
// The one listener type of the code: every dispatcher, timer, tick list and toolkit event holds
// these. It sits at the bottom so the toolkit and the framework share it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tovrane::engine {

// The identity of a receiver object: its most-derived address for polymorphic classes, so a
// pointer to a base and a pointer to the whole object name the same receiver.
class ReceiverId {
public:
    constexpr ReceiverId() noexcept = default;
    template <typename T>
    ReceiverId(const T* object) noexcept : address_(Normalise(object)) {}  // NOLINT: implicit by design

    const void* address() const noexcept { return address_; }
    explicit operator bool() const noexcept { return address_ != nullptr; }
    friend bool operator==(ReceiverId, ReceiverId) noexcept = default;

    template <typename T>
    static const void* Normalise(const T* object) noexcept {
        if (object == nullptr) return nullptr;
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }

private:
    const void* address_ = nullptr;
};

namespace detail {
// A lambda's own heap copy with its count of delegates: one pointer in the delegate instead of a
// shared_ptr's two keeps every listener list packed.
struct LambdaBox {
    std::atomic<long> refs{1};
    void (*destroy)(LambdaBox*) noexcept = nullptr;
};
template <typename F>
struct TypedLambdaBox final : LambdaBox {
    template <typename G>
    explicit TypedLambdaBox(G&& g) : callable(std::forward<G>(g)) {
        destroy = [](LambdaBox* box) noexcept { delete static_cast<TypedLambdaBox*>(box); };
    }
    F callable;
};
}  // namespace detail

template <typename Signature>
class Delegate;

// A listener as a small value: (receiver, stub). Two delegates are equal when they call the same
// function on the same receiver object, whatever pointer type bound it: the stub is made for the
// class that declares the method, and the receiver is compared by its most-derived address. A
// lambda owns its callable (shared by copies) and is equal only to copies of that same delegate.
// A bound receiver is not owned: whoever registers it removes it before it dies.
template <typename R, typename... Args>
class Delegate<R(Args...)> {
public:
    using Stub = R (*)(void*, Args...);

    Delegate() noexcept = default;
    Delegate(const Delegate& other) noexcept
        : receiver_(other.receiver_), stub_(other.stub_), identity_(other.identity_), box_(other.box_) {
        if (box_ != nullptr) box_->refs.fetch_add(1, std::memory_order_relaxed);
    }
    Delegate(Delegate&& other) noexcept
        : receiver_(other.receiver_), stub_(other.stub_), identity_(other.identity_), box_(other.box_) {
        other.box_ = nullptr;
    }
    Delegate& operator=(const Delegate& other) noexcept {
        if (this != &other) {
            Delegate copy(other);
            Swap(copy);
        }
        return *this;
    }
    Delegate& operator=(Delegate&& other) noexcept {
        if (this != &other) {
            Delegate taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }
    ~Delegate() { Release(); }

    // Delegate<void(int)>::Bind<&Player::OnHit>(this). A method of a void delegate may also take
    // no arguments (toolkit events whose context the listener does not need).
    template <auto Method, typename Class>
    static Delegate Bind(Class* receiver) noexcept {
        using Owner = typename MemberOwner<decltype(Method)>::type;
        static_assert(std::is_invocable_r_v<R, decltype(Method), Class*, Args...> ||
                          (std::is_void_v<R> && std::is_invocable_v<decltype(Method), Class*>),
                      "Bind<&Class::Method>(obj): the method does not fit the delegate's signature");
        static_assert(std::is_base_of_v<Owner, std::remove_const_t<Class>>,
                      "Bind<&Class::Method>(obj): obj is not of the method's class");
        // Always seen as the declaring class, so binding through a base or a derived pointer
        // gives the same stub and the same stored address.
        const Owner* asOwner = receiver;
        return Delegate(const_cast<Owner*>(asOwner), &MemberStub<Method, Owner>, nullptr,
                        ReceiverId::Normalise(asOwner));
    }

    // Delegate<void(int)>::Bind<&OnHit>()
    template <auto Function>
    static Delegate Bind() noexcept {
        static_assert(std::is_invocable_r_v<R, decltype(Function), Args...> ||
                          (std::is_void_v<R> && std::is_invocable_v<decltype(Function)>),
                      "Bind<&function>(): the function does not fit the delegate's signature");
        return Delegate(nullptr, &FreeStub<Function>, nullptr, nullptr);
    }

    // The callable lives as long as any copy of the delegate, wherever the copies are held.
    template <typename Callable>
    static Delegate FromLambda(Callable&& callable) {
        using Stored = std::decay_t<Callable>;
        static_assert(std::is_invocable_r_v<R, Stored&, Args...>,
                      "FromLambda: the callable does not fit the delegate's signature");
        auto* box = new detail::TypedLambdaBox<Stored>(std::forward<Callable>(callable));
        void* receiver = &box->callable;
        return Delegate(receiver, &LambdaStub<Stored>, box, receiver);
    }

    // Calling an empty delegate is a programming error, reported like std::function does.
    R operator()(Args... args) const {
        if (stub_ == nullptr) {
            throw std::bad_function_call();
        }
        return stub_(receiver_, std::forward<Args>(args)...);
    }

    explicit operator bool() const noexcept { return stub_ != nullptr; }

    // The bound object as its most-derived address (null for free functions); for a lambda, its
    // own heap copy.
    const void* Receiver() const noexcept { return identity_; }
    // True when this delegate calls into that object.
    bool IsBoundTo(ReceiverId receiver) const noexcept {
        return receiver && identity_ == receiver.address() && box_ == nullptr;
    }

    Stub GetStub() const noexcept { return stub_; }

    friend bool operator==(const Delegate& a, const Delegate& b) noexcept {
        return a.identity_ == b.identity_ && a.stub_ == b.stub_;
    }
    friend bool operator!=(const Delegate& a, const Delegate& b) noexcept { return !(a == b); }

private:
    template <typename M>
    struct MemberOwner;
    template <typename M, typename C>
    struct MemberOwner<M C::*> {
        using type = C;
    };

    Delegate(void* receiver, Stub stub, detail::LambdaBox* box, const void* identity) noexcept
        : receiver_(receiver), stub_(stub), identity_(identity), box_(box) {}

    void Swap(Delegate& other) noexcept {
        std::swap(receiver_, other.receiver_);
        std::swap(stub_, other.stub_);
        std::swap(identity_, other.identity_);
        std::swap(box_, other.box_);
    }
    void Release() noexcept {
        if (box_ != nullptr && box_->refs.fetch_sub(1, std::memory_order_acq_rel) == 1) box_->destroy(box_);
        box_ = nullptr;
    }

    template <auto Method, typename Owner>
    static R MemberStub(void* receiver, Args... args) {
        auto* self = static_cast<Owner*>(receiver);
        if constexpr (std::is_invocable_r_v<R, decltype(Method), Owner*, Args...>) {
            if constexpr (std::is_void_v<R>) {
                std::invoke(Method, self, std::forward<Args>(args)...);
            } else {
                return std::invoke(Method, self, std::forward<Args>(args)...);
            }
        } else {
            std::invoke(Method, self);
        }
    }

    template <auto Function>
    static R FreeStub(void*, Args... args) {
        if constexpr (std::is_invocable_r_v<R, decltype(Function), Args...>) {
            if constexpr (std::is_void_v<R>) {
                std::invoke(Function, std::forward<Args>(args)...);
            } else {
                return std::invoke(Function, std::forward<Args>(args)...);
            }
        } else {
            std::invoke(Function);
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
    const void* identity_ = nullptr;
    // Only lambdas own something; bound methods and functions leave this empty so
    // copying them stays free of reference counting.
    detail::LambdaBox* box_ = nullptr;
};

}  // namespace tovrane::engine

namespace tovrane {
using engine::Delegate;
using engine::ReceiverId;
}  // namespace tovrane

template <typename R, typename... Args>
struct std::hash<tovrane::engine::Delegate<R(Args...)>> {
    std::size_t operator()(const tovrane::engine::Delegate<R(Args...)>& d) const noexcept {
        auto receiver = reinterpret_cast<std::uintptr_t>(d.Receiver());
        auto stub = reinterpret_cast<std::uintptr_t>(d.GetStub());
        return std::hash<std::uintptr_t>{}(receiver) ^
               (std::hash<std::uintptr_t>{}(stub)*0x9E3779B97F4A7C15ull);
    }
};
