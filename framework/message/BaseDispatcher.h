#pragma once
// Synchronous dispatch of keyed messages: every listener of the key runs inside Dispatch, table by
// table (priority, normal, late, once). Main thread only.
#include <any>
#include <memory>
#include <type_traits>
#include <vector>

#include "framework/message/ListenerTable.h"

namespace tovrane {

template <typename Self, typename Msg, typename Param>
class BaseDispatcher {
public:
    using Listener = Delegate<void(Param)>;
    using KeyView = typename MsgKeyTraits<Msg>::View;

    // Created on first use; not guarded, like everything else here.
    static Self& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<Self>();
        return *slot;
    }

    void AddPriorityListener(KeyView key, const Listener& listener) { priority_.Add(key, listener); }
    void AddListener(KeyView key, const Listener& listener) { normal_.Add(key, listener); }
    void AddLateListener(KeyView key, const Listener& listener) { late_.Add(key, listener); }
    void AddOnceListener(KeyView key, const Listener& listener) { once_.Add(key, listener); }

    void RemovePriorityListener(KeyView key, const Listener& listener) { priority_.Remove(key, listener); }
    void RemoveListener(KeyView key, const Listener& listener) { normal_.Remove(key, listener); }
    void RemoveLateListener(KeyView key, const Listener& listener) { late_.Remove(key, listener); }
    void RemoveOnceListener(KeyView key, const Listener& listener) { once_.Remove(key, listener); }

    bool HasPriorityListener(KeyView key, const Listener& listener) const {
        return priority_.Has(key, listener);
    }
    bool HasListener(KeyView key, const Listener& listener) const { return normal_.Has(key, listener); }
    bool HasLateListener(KeyView key, const Listener& listener) const { return late_.Has(key, listener); }
    bool HasOnceListener(KeyView key, const Listener& listener) const { return once_.Has(key, listener); }

    // Each table is looked up when its turn comes, so a listener may add to a later table and be
    // heard in this same dispatch. Once entries go only after the once step, so a once listener
    // that re-dispatches its own key hears it again.
    void Dispatch(KeyView key, Param param) {
        priority_.Invoke(key, param, "BaseDispatcher");
        normal_.Invoke(key, param, "BaseDispatcher");
        late_.Invoke(key, param, "BaseDispatcher");
        once_.Invoke(key, param, "BaseDispatcher");
        once_.ReleaseKey(key);
    }

    void Dispatch(KeyView key) requires std::is_same_v<Param, const std::any&> { Dispatch(key, std::any{}); }

    void Clear() {
        priority_.Clear();
        normal_.Clear();
        late_.Clear();
        once_.Clear();
    }

    // The next Instance makes a new dispatcher. This one is kept, empty, so references cached
    // elsewhere never dangle.
    void Dispose() {
        Clear();
        auto& slot = Slot();
        if (slot.get() == this) Retired().push_back(std::move(slot));
    }

private:
    static std::unique_ptr<Self>& Slot() {
        static std::unique_ptr<Self> slot;
        return slot;
    }
    static std::vector<std::unique_ptr<Self>>& Retired() {
        static std::vector<std::unique_ptr<Self>> retired;
        return retired;
    }

    ListenerTable<Msg, Param> priority_;
    ListenerTable<Msg, Param> normal_;
    ListenerTable<Msg, Param> late_;
    ListenerTable<Msg, Param> once_;
};

}  // namespace tovrane
