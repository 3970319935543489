#pragma once
// An event that holds its subscribers weakly: a subscriber whose receiver is gone is dropped at the
// next Invoke instead of being kept alive. Subscribers are called newest first.
//
// The receiver's liveness is a weak pointer (for shared_ptr-owned receivers) or an engine handle
// (for scene objects and components); free functions and lambdas are static entries, always live.
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace tovrane {

template <typename TEventArgs>
class WeakEvent {
public:
    using WeakEventHandler = Delegate<void(const TEventArgs&)>;

    struct WeakEventEntry {
        WeakEventHandler callback;
        bool isStatic = false;
        std::weak_ptr<const void> life;
        engine::Handle<engine::Object> object;

        bool Dead() const {
            if (isStatic) return false;
            return object.Get() == nullptr && life.expired();
        }
    };

    int Count() const { return static_cast<int>(entries_.size()); }

    // A static subscriber: a free function or a lambda.
    void Add(WeakEventHandler callback) {
        WeakEventEntry entry;
        entry.callback = std::move(callback);
        entry.isStatic = true;
        entries_.push_back(std::move(entry));
    }
    template <auto Method, typename R>
    void Add(const std::shared_ptr<R>& receiver) {
        if (!receiver) return;
        WeakEventEntry entry;
        entry.callback = WeakEventHandler::template Bind<Method>(receiver.get());
        entry.life = std::shared_ptr<const void>(receiver, receiver.get());
        entries_.push_back(std::move(entry));
    }
    template <auto Method, typename R>
        requires std::is_base_of_v<engine::Object, R>
    void Add(R* receiver) {
        if (receiver == nullptr || !receiver->IsAlive()) return;
        WeakEventEntry entry;
        entry.callback = WeakEventHandler::template Bind<Method>(receiver);
        entry.object = engine::Handle<engine::Object>(receiver);
        entries_.push_back(std::move(entry));
    }

    // Removes every entry of that receiver and function (the delegates' equality).
    void Remove(const WeakEventHandler& callback) { RemoveAll(callback); }
    template <auto Method, typename R>
    void Remove(const std::shared_ptr<R>& receiver) {
        RemoveAll(WeakEventHandler::template Bind<Method>(receiver.get()));
    }
    template <auto Method, typename R>
        requires std::is_base_of_v<engine::Object, R>
    void Remove(R* receiver) {
        RemoveAll(WeakEventHandler::template Bind<Method>(receiver));
    }

    // Newest first; dead entries are removed on the way. The argument travels in one slot shared by
    // every event of this argument type, so Invoke allocates nothing; a subscriber that invokes
    // another such event meanwhile hands the older subscribers of this call that event's argument.
    void Invoke(const TEventArgs& argument) {
        TEventArgs& slot = ArgumentSlot();
        slot = argument;
        for (std::size_t i = entries_.size(); i-- > 0;) {
            if (i >= entries_.size()) continue;  // a subscriber removed entries meanwhile
            if (entries_[i].Dead()) {
                entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            const WeakEventHandler callback = entries_[i].callback;
            callback(slot);
        }
    }

    void Clear() { entries_.clear(); }

private:
    static TEventArgs& ArgumentSlot() {
        static TEventArgs slot{};
        return slot;
    }

    void RemoveAll(const WeakEventHandler& callback) {
        std::erase_if(entries_, [&](const WeakEventEntry& e) { return e.callback == callback; });
    }

    std::vector<WeakEventEntry> entries_;
};

}  // namespace tovrane
