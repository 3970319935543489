#pragma once
// A receiver's (message, handler) pairs, written once in one function that walks them: the walk
// made while it starts subscribes them in the order written, the walk made at its teardown
// unsubscribes the same pairs, so the two can never drift apart.
//     void TipsUICtrl::Listen(Subscriptions& on) {
//         on.To<&TipsUICtrl::OpenUI>(AppDispatcher::Instance(), AppMsg::ShowTips, this);
//     }
// Whatever a receiver still holds when it is destroyed goes with its teardown by owner
// (ListenerHolders::Release), as before.
#include <utility>

namespace tovrane {

class Subscriptions {
public:
    enum class Verb : bool { Subscribe, Unsubscribe };

    explicit constexpr Subscriptions(Verb verb) : verb_(verb) {}

    constexpr bool subscribing() const { return verb_ == Verb::Subscribe; }

    // The dispatcher's normal table.
    template <auto Method, class Dispatcher, class Key, class Receiver>
    Subscriptions& To(Dispatcher& dispatcher, Key&& key, Receiver* receiver) {
        return Apply<Table::Normal, Method>(dispatcher, std::forward<Key>(key), receiver);
    }
    template <class Dispatcher, class Key>
    Subscriptions& To(Dispatcher& dispatcher, Key&& key, const typename Dispatcher::Listener& listener) {
        return Apply<Table::Normal>(dispatcher, std::forward<Key>(key), listener);
    }
    // Its priority table (heard before the normal one).
    template <auto Method, class Dispatcher, class Key, class Receiver>
    Subscriptions& ToPriority(Dispatcher& dispatcher, Key&& key, Receiver* receiver) {
        return Apply<Table::Priority, Method>(dispatcher, std::forward<Key>(key), receiver);
    }
    // Its late table (heard after the normal one).
    template <auto Method, class Dispatcher, class Key, class Receiver>
    Subscriptions& ToLate(Dispatcher& dispatcher, Key&& key, Receiver* receiver) {
        return Apply<Table::Late, Method>(dispatcher, std::forward<Key>(key), receiver);
    }

    // Runs the walk once with the verb.
    template <class Walk>
    static void Run(Verb verb, Walk&& walk) {
        Subscriptions on(verb);
        std::forward<Walk>(walk)(on);
    }

private:
    enum class Table { Normal, Priority, Late };

    template <Table table, auto Method, class Dispatcher, class Key, class Receiver>
    Subscriptions& Apply(Dispatcher& dispatcher, Key&& key, Receiver* receiver) {
        return Apply<table>(dispatcher, std::forward<Key>(key), Dispatcher::Listener::template Bind<Method>(receiver));
    }
    template <Table table, class Dispatcher, class Key>
    Subscriptions& Apply(Dispatcher& dispatcher, Key&& key, const typename Dispatcher::Listener& listener) {
        const bool add = subscribing();
        if constexpr (table == Table::Priority) {
            add ? dispatcher.AddPriorityListener(key, listener) : dispatcher.RemovePriorityListener(key, listener);
        } else if constexpr (table == Table::Late) {
            add ? dispatcher.AddLateListener(key, listener) : dispatcher.RemoveLateListener(key, listener);
        } else {
            add ? dispatcher.AddListener(key, listener) : dispatcher.RemoveListener(key, listener);
        }
        return *this;
    }

    Verb verb_;
};

}  // namespace tovrane
