#pragma once
// Listeners of toolkit events. A listener is a small value, (function, receiver), that compares equal
// by both, so code can remove "the same method on the same object" without keeping a handle. Lambdas and
// other callables go through AddFunction, which hands back a token to remove them with.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

namespace tovrane::ui {

template <class Signature>
class Callback;

template <class... Args>
class Callback<void(Args...)> {
public:
    using Stub = void (*)(void*, Args...);

    Callback() = default;
    // For adapters: any (receiver, stub) pair whose stub calls into the receiver.
    Callback(void* receiver, Stub stub) : receiver_(receiver), stub_(stub) {}

    // Bind<&Class::Method>(object). The method takes the event's arguments or none.
    template <auto Method, class C>
    static Callback Bind(C* receiver) {
        return Callback(const_cast<void*>(static_cast<const void*>(receiver)), &MethodStub<Method, C>);
    }
    // Bind<&FreeFunction>(). The function takes the event's arguments or none.
    template <auto Function>
    static Callback Bind() {
        return Callback(nullptr, &FunctionStub<Function>);
    }

    void operator()(Args... args) const { stub_(receiver_, std::forward<Args>(args)...); }
    explicit operator bool() const { return stub_ != nullptr; }
    void* receiver() const { return receiver_; }

    friend bool operator==(const Callback&, const Callback&) = default;

private:
    template <auto Method, class C>
    static void MethodStub(void* receiver, Args... args) {
        auto* self = static_cast<C*>(receiver);
        if constexpr (std::is_invocable_v<decltype(Method), C*, Args...>) {
            std::invoke(Method, self, std::forward<Args>(args)...);
        } else {
            std::invoke(Method, self);
        }
    }
    template <auto Function>
    static void FunctionStub(void*, Args... args) {
        if constexpr (std::is_invocable_v<decltype(Function), Args...>) {
            std::invoke(Function, std::forward<Args>(args)...);
        } else {
            std::invoke(Function);
        }
    }

    void* receiver_ = nullptr;
    Stub stub_ = nullptr;
};

namespace detail {
void ReportListenerFailure(std::string_view what);
}

// One event with its listeners. Duplicates are allowed, as with a multicast delegate: Remove takes away
// the most recently added equal listener. The owner of the event calls it.
template <class... Args>
class Event {
public:
    using CallbackType = Callback<void(Args...)>;
    using Function = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    // Listeners belong to the object that owns the event, never to a copy of it.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(CallbackType callback) {
        if (callback) Entries().push_back(Entry{callback, {}, 0, false});
    }
    bool Remove(CallbackType callback) {
        if (!entries_) return false;
        for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
            if (!it->removed && it->token == 0 && it->callback == callback) {
                Drop(*it);
                return true;
            }
        }
        return false;
    }
    bool Has(CallbackType callback) const {
        if (!entries_) return false;
        for (const auto& e : *entries_) {
            if (!e.removed && e.token == 0 && e.callback == callback) return true;
        }
        return false;
    }
    // The only listener afterwards.
    void Set(CallbackType callback) {
        Clear();
        Add(callback);
    }

    Token AddFunction(Function function) {
        if (!function) return 0;
        const Token token = ++lastToken_;
        Entries().push_back(Entry{{}, std::move(function), token, false});
        return token;
    }
    bool RemoveFunction(Token token) {
        if (token == 0 || !entries_) return false;
        for (auto& e : *entries_) {
            if (!e.removed && e.token == token) {
                Drop(e);
                return true;
            }
        }
        return false;
    }

    void Clear() {
        if (!entries_) return;
        for (auto& e : *entries_) e.removed = true;
        dirty_ = !entries_->empty();
        if (depth_ == 0) Compact();
    }
    bool IsEmpty() const { return Count() == 0; }
    std::size_t Count() const {
        std::size_t n = 0;
        if (!entries_) return n;
        for (const auto& e : *entries_) n += e.removed ? 0 : 1;
        return n;
    }

    void Call(Args... args) {
        // A listener added during the call waits for the next one, so the walk stops at the entries it
        // saw at the start. Entries live in a deque, which keeps them in place while others are appended,
        // and removals only mark them until the outermost call ends.
        if (!entries_) return;
        auto& entries = *entries_;
        const std::size_t end = entries.size();
        ++depth_;
        for (std::size_t i = 0; i < end && i < entries.size(); ++i) {
            Entry& e = entries[i];
            if (e.removed) continue;
            try {
                if (e.token != 0) {
                    e.function(args...);
                } else {
                    e.callback(args...);
                }
            } catch (const std::exception& ex) {
                detail::ReportListenerFailure(ex.what());
            } catch (...) {
                detail::ReportListenerFailure("unknown exception");
            }
        }
        if (--depth_ == 0 && dirty_) Compact();
    }

private:
    struct Entry {
        CallbackType callback;
        Function function;
        Token token;
        bool removed;
    };

    // Callers return right after dropping, so compacting here cannot pull an entry from under a walk.
    void Drop(Entry& e) {
        e.removed = true;
        dirty_ = true;
        if (depth_ == 0) Compact();
    }
    void Compact() {
        std::erase_if(*entries_, [](const Entry& e) { return e.removed; });
        dirty_ = false;
    }
    std::deque<Entry>& Entries() {
        if (!entries_) entries_ = std::make_unique<std::deque<Entry>>();
        return *entries_;
    }

    // Made on first use: most objects never get a listener, and an empty deque still allocates.
    std::unique_ptr<std::deque<Entry>> entries_;
    Token lastToken_ = 0;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace tovrane::ui
