/*
 * Keeps a cached copy and a storable copy of the player's preferences and batches changes to them
 * into one outgoing message. Macros over the key lists generate the setters, which write both
 * copies, append to a pending list and then announce. Timer ticks, the pause listener and disposal
 * fold the lists into the change map and call SendChanges, which raises data_ver and sends. Init
 * must precede StartUp, as it sets the intervals the timers are given, and LoadFromLogin must
 * succeed before the setters accept a new value.
 */
#include "net/prefs/PreferencesMgr.h"

#include <type_traits>
#include <utility>

#include "framework/launch/AppConfig.h"
#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/TimerUtil.h"
#include "framework/util/JsonUtil.h"
#include "net/info/PlayerBalances.h"
#include "net/prefs/PreferencesSyncSetting.h"
#include "net/session/WSNetMgr.h"
#include "services/config/PreferencesKey.h"

namespace tovrane {

namespace {

// Expands to 0 +1 +1 and so on, one per listed key, so a key counted in PreferencesKey but put in
// neither list stops the build.
#define TOVRANE_PREFERENCES_COUNT_ONE_(key, type) +1
static_assert(0 TOVRANE_PREFERENCES_SCALARS(TOVRANE_PREFERENCES_COUNT_ONE_)
                  TOVRANE_PREFERENCES_COLLECTIONS(TOVRANE_PREFERENCES_COUNT_ONE_) == PreferencesKey::kCount,
              "every key of the record has an accessor");
#undef TOVRANE_PREFERENCES_COUNT_ONE_

// A local static is built on the first call, so the hook can be filled whatever the order of
// static initialization. Left empty, it makes LoadFromLogin log and load nothing.
PreferencesMgr::LoginDataSource& LoginSource() {
    static PreferencesMgr::LoginDataSource source;
    return source;
}

PreferencesMgr::Sender& CurrentSender() {
    static PreferencesMgr::Sender sender;
    return sender;
}

PreferencesMgr::WeakNetworkSync& WeakSync() {
    static PreferencesMgr::WeakNetworkSync sync;
    return sync;
}

// What the record stores for a held value: big integers as their decimal text.
template <typename T>
const T& ToStored(const T& value) {
    return value;
}
std::string ToStored(const BigInteger& value) { return value.ToString(); }

template <typename T>
void FromStored(const T& stored, T& cached, std::string_view /*key*/) {
    cached = stored;
}
// Only the cache falls to 0 on unreadable text; the record keeps the text it had. A stored "120"
// becomes the integer 120.
void FromStored(const std::string& stored, BigInteger& cached, std::string_view key) {
    auto parsed = BigInteger::Parse(stored);
    if (!parsed) {
        std::string line = "[PreferencesMgr]CopyToCache: ";
        line += key;
        line += " is not a decimal integer, read as 0";
        LogUtil::LogError(line);
        cached = BigInteger();
        return;
    }
    cached = std::move(*parsed);
}

// Listeners of a collection get no old or new value.
const ValueChange<std::any>& NoChangeRecord() {
    static const ValueChange<std::any> none;
    return none;
}

using AppListener = AppDispatcher::Listener;

// The balances of the reply's `basic` that the store keeps.
struct LoginBalances {
    double USD = 0.0;
    std::int32_t credit = 0;
};
TOVRANE_JSON_RECORD(LoginBalances, USD, credit)

}  // namespace

void PreferencesMgr::SetLoginDataSource(LoginDataSource source) { LoginSource() = std::move(source); }
void PreferencesMgr::SetSender(Sender sender) { CurrentSender() = std::move(sender); }
void PreferencesMgr::SetWeakNetworkSync(WeakNetworkSync sync) { WeakSync() = std::move(sync); }

PreferencesMgr::PreferencesMgr() { CopyToCache(); }

double PreferencesMgr::usd() const { return PlayerBalances::Instance().usd(); }
std::int32_t PreferencesMgr::credit() const { return PlayerBalances::Instance().credit(); }

void PreferencesMgr::Init() {
    ManagerFlags::Init();
    AddListeners();
    SetSyncIntervals();
    changeMessage_.data = JsonValue::object();
    ChangeMap().reserve(PreferencesKey::kCount);
    mappedCollections_.clear();
    periodicList_.Clear();
    quickList_.Clear();
}

void PreferencesMgr::StartUp() {
    ManagerFlags::StartUp();
    Timer* timer = TimerUtil::ScaledTimer();
    if (timer == nullptr) {
        LogUtil::LogError("[PreferencesMgr]StartUp: no timer, changes are sent only by FlushAll");
        return;
    }
    // The intervals are read here, after Init has chosen them; without Init the timers would get
    // the header's 20 and 10 seconds.
    periodicTimer_ = timer->AddLoopTimer(PreferencesSyncSetting::periodicInterval,
                                         TimerTask::Callback::Bind<&PreferencesMgr::OnPeriodicTick>(this));
    quickTimer_ = timer->AddLoopTimer(PreferencesSyncSetting::quickInterval,
                                      TimerTask::Callback::Bind<&PreferencesMgr::OnQuickTick>(this));
}

void PreferencesMgr::DisposeBefore() {
    FlushAll();
    ManagerFlags::DisposeBefore();
}

void PreferencesMgr::Dispose() {
    RemoveListeners();
    if (periodicTimer_) periodicTimer_->Kill();
    if (quickTimer_) quickTimer_->Kill();
    periodicTimer_.reset();
    quickTimer_.reset();
    Singleton::Dispose();
}

void PreferencesMgr::AddListeners() {
    // The balance part listens to the info and balance answers.
    PlayerBalances::Instance().Init();
    AppDispatcher::Instance().AddListener(AppMsg::AppPaused, AppListener::Bind<&PreferencesMgr::FlushAll>(this));
}

void PreferencesMgr::RemoveListeners() {
    PlayerBalances::Instance().Dispose();
    AppDispatcher::Instance().RemoveListener(AppMsg::AppPaused, AppListener::Bind<&PreferencesMgr::FlushAll>(this));
}

void PreferencesMgr::SetSyncIntervals() {
    if (AppConfig::IsWeakNetworkEnabled) {
        PreferencesSyncSetting::periodicInterval = 20.0f;
        PreferencesSyncSetting::quickInterval = 10.0f;
    } else {
        PreferencesSyncSetting::periodicInterval = 2.0f;
        // Slightly longer than a frame: with a FrameInterval of 0.02 the quick timer gets 0.12
        // seconds.
        PreferencesSyncSetting::quickInterval = AppSetting::FrameInterval + 0.1f;
    }
}

void PreferencesMgr::LoadFromLogin() {
    std::optional<PreferencesLoginData> login;
    if (auto& source = LoginSource()) login = source();
    if (!login) {
        LogUtil::LogError("[PreferencesMgr]LoadFromLogin: no login reply");
        return;
    }
    LoginBalances balances;
    if (login->basic)
        balances = JsonUtil::FromJsonObject<LoginBalances>(login->basic->get()).value_or(LoginBalances{});
    PlayerBalances::Instance().LoadFromLogin(balances.USD, balances.credit);
    loginNow_ = login->now;
    loginDays_ = login->login_days;
    std::optional<Preferences> record;
    if (login->preferences) record = JsonUtil::FromJsonObject<Preferences>(login->preferences->get());
    // The whole record is replaced, so pointers into its collections must not be kept across a
    // load. With no `preferences` in the reply it starts from defaults.
    record_ = record ? std::move(*record) : Preferences{};
    CopyToCache();
    // Set before the dispatch because listeners change values at once: PreferencesDataReadyCtrl
    // raises gameStartCount, which CanChange would refuse while this is false.
    loaded_ = true;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::PreferencesReady);
}

void PreferencesMgr::CopyToCache() {
#define TOVRANE_PREFERENCES_COPY_(key, type) FromStored(record_.key, cache_.key, #key);
    TOVRANE_PREFERENCES_SCALARS(TOVRANE_PREFERENCES_COPY_)
#undef TOVRANE_PREFERENCES_COPY_
}

bool PreferencesMgr::CanChange(std::string_view key) const {
    if (loaded_) return true;
    // Nothing to write into yet; a change now would be lost at the load or overwrite the server's.
    std::string line = "[PreferencesMgr]";
    line += key;
    line += " changed before the preferences were loaded; ignored";
    LogUtil::LogError(line);
    return false;
}

template <bool Direct, typename T, typename R>
void PreferencesMgr::SetScalar(std::string_view key, std::string_view changeKey, T& cached, R& stored,
                               const T& value) {
    // An equal value ends here without a queue entry, announcement or log line, even before the
    // load. For a change from 4 to 5, the old 4 is saved before the cache is overwritten; cache,
    // record and queue then hold 5 before listeners hear of it, so a getter called from a listener
    // already returns 5.
    if (cached == value) return;
    if (!CanChange(key)) return;
    auto& dispatcher = ValueChangeDispatcher<T>::Instance();
    auto& change = dispatcher.changeRecord();
    change.oldValue = cached;
    change.newValue = value;
    cached = value;
    stored = ToStored(value);
    if constexpr (Direct) {
        // The version goes straight into the change map: it is raised just before a send.
        PutChange(key, PreferenceValue(stored));
    } else {
        QueueChange(key, PreferenceValue(stored));
    }
    dispatcher.Dispatch(changeKey, change);
    DataChangeDispatcher::Instance().Dispatch(changeKey);
}

// The template argument is settled at compile time for each key: true for data_ver, so its setter
// writes to the change map while the others queue.
#define TOVRANE_PREFERENCES_SETTER_(key, type)                                                  \
    void PreferencesMgr::key(const type& value) {                                               \
        SetScalar<PreferencesKey::key == PreferencesKey::data_ver>(PreferencesKey::key, PreferencesChangeKey::key, \
                                                                  cache_.key, record_.key, value);         \
    }
TOVRANE_PREFERENCES_SCALARS(TOVRANE_PREFERENCES_SETTER_)
#undef TOVRANE_PREFERENCES_SETTER_

void PreferencesMgr::MarkCollectionChanged(std::string_view key, std::string_view changeKey,
                                           PreferenceCollection which) {
    // The caller has already edited the collection in place, so this guard holds back the queue
    // entry and the announcements, not the edit.
    if (!CanChange(key)) return;
    QueueChange(key, which);
    ValueChangeDispatcher<std::any>::Instance().Dispatch(changeKey, NoChangeRecord());
    DataChangeDispatcher::Instance().Dispatch(changeKey);
}

#define TOVRANE_PREFERENCES_MARK_(key, type)                                                              \
    void PreferencesMgr::MarkChanged_##key() {                                                            \
        MarkCollectionChanged(PreferencesKey::key, PreferencesChangeKey::key, PreferenceCollection::key); \
    }
TOVRANE_PREFERENCES_COLLECTIONS(TOVRANE_PREFERENCES_MARK_)
#undef TOVRANE_PREFERENCES_MARK_

JsonValue PreferencesMgr::CollectionJson(PreferenceCollection which) const {
    switch (which) {
#define TOVRANE_PREFERENCES_COLLECTION_JSON_(key, type) \
    case PreferenceCollection::key:                     \
        return JsonUtil::ToJsonObject(record_.key);
        TOVRANE_PREFERENCES_COLLECTIONS(TOVRANE_PREFERENCES_COLLECTION_JSON_)
#undef TOVRANE_PREFERENCES_COLLECTION_JSON_
    }
    return JsonValue();
}

void PendingChangeList::Add(std::string_view key, PreferenceValue value) {
    // Grows only when the records in use fill the vector: after three adds and a Clear, the next
    // Add overwrites items_[0]. Growth can move the records, so pointers to them, such as those
    // FlushList gathers, must not be kept across an Add.
    if (count_ == items_.size()) items_.emplace_back();
    PendingChange& change = items_[count_++];
    change.key.assign(key);
    change.value = std::move(value);
}

void PreferencesMgr::QueueChange(std::string_view key, PreferenceValue value) {
    periodicList_.Add(key, std::move(value));
}

void PreferencesMgr::QueueChangeSoon(std::string_view key, PreferenceValue value) {
    quickList_.Add(key, std::move(value));
}

JsonValue::object_t& PreferencesMgr::ChangeMap() {
    if (!changeMessage_.data || !changeMessage_.data->get().is_object())
        changeMessage_.data = JsonValue::object();
    return changeMessage_.data->get().get_ref<JsonValue::object_t&>();
}

// Searches linearly and returns a position, which holds until ClearChanges because entries are
// only appended. In a map of two keys a third lands at 2, the value slot has after the loop.
std::size_t PreferencesMgr::SlotOf(std::string_view key) {
    auto& map = ChangeMap();
    std::size_t slot = 0;
    for (const auto& entry : map) {
        if (entry.first == key) return slot;
        ++slot;
    }
    map.emplace_back(std::string(key), JsonValue());
    return slot;
}

JsonValue PreferencesMgr::ValueJson(std::string_view key, const PreferenceValue& value) {
    return std::visit(
        [&](const auto& v) -> JsonValue {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, PreferenceCollection>) {
                // A collection is remembered once however often it is queued; SendChanges walks
                // this list to write the content afresh.
                bool known = false;
                for (const auto& mapped : mappedCollections_) known = known || mapped.first == key;
                if (!known) mappedCollections_.emplace_back(std::string(key), v);
                return CollectionJson(v);
            } else {
                return JsonUtil::ToJsonObject(v);
            }
        },
        value);
}

void PreferencesMgr::PutChange(std::string_view key, const PreferenceValue& value) {
    JsonValue json = ValueJson(key, value);
    (ChangeMap().begin() + static_cast<std::ptrdiff_t>(SlotOf(key)))->second = std::move(json);
}

// Takes finished JSON and so bypasses ValueJson, which may append to mappedCollections_;
// SendChanges is iterating that list when it calls this overload.
void PreferencesMgr::PutChange(std::string_view key, JsonValue value) {
    (ChangeMap().begin() + static_cast<std::ptrdiff_t>(SlotOf(key)))->second = std::move(value);
}

void PreferencesMgr::SetAndSend(std::string_view key, const PreferenceValue& value) {
    PutChange(key, value);
    SendChanges();
}

void PreferencesMgr::FlushAll(const std::any& /*param*/) {
    // The periodic list goes second, so for a key in both lists its value stands. One send for
    // both raises data_ver once.
    FlushList(quickList_);
    FlushList(periodicList_);
    SendChanges();
}

void PreferencesMgr::FlushList(PendingList& list) {
    if (list.empty()) return;
    // Each key takes its place in the map at its first change and the value of its last one, so
    // only the last value of a key is written out.
    for (const PendingChange& change : list) {
        // For a=1, b=2, a=3 on an empty map the slots are 0, 1, 0: touched_ gets 0 and 1,
        // latest_[0] ends at a=3, and the map is written as a=3, b=2. The null check keeps a slot
        // from being listed twice.
        std::size_t slot = SlotOf(change.key);
        if (slot >= latest_.size()) latest_.resize(slot + 1, nullptr);
        if (latest_[slot] == nullptr) touched_.push_back(slot);
        latest_[slot] = &change;
    }
    auto& map = ChangeMap();
    for (std::size_t slot : touched_) {
        const PendingChange& change = *latest_[slot];
        (map.begin() + static_cast<std::ptrdiff_t>(slot))->second = ValueJson(change.key, change.value);
        // Back to null for the next flush, which reads null as not yet seen; resetting the touched
        // slots alone spares clearing the whole vector.
        latest_[slot] = nullptr;
    }
    touched_.clear();
    // Cleared last, because latest_ pointed into this list's records.
    list.Clear();
}

void PreferencesMgr::SendChanges() {
    // Must come before data_ver is raised: that puts an entry in the map, so without this test an
    // idle tick would send a message holding nothing but a version.
    if (!changeMessage_.data || changeMessage_.data->get().empty()) return;
    // Without the record its version is unknown; the map waits for the first send after the load.
    if (!CanChange(PreferencesKey::data_ver)) return;
    // Going through the setter gives cache, record and map the same new version, for instance 8
    // after 7. A refused send leaves it raised, so the retry goes out as 9.
    data_ver(cache_.data_ver + 1);
    if (AppConfig::IsWeakNetworkEnabled) {
        if (auto& sync = WeakSync()) {
            // The sync gets no argument, so the change map must still be filled here; it is
            // cleared right after.
            sync();
        } else {
            LogUtil::LogError("[PreferencesMgr]SendChanges: no weak-network sync; changes dropped");
        }
        ClearChanges();
        return;
    }
    // A collection goes out with what it holds now, as it was queued as itself.
    for (const auto& [key, which] : mappedCollections_) PutChange(key, CollectionJson(which));
    auto& sender = CurrentSender();
    bool sent = sender ? sender(changeMessage_) : WSNetMgr::Instance()->Send(changeMessage_);
    if (sent) ClearChanges();
}

void PreferencesMgr::ClearChanges() {
    // Both are emptied together: a collection left in the second list would be written again into
    // each later send.
    if (changeMessage_.data) changeMessage_.data->get().get_ref<JsonValue::object_t&>().clear();
    mappedCollections_.clear();
}

void PreferencesMgr::OnPeriodicTick(TimerTask& /*task*/) {
    // Each tick empties its own list but sends the whole map, so changes left by a refused send go
    // out with whichever timer fires next.
    FlushList(periodicList_);
    SendChanges();
}

void PreferencesMgr::OnQuickTick(TimerTask& /*task*/) {
    FlushList(quickList_);
    SendChanges();
}

}  // namespace tovrane
