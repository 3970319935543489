#pragma once
// Red-dot announcements by red-dot id. Only the listener table exists yet; the red-dot tree that
// decides what an id announces comes with the window services.
#include <cstdint>

#include "framework/core/ProcessSingleton.h"
#include "framework/message/ListenerTable.h"

namespace tovrane {

class RedDotDispatcher : public ProcessSingleton<RedDotDispatcher> {
public:
    using Listener = Delegate<void(std::uint32_t)>;

    void AddListener(std::uint32_t id, const Listener& listener) { listeners_.Add(id, listener); }
    void RemoveListener(std::uint32_t id, const Listener& listener) { listeners_.Remove(id, listener); }
    bool HasListener(std::uint32_t id, const Listener& listener) const {
        return listeners_.Has(id, listener);
    }

    void Dispatch(std::uint32_t id) { listeners_.Invoke(id, id, "RedDotDispatcher"); }

    void Clear() { listeners_.Clear(); }

private:
    ListenerTable<std::uint32_t, std::uint32_t> listeners_;
};

}  // namespace tovrane
