/*
 * Holds the running timers in two vectors, local and server-kept, and the ids of the local ones
 * that must outlive the process. Add and Remove keep those ids and the preference record in step,
 * and LoadPersisted rebuilds local timers from the record after a restart. Callers share the timer
 * objects with the store, so their changes show there at once but reach the record only through
 * MarkPersistedChanged.
 */
#include "net/timer/NetTimerModel.h"

#include <algorithm>
#include <string>

#include "framework/log/LogUtil.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/prefs/PreferencesMgr.h"

namespace tovrane {

namespace {

template <typename List>
auto FindIn(List& timers, std::string_view id) {
    return std::find_if(timers.begin(), timers.end(), [id](const NetTimerPtr& t) { return t->id == id; });
}

NetTimerPtr Take(std::vector<NetTimerPtr>& timers, std::string_view id) {
    auto it = FindIn(timers, id);
    if (it == timers.end()) return nullptr;
    // The pointer is copied before erase destroys the element. Erasing from the vector keeps the
    // order of the rest, which the firing order depends on.
    NetTimerPtr timer = *it;
    timers.erase(it);
    return timer;
}

}  // namespace

bool NetTimerModel::Add(const NetTimerPtr& timer, bool persist) {
    if (!timer) {
        LogUtil::LogError("[NetTimerModel] AddTimer NetTimerData is null");
        return false;
    }
    if (timer->isLocal) {
        // Ids are checked only within the timer's own list; a duplicate is refused and the
        // existing timer stays as it was.
        if (FindIn(local_, timer->id) != local_.end()) return false;
        local_.push_back(timer);
        if (persist) {
            if (!IsPersisted(timer->id)) persisted_.push_back(timer->id);
            MarkPersistedChanged();
        }
    } else {
        if (FindIn(server_, timer->id) != server_.end()) return false;
        server_.push_back(timer);
    }
    LogUtil::Log("添加定时器:" + timer->id);
    return true;
}

bool NetTimerModel::UpdateServer(const NetTimerPtr& timer) {
    if (!timer) return false;
    auto it = FindIn(server_, timer->id);
    // Swaps the pointer rather than copying fields, so a caller holding the earlier NetTimerPtr no
    // longer sees updates. Unknown ids are not added.
    if (it == server_.end()) return false;
    *it = timer;
    return true;
}

bool NetTimerModel::MoveToLocal(std::string_view id) {
    NetTimerPtr timer = Take(server_, id);
    if (!timer) return false;
    // The flag and the list must change together, since callers read isLocal to decide whether the
    // server has to be told.
    timer->isLocal = true;
    local_.push_back(timer);
    return true;
}

NetTimerPtr NetTimerModel::Remove(std::string_view id) {
    if (auto timer = Remove(id, true)) return timer;
    return Remove(id, false);
}

NetTimerPtr NetTimerModel::Remove(std::string_view id, bool local) {
    NetTimerPtr timer = Take(local ? local_ : server_, id);
    if (timer) {
        auto it = std::find(persisted_.begin(), persisted_.end(), id);
        if (it != persisted_.end()) {
            persisted_.erase(it);
            // MarkPersistedChanged only writes entries and never deletes any, so the stored copy
            // must be erased here or the timer would return after a restart.
            PreferencesMgr::Instance()->netTimers().erase(std::string(id));
            MarkPersistedChanged();
        }
    }
    return timer;
}

NetTimerPtr NetTimerModel::Get(std::string_view id) const {
    if (auto timer = Get(id, true)) return timer;
    return Get(id, false);
}

NetTimerPtr NetTimerModel::Get(std::string_view id, bool local) const {
    const auto& timers = local ? local_ : server_;
    auto it = FindIn(timers, id);
    return it == timers.end() ? nullptr : *it;
}

std::vector<NetTimerPtr> NetTimerModel::AllTimers() const {
    // A snapshot of pointers, local first: adding or removing timers later does not affect it, but
    // the timers are shared.
    std::vector<NetTimerPtr> all = local_;
    all.insert(all.end(), server_.begin(), server_.end());
    return all;
}

bool NetTimerModel::IsPersisted(std::string_view id) const {
    return std::find(persisted_.begin(), persisted_.end(), id) != persisted_.end();
}

void NetTimerModel::MarkPersistedChanged() {
    // The record holds JSON copies, so the live timers are written back before the change leaves.
    auto* prefs = PreferencesMgr::Instance();
    auto& stored = prefs->netTimers();
    for (const auto& id : persisted_) {
        // Only ids in persisted_ are written, so entries of earlier runs that are not loaded yet
        // stay untouched.
        if (auto timer = Get(id, true)) stored[id] = JsonUtil::ToJsonObject(*timer);
    }
    prefs->MarkChanged_netTimers();
    prefs->FlushAll();
}

void NetTimerModel::LoadPersisted() {
    std::int64_t now = ServerTimeMgr::Instance()->GetLastServerTime();
    for (const auto& [key, json] : PreferencesMgr::Instance()->netTimers()) {
        auto read = JsonUtil::FromJsonObject<NetTimerData>(json);
        // A bad entry stays in the record untouched; it is only not counted.
        if (!read || !read->data || read->timeout < 0) {
            LogUtil::LogErrorFormat("[NetTimerModel] persisted timer {0} skipped: {1}", key,
                                    !read ? "unreadable" : (!read->data ? "no data" : "negative timeout"));
            continue;
        }
        if (!read->isLocal) continue;
        auto timer = std::make_shared<NetTimerData>(std::move(*read));
        // An entry stored without an id takes its map key, so it can still be found and removed.
        if (timer->id.empty()) timer->id = key;
        // Only these timers count the time away; others resume from their stored elapsed.
        if (timer->outlineRun) {
            std::int64_t span = now - timer->startTimeStamp;
            if (span > timer->timeout) {
                // One past the timeout marks it as overdue. Started at 1000 with a timeout of 60
                // and loaded at 1100, the span of 100 gives 61, and the next tick fires it.
                timer->elapsed = timer->timeout + 1;
            } else {
                timer->elapsed = static_cast<std::int32_t>(std::max<std::int64_t>(
                    0, std::min<std::int64_t>(static_cast<std::int64_t>(timer->elapsed) + span, timer->timeout + 1)));
            }
        }
        // A timer added in this run before the load is already in the record and in local_;
        // without this check it would be counted twice.
        if (FindIn(local_, timer->id) != local_.end()) continue;
        local_.push_back(timer);
        if (!IsPersisted(timer->id)) persisted_.push_back(timer->id);
    }
}

}  // namespace tovrane
