#pragma once
// Synchronous dispatch of keyed messages: every listener of the key runs inside Dispatch, table by
// table (priority, normal, late, once). Main thread only.
#include <any>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "framework/message/ListenerTables.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

template <typename Self, typename Msg, typename Param>
class BaseDispatcher : public ListenerTables<Msg, Param> {
    using Tables = ListenerTables<Msg, Param>;

public:
    using Listener = typename Tables::Listener;
    using KeyView = typename Tables::KeyView;

    BaseDispatcher() : Tables(engine::ListenerHolders::ShortTypeName(typeid(Self)), "BaseDispatcher") {}

    // Created on first use; not guarded, like everything else here.
    static Self& Instance() {
        auto& slot = Slot();
        if (!slot) {
            slot = std::make_unique<Self>();
            // A reset empties the tables and keeps the instance, so cached references hold.
            engine::ResetRegistry::AddFor<Self>([] {
                if (auto& live = Slot()) live->Clear();
            });
        }
        return *slot;
    }

    void Dispatch(KeyView key, Param param) { this->DispatchTables(key, param); }
    void Dispatch(KeyView key) requires std::is_same_v<Param, const std::any&> { Dispatch(key, std::any{}); }

    void Clear() { this->ClearTables(); }
    // Whether a dispatch of the key would reach anyone.
    bool HasListeners(KeyView key) const { return this->HeardAt(key); }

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
};

}  // namespace tovrane
