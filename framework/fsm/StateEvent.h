#pragma once
// The enter and leave events of the component states: made on first subscription (or by whoever
// sets the state up), raised only when they exist.
#include <memory>
#include <utility>
#include <vector>

#include "framework/core/Delegate.h"

namespace tovrane {

template <typename... Args>
class StateEvent {
public:
    using Handler = Delegate<void(Args...)>;

    // Creates the event when absent.
    void Add(Handler handler) {
        if (!handlers_) handlers_ = std::make_unique<std::vector<Handler>>();
        handlers_->push_back(std::move(handler));
    }
    // Removes the last equal subscription, when the event exists.
    void Remove(const Handler& handler) {
        if (!handlers_) return;
        for (auto it = handlers_->rbegin(); it != handlers_->rend(); ++it) {
            if (*it == handler) {
                handlers_->erase(std::next(it).base());
                return;
            }
        }
    }
    bool Exists() const { return handlers_ != nullptr; }
    void Make() {
        if (!handlers_) handlers_ = std::make_unique<std::vector<Handler>>();
    }
    void Drop() { handlers_.reset(); }

    void Invoke(Args... args) const {
        if (!handlers_) return;
        // A subscriber that adds or removes during the call changes the next raise, not this one.
        std::vector<Handler> snapshot = *handlers_;
        for (const Handler& h : snapshot) h(args...);
    }

private:
    std::unique_ptr<std::vector<Handler>> handlers_;
};

}  // namespace tovrane
