#pragma once
// An owned dispatcher of untyped messages with three tables (priority, normal, once); the same
// rules as BaseDispatcher, without a singleton. Main thread only.
#include <any>

#include "framework/message/ListenerTable.h"

namespace tovrane {

template <typename Msg>
class Dispatcher {
public:
    using Listener = Delegate<void(const std::any&)>;
    using KeyView = typename MsgKeyTraits<Msg>::View;

    void AddPriorityListener(KeyView key, const Listener& listener) { priority_.Add(key, listener); }
    void AddListener(KeyView key, const Listener& listener) { normal_.Add(key, listener); }
    void AddOnceListener(KeyView key, const Listener& listener) { once_.Add(key, listener); }

    void RemovePriorityListener(KeyView key, const Listener& listener) { priority_.Remove(key, listener); }
    void RemoveListener(KeyView key, const Listener& listener) { normal_.Remove(key, listener); }
    void RemoveOnceListener(KeyView key, const Listener& listener) { once_.Remove(key, listener); }

    bool HasPriorityListener(KeyView key, const Listener& listener) const {
        return priority_.Has(key, listener);
    }
    bool HasListener(KeyView key, const Listener& listener) const { return normal_.Has(key, listener); }
    bool HasOnceListener(KeyView key, const Listener& listener) const { return once_.Has(key, listener); }

    void Dispatch(KeyView key, const std::any& param = {}) {
        priority_.Invoke(key, param, "Dispatcher");
        normal_.Invoke(key, param, "Dispatcher");
        once_.Invoke(key, param, "Dispatcher");
        once_.ReleaseKey(key);
    }

    void Clear() {
        priority_.Clear();
        normal_.Clear();
        once_.Clear();
    }

    void Dispose() { Clear(); }

private:
    ListenerTable<Msg, const std::any&> priority_;
    ListenerTable<Msg, const std::any&> normal_;
    ListenerTable<Msg, const std::any&> once_;
};

}  // namespace tovrane
