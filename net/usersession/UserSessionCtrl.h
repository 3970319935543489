#pragma once
// The app's one entry for user analytics: features count named events and set named statuses.
// With `useCoreSdk` (its value; nothing changes it) every call goes straight to the core SDK.
// Otherwise statuses and counts are collected and sent to the game server every 2 s as
// C2S_user_status and C2S_user_event; what is unsent at a pause waits in the stored preferences
// ("UserSessionCtrl_status", "UserSessionCtrl_events") until the next main-screen start.
#include <any>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "framework/time/Timer.h"
#include "framework/util/JsonUtil.h"
#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class UserSessionCtrl : public BaseCtrl {
public:
    static constexpr const char* kStatusKey = "UserSessionCtrl_status";
    static constexpr const char* kEventsKey = "UserSessionCtrl_events";

    // The live controller, between its init and its dispose.
    static UserSessionCtrl* Instance() { return instance_; }
    static inline bool useCoreSdk = true;

    UserSessionCtrl();

    void CountEvent(const std::string& name);
    void SetStatus(const std::string& name, const std::string& value);
    void SetStatus(const std::string& name, std::int32_t value);
    void LogNormal(const std::string& name, const std::string& value);
    void LogZeraroziLoss(const std::string& value);
    void LogJson(const std::string& name, const std::map<std::string, JsonValue>& map);
    template <typename V>
    void LogJson(const std::string& name, const std::map<std::string, V>& map) {
        std::map<std::string, JsonValue> values;
        for (const auto& [key, value] : map) values.emplace(key, JsonUtil::ToJsonObject(value));
        LogJson(name, values);
    }

    void OnMainSceneShown(const std::any& param);
    void OnAppPaused(const std::any& param);
    void OnStatusTimer(TimerTask& task);
    void OnEventTimer(TimerTask& task);

    void RestoreSaved();
    bool SendStatus();
    bool SendEvents();
    void SaveStatus();
    void SaveEvents();

    const std::map<std::string, std::string>& StatusMap() const { return statusMap; }
    const std::map<std::string, std::int32_t>& EventCounts() const { return eventCounts; }
    bool TimersRunning() const { return statusTimer != nullptr || eventTimer != nullptr; }

protected:
    void OnInit() override { instance_ = this; }
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    static inline UserSessionCtrl* instance_ = nullptr;

    float statusInterval = 2.0f;
    float eventInterval = 2.0f;
    std::map<std::string, std::string> statusMap;
    std::map<std::string, std::int32_t> eventCounts;
    TimerTaskPtr statusTimer;
    TimerTaskPtr eventTimer;
    // Made once with their payloads; each send refills the batch lists in place, so their records
    // and strings keep their storage from one send to the next.
    C2S_user_status statusMessage;
    C2S_user_event eventMessage;
};

}  // namespace tovrane
