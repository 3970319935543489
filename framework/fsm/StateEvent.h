#pragma once
// The enter and leave events of the component states: made on first subscription (or by whoever
// sets the state up), raised only when they exist.
#include <memory>
#include <utility>

#include "platform/engine/Delegate.h"
#include "platform/engine/PassList.h"

namespace tovrane {

template <typename... Args>
class StateEvent {
public:
    using Handler = Delegate<void(Args...)>;

    // Creates the event when absent.
    void Add(Handler handler) {
        Make();
        handlers_->Add(std::move(handler));
    }
    // Removes the last equal subscription, when the event exists.
    void Remove(const Handler& handler) {
        if (handlers_) handlers_->RemoveLast(handler);
    }
    bool Exists() const { return handlers_ != nullptr; }
    void Make() {
        if (!handlers_) handlers_ = std::make_unique<engine::PassList<Handler>>();
    }
    void Drop() { handlers_.reset(); }

    // A subscriber added during the raise first hears the next one; one removed is skipped at once.
    void Invoke(Args... args) const {
        if (!handlers_) return;
        handlers_->ForEach([&](Handler& h) { h(args...); });
    }

private:
    std::unique_ptr<engine::PassList<Handler>> handlers_;
};

}  // namespace tovrane
