/*
 * Answers the UI helper's, the settings window's and the vibration code's questions from the
 * channel, the login model and the saved preferences. Each port looks up its source at the moment
 * of the call and keeps nothing, so a channel or manager that appears later is picked up without
 * wiring again. While a source is missing, the answers fall back to false, zero, null or the
 * application's own version.
 */
#include "app/CommonHelperWiring.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/launch/AppInfo.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "net/common/CommonHelper.h"
#include "net/common/CommonHelperPort.h"
#include "net/info/RawMessage.h"
#include "net/model/LoginModel.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/settings/SettingPort.h"
#include "services/media/VibrationUtil.h"
#include "services/module/ModuleMgr.h"

namespace tovrane::app {

namespace {

struct AppCommonHelper final : CommonHelperPort {
    bool PlatformLoginState() override {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr && current->FirebaseIsLogin();
    }
    // The accepted login reply's `data`, a part of the tree the session read the reply into.
    std::shared_ptr<const JsonValue> LoginData() override {
        // HasInstance is asked first, so a query made while there is no ModuleMgr gives null
        // without calling Instance().
        auto* model = ModuleMgr::HasInstance() ? ModuleMgr::Instance()->GetModel<LoginModel>(LoginModel::kName) : nullptr;
        if (model == nullptr || !model->loginReply) return nullptr;
        auto reply = RawMessage::Tree(*model->loginReply, "[CommonHelper]");
        const JsonValue* data = reply ? RawMessage::Find(*reply, {"data"}) : nullptr;
        // The result points at the `data` node but shares ownership of the whole tree, so the node
        // stays valid as long as the caller holds it. If `data` is missing or is not an object,
        // for example a list or a string, the result is null.
        return data != nullptr && data->is_object() ? std::shared_ptr<const JsonValue>(reply, data) : nullptr;
    }
    bool HasPreferences() override { return PreferencesMgr::HasInstance(); }
    // Zero coins can mean an empty purse or no preferences yet; HasPreferences tells the two
    // apart. The same goes for a zero offline timestamp.
    double Coins() override { return PreferencesMgr::HasInstance() ? PreferencesMgr::Instance()->coin() : 0.0; }
    std::int64_t OfflineTimestamp() override {
        return PreferencesMgr::HasInstance() ? PreferencesMgr::Instance()->offline_timestamp() : std::int64_t{0};
    }
    // The vibration switch is VibrationUtil's.
    bool VibrationSwitch() override { return VibrationUtil::IsOpenVibration(); }
    void SetVibrationSwitch(bool on) override { VibrationUtil::SetOpenVibration(on); }
};

struct ChannelVersion final : SettingPort {
    std::string AppVersion() override {
        channel::BaseChannel* current = channel::Channel::Current();
        // The channel's version wins, and the application's own is used only when there is no
        // current channel.
        return current != nullptr ? current->Ver() : AppInfo::AppVersion;
    }
};

// Timed vibrations go to the channel.
struct ChannelVibration final : ChannelVibrationPort {
    void Vibrate(std::int64_t milliseconds, std::int32_t amplitude) override {
        // Without a current channel the vibration is dropped, not kept for later.
        if (channel::BaseChannel* current = channel::Channel::Current()) current->Vibrate(milliseconds, amplitude);
    }
};

}  // namespace

void CommonHelperWiring::Wire() {
    Port<CommonHelperPort>::Install<AppCommonHelper>();
    Port<SettingPort>::Install<ChannelVersion>();
    Port<ChannelVibrationPort>::Install<ChannelVibration>();
    // A once-listener, so the helper is initialised on the first GlobalStartUpEnd only. Wire has
    // to run before that message goes out, which holds because modules are registered ahead of
    // GlobalMgr's StartUp.
    AppDispatcher::Instance().AddOnceListener(
        AppMsg::GlobalStartUpEnd, AppDispatcher::Listener::FromLambda([](const std::any&) { CommonHelper::Instance()->Init(); }));
}

}  // namespace tovrane::app
