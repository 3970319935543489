#pragma once
// Weak-network mode: with the switch on (setting WEAK_NETWORK) the game starts and plays without
// the server from what the last successful login left on the device. This controller keeps those
// caches, says whether an offline login is possible, reconciles the device's and the server's
// copies of the player's preferences at every login and sends the server only the keys that
// differ from what it last accepted; while offline it asks the player (the network-error window)
// before features that need the server, and starts reconnections.
//
// Preference records are compared written in full (every key, defaults included), so a value set
// back to its default still counts as a change. With the switch off every operation answers as an
// online-only client would and nothing is written.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/port/Port.h"
#include "net/login/WeakNetworkPort.h"
#include "net/prefs/Preferences.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

// The game settings of plain-address clients, kept by the reconnect library beside this one (the
// app fills it).
struct WeakNetworkSettingsPort {
    TOVRANE_PORT(WeakNetworkSettingsPort, required);

    // Whether they are usable offline (never downloaded, or a cache that reads).
    virtual bool ObsoleteConfigUsable() { return true; }
    // Names the settings the client used last, as its online settings step would; a login from the
    // caches skips that step.
    virtual void UseOfflineGameSettings() {}
};

class WeakNetworkCtrl : public BaseCtrl, public WeakNetworkPort {
public:
    static constexpr const char* kName = "WeakNetworkCtrl";
    // Server time minus device time in seconds at the last login reply cached, so an offline start
    // dates itself on the server's clock.
    static constexpr std::string_view kServerOffsetKey = "WeakNetworkCtrl_serverTimeOffset";

    static WeakNetworkCtrl* Instance() { return instance_; }

    void SetWeakNetworkMode(bool on) override;
    bool IsInWeakNetworkMode() const { return isWeakNetworkMode; }
    void CacheLoginReply(const S2C_reg_login& reply) override;
    void ReconcilePreferences(S2C_reg_login& reply) override;
    std::shared_ptr<S2C_reg_login> GetCachedLoginReply() override;
    bool CanOfflineLogin();
    bool CheckOfflineMode() override;
    void StartOfflineLogin();
    // The reconnect window asks this before it opens; true without an instance.
    static bool MayShowReconnect();
    bool IsOfflineBlocked();
    void Reconnect();
    // The keys of `current` whose value differs from `snapshot` (or that it lacks) go to the
    // server; true when nothing differs or the message went out.
    bool SendPreferenceDiff(const JsonValue& snapshot, const JsonValue& current);
    void SavePreferencesAndSync();
    void RequireNetwork();
    void ReleaseNetwork();

    // Every key of the record, defaults included, in declaration order.
    static JsonValue FullJson(const Preferences& record);
    // A stored or received record read and written in full; none when it is not an object.
    static std::optional<JsonValue> FullJson(const JsonValue& stored);

    bool isWeakNetworkMode = false;
    bool canOfflineMode = false;
    bool networkRequired = false;
    std::int32_t networkRequests = 0;
    C2S_preferences preferencesMessage;
    std::optional<JsonValue> serverSnapshot;

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void OnNetworkErrorChoice(const std::any& param);
    // Sends what differs from the server's last accepted copy; once sent, `current` is that copy.
    void SyncToServer(JsonValue current);
    bool GameConfigAvailableOffline() const;
    bool AllCachesValid() const;
    // Already in weak-network mode, or every cache an offline start needs is there and readable.
    bool OfflineReady() const;
    static bool IsOnline();

    static inline WeakNetworkCtrl* instance_ = nullptr;
};

}  // namespace tovrane
