#pragma once
// An owned dispatcher of untyped messages with three tables (priority, normal, once); the same
// rules as BaseDispatcher, without a singleton. Main thread only.
#include <any>

#include "framework/message/ListenerTables.h"

namespace tovrane {

template <typename Msg>
class Dispatcher : public ListenerTables<Msg, const std::any&, false> {
    using Tables = ListenerTables<Msg, const std::any&, false>;

public:
    using Listener = typename Tables::Listener;
    using KeyView = typename Tables::KeyView;

    Dispatcher() : Tables("Dispatcher", "Dispatcher") {}

    void Dispatch(KeyView key, const std::any& param = {}) { this->DispatchTables(key, param); }

    void Clear() { this->ClearTables(); }
    void Dispose() { Clear(); }
};

}  // namespace tovrane
