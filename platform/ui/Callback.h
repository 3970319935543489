#pragma once
// Listeners of toolkit events: the code's one delegate type, so "the same method on the same
// object" removes a listener here as everywhere. Lambdas go through AddFunction, which keeps the
// callable alive and hands back a token to remove it with.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/engine/Delegate.h"
#include "platform/engine/PassList.h"

namespace tovrane::ui {

template <class Signature>
using Callback = engine::Delegate<Signature>;

namespace detail {
void ReportListenerFailure(std::string_view what);
}

// One event with its listeners. Duplicates are allowed, as with a multicast delegate: Remove takes away
// the most recently added equal listener. The owner of the event calls it.
template <class... Args>
class Event {
public:
    using CallbackType = Callback<void(Args...)>;
    using Token = std::uint64_t;

    Event() = default;
    // Listeners belong to the object that owns the event, never to a copy of it.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Add(CallbackType callback) {
        if (callback) entries_.Add(Entry{std::move(callback), 0});
    }
    bool Remove(const CallbackType& callback) {
        return entries_.RemoveLastIf([&](const Entry& e) { return e.token == 0 && e.callback == callback; });
    }
    bool Has(const CallbackType& callback) const {
        return entries_.AnyOf([&](const Entry& e) { return e.token == 0 && e.callback == callback; });
    }
    // The only listener afterwards.
    void Set(CallbackType callback) {
        Clear();
        Add(std::move(callback));
    }

    template <class Function>
    Token AddFunction(Function&& function) {
        if constexpr (std::is_constructible_v<bool, const std::decay_t<Function>&>) {
            if (!static_cast<bool>(function)) return 0;
        }
        const Token token = ++lastToken_;
        entries_.Add(Entry{CallbackType::FromLambda(std::forward<Function>(function)), token});
        return token;
    }
    bool RemoveFunction(Token token) {
        if (token == 0) return false;
        return entries_.RemoveFirstIf([&](const Entry& e) { return e.token == token; });
    }

    // Everything bound to one object.
    std::size_t RemoveReceiver(engine::ReceiverId receiver) {
        return entries_.RemoveIf([&](const Entry& e) { return e.callback.IsBoundTo(receiver); });
    }

    void Clear() { entries_.Clear(); }
    bool IsEmpty() const { return entries_.Empty(); }
    std::size_t Count() const { return entries_.Count(); }

    void Call(Args... args) {
        if (entries_.Empty()) return;
        entries_.ForEach([&](Entry& e) {
            try {
                e.callback(args...);
            } catch (const std::exception& ex) {
                detail::ReportListenerFailure(ex.what());
            } catch (...) {
                detail::ReportListenerFailure("unknown exception");
            }
        });
    }

private:
    struct Entry {
        CallbackType callback;
        Token token;
    };

    engine::PassList<Entry> entries_;
    Token lastToken_ = 0;
};

}  // namespace tovrane::ui
