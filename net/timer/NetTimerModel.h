#pragma once
// The timer store: local timers (counted by the client), server-kept timers (fired by the server),
// and the persisted local timers, kept in the preference record's `netTimers` map. Maps keep the
// order in which timers were added, so a tick fires timers due together in that order.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "net/timer/NetTimerData.h"
#include "services/module/BaseModel.h"

namespace tovrane {

class NetTimerModel : public BaseModel {
public:
    std::size_t LocalCount() const { return local_.size(); }
    std::size_t ServerCount() const { return server_.size(); }
    std::size_t TotalCount() const { return local_.size() + server_.size(); }

    bool Add(const NetTimerPtr& timer, bool persist);
    bool UpdateServer(const NetTimerPtr& timer);
    bool MoveToLocal(std::string_view id);
    // Local map first, then the server map.
    NetTimerPtr Remove(std::string_view id);
    NetTimerPtr Remove(std::string_view id, bool local);
    NetTimerPtr Get(std::string_view id) const;
    NetTimerPtr Get(std::string_view id, bool local) const;

    const std::vector<NetTimerPtr>& LocalTimers() const { return local_; }
    const std::vector<NetTimerPtr>& ServerTimers() const { return server_; }
    std::vector<NetTimerPtr> AllTimers() const;

    bool IsPersisted(std::string_view id) const;
    // Writes the persisted timers' current state into the record, marks it changed and flushes.
    void MarkPersistedChanged();
    // Brings the persisted local timers of earlier runs into the local map, with their time away.
    void LoadPersisted();

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

private:
    std::vector<NetTimerPtr> local_;
    std::vector<NetTimerPtr> server_;
    // Ids of the local timers that the record keeps.
    std::vector<std::string> persisted_;
};

}  // namespace tovrane
