#pragma once
// The player's server-kept preferences: the record from the login reply, typed accessors, and the
// change pipeline that sends changed keys back in batches.
//
// A setter with a new value stores it (cache and record), queues (key, value) on the periodic list
// and announces "Preferences_" + key: first on ValueChangeDispatcher of the value's type with the
// old and the new value, then on DataChangeDispatcher without a payload. Collections are changed
// in place through their accessor and then marked changed, which queues and announces them the
// same way (their typed announcement carries an empty record). Two loop timers move the pending
// lists into one change map (a later change of a key replaces the earlier one in place) and send
// it as C2S_preferences with a raised data_ver. A refused send keeps the map for the next tick.
//
// The client writes the record: after the login the server's copy never replaces it. Main thread
// only.
#include <any>
#include <cstdint>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/port/Port.h"
#include "framework/singleton/Singleton.h"
#include "framework/time/Timer.h"
#include "net/prefs/Preferences.h"
#include "net/protocol/ProtoRecords.h"
#include "services/math/BigInteger.h"

namespace tovrane {

// A collection of the record, named by its key; queued as itself, so a send carries its content
// at the moment the change map is written out.
enum class PreferenceCollection {
#define TOVRANE_PREFERENCES_COLLECTION_ENUM_(key, type) key,
    TOVRANE_PREFERENCES_COLLECTIONS(TOVRANE_PREFERENCES_COLLECTION_ENUM_)
#undef TOVRANE_PREFERENCES_COLLECTION_ENUM_
};

// A value as the record stores it, or a collection of the record.
using PreferenceValue =
    std::variant<bool, std::int32_t, std::int64_t, float, double, std::string, PreferenceCollection>;

struct PendingChange {
    std::string key;
    PreferenceValue value;
};

// Changes waiting for a flush. Its records are kept when it is cleared and filled again by the
// next changes, so once the list has held that many a change allocates nothing (a pool that hands
// records back one by one would check each return against every free record).
class PendingChangeList {
public:
    void Add(std::string_view key, PreferenceValue value);
    void Clear() { count_ = 0; }
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    const PendingChange& operator[](std::size_t i) const { return items_[i]; }
    const PendingChange* begin() const { return items_.data(); }
    const PendingChange* end() const { return items_.data() + count_; }

private:
    std::vector<PendingChange> items_;
    std::size_t count_ = 0;
};

// What the store takes from the login reply, as the reply carries it: `basic` (for its USD and
// credit), `preferences` (none or null when the reply has none), the server's `now` and
// `login_days`. The store reads the two objects itself, so a bad value is logged here.
struct PreferencesLoginData {
    std::optional<JsonTree> basic;
    std::optional<JsonTree> preferences;
    std::int64_t now = 0;
    std::int32_t login_days = 0;
};

// The holder of the login reply (the login model, above this folder) answers it; none before a login.
struct PreferencesLoginPort {
    TOVRANE_PORT(PreferencesLoginPort, required);
    virtual std::optional<PreferencesLoginData> LoginData() { return std::nullopt; }
};

// Sends the change set; true when it went out. The session's Send unless a stand-in replaces it.
struct PreferencesSendPort {
    TOVRANE_PORT(PreferencesSendPort, optional);
    virtual bool Send(const BaseC2SJsonProto& message);
};

// Weak-network builds hand the change set over instead of sending it; without that side the
// changes are dropped with an error line.
struct PreferencesWeakSyncPort {
    TOVRANE_PORT(PreferencesWeakSyncPort, required);
    virtual void Sync();
};

class PreferencesMgr : public Singleton<PreferencesMgr> {
public:
    using PendingList = PendingChangeList;

    PreferencesMgr();

    void Init() override;
    void StartUp() override;
    void DisposeBefore() override;
    void Dispose() override;

    // Takes the balances and the record from the login reply, fills the cache and raises CtrlMsg
    // PreferencesReady. Announces no value change. Without a login reply it logs and loads nothing;
    // a value of the wrong kind keeps its default with an error line, and the rest loads.
    void LoadFromLogin();
    bool IsLoaded() const { return loaded_; }
    Preferences& GetPreferences() { return record_; }

#define TOVRANE_PREFERENCES_SCALAR_ACCESSORS_(key, type) \
    const type& key() const { return cache_.key; }       \
    void key(const type& value);
    TOVRANE_PREFERENCES_SCALARS(TOVRANE_PREFERENCES_SCALAR_ACCESSORS_)
#undef TOVRANE_PREFERENCES_SCALAR_ACCESSORS_

#define TOVRANE_PREFERENCES_COLLECTION_ACCESSORS_(key, type) \
    type& key() { return record_.key; }                      \
    void MarkChanged_##key();
    TOVRANE_PREFERENCES_COLLECTIONS(TOVRANE_PREFERENCES_COLLECTION_ACCESSORS_)
#undef TOVRANE_PREFERENCES_COLLECTION_ACCESSORS_

    // Cash and diamond balances: the store's balance part (PlayerBalances) holds them.
    double usd() const;
    std::int32_t credit() const;
    // `now` and `login_days` of the login reply the record came from.
    std::int64_t LoginNow() const { return loginNow_; }
    std::int32_t LoginDays() const { return loginDays_; }

    void QueueChange(std::string_view key, PreferenceValue value);
    void QueueChangeSoon(std::string_view key, PreferenceValue value);
    // Sets `key` in the change map: an existing entry is replaced where it stands.
    void PutChange(std::string_view key, const PreferenceValue& value);
    void PutChange(std::string_view key, JsonValue value);
    void SetAndSend(std::string_view key, const PreferenceValue& value);
    // Both lists into the change map, then a send. Also the AppPaused listener; the payload is ignored.
    void FlushAll(const std::any& param = {});
    void FlushList(PendingList& list);
    void SendChanges();
    void ClearChanges();
    // Called by the redeem controller before its requests; does nothing.
    void BeforeRedeemRequest() {}

    void SetSyncIntervals();
    void OnPeriodicTick(TimerTask& task);
    void OnQuickTick(TimerTask& task);

    const C2S_preferences& ChangeMessage() const { return changeMessage_; }
    const PendingList& PeriodicList() const { return periodicList_; }
    const PendingList& QuickList() const { return quickList_; }

private:
    struct Cache {
#define TOVRANE_PREFERENCES_CACHE_FIELD_(key, type) type key{};
        TOVRANE_PREFERENCES_SCALARS(TOVRANE_PREFERENCES_CACHE_FIELD_)
#undef TOVRANE_PREFERENCES_CACHE_FIELD_
    };

    // Direct: the value goes straight into the change map (data_ver) instead of a pending list.
    template <bool Direct, typename T, typename R>
    void SetScalar(std::string_view key, std::string_view changeKey, T& cached, R& stored, const T& value);
    void MarkCollectionChanged(std::string_view key, std::string_view changeKey, PreferenceCollection which);
    bool CanChange(std::string_view key) const;
    void CopyToCache();
    JsonValue CollectionJson(PreferenceCollection which) const;
    JsonValue::object_t& ChangeMap();
    // The position of `key` in the change map, added (as null) when it is not there yet.
    std::size_t SlotOf(std::string_view key);
    JsonValue ValueJson(std::string_view key, const PreferenceValue& value);
    void AddListeners();
    void RemoveListeners();

    Preferences record_;
    Cache cache_;
    bool loaded_ = false;
    std::int64_t loginNow_ = 0;
    std::int32_t loginDays_ = 0;
    C2S_preferences changeMessage_;
    // Collections in the change map, written afresh from the record just before each send.
    std::vector<std::pair<std::string, PreferenceCollection>> mappedCollections_;
    PendingList periodicList_;
    PendingList quickList_;
    // FlushList's scratch: per map position the last pending change of its key.
    std::vector<const PendingChange*> latest_;
    std::vector<std::size_t> touched_;
    TimerTaskPtr periodicTimer_;
    TimerTaskPtr quickTimer_;
};

}  // namespace tovrane
