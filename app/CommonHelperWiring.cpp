#include "app/CommonHelperWiring.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/launch/AppInfo.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "net/common/CommonHelper.h"
#include "net/common/CommonHelperHooks.h"
#include "net/model/LoginModel.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/settings/SettingHooks.h"
#include "services/media/VibrationUtil.h"
#include "services/module/ModuleMgr.h"

namespace tovrane::app {

void CommonHelperWiring::Wire() {
    CommonHelperHooks::PlatformLoginState = [] {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr && current->FirebaseIsLogin();
    };
    // The accepted login reply's `data`, read from its text once per reply.
    CommonHelperHooks::LoginData = []() -> std::shared_ptr<const JsonValue> {
        static std::weak_ptr<const S2C_reg_login> seen;
        static std::shared_ptr<const JsonValue> data;
        auto* model = ModuleMgr::HasInstance() ? ModuleMgr::Instance()->GetModel<LoginModel>(LoginModel::kName) : nullptr;
        if (model == nullptr || !model->loginReply) return nullptr;
        if (seen.lock() != model->loginReply) {
            seen = model->loginReply;
            const JsonValue reply = JsonValue::parse(model->loginReply->GetRawJson(), nullptr, false);
            const auto it = reply.is_object() ? reply.find("data") : reply.end();
            data = reply.is_object() && it != reply.end() && it->is_object() ? std::make_shared<const JsonValue>(*it)
                                                                          : nullptr;
        }
        return data;
    };
    CommonHelperHooks::HasPreferences = [] { return PreferencesMgr::HasInstance(); };
    CommonHelperHooks::Coins = [] { return PreferencesMgr::HasInstance() ? PreferencesMgr::Instance()->coin() : 0.0; };
    CommonHelperHooks::OfflineTimestamp = [] {
        return PreferencesMgr::HasInstance() ? PreferencesMgr::Instance()->offline_timestamp() : std::int64_t{0};
    };
    // The vibration switch is VibrationUtil's; timed vibrations and the version go to the channel.
    CommonHelperHooks::VibrationSwitch = [] { return VibrationUtil::IsOpenVibration(); };
    CommonHelperHooks::SetVibrationSwitch = [](bool on) { VibrationUtil::SetOpenVibration(on); };
    VibrationUtil::ChannelVibrate = [](std::int64_t milliseconds, std::int32_t amplitude) {
        if (channel::BaseChannel* current = channel::Channel::Current()) current->Vibrate(milliseconds, amplitude);
    };
    SettingHooks::AppVersion = []() -> std::string {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr ? current->Ver() : AppInfo::AppVersion;
    };
    AppDispatcher::Instance().AddOnceListener(
        AppMsg::GlobalStartUpEnd, AppDispatcher::Listener::FromLambda([](const std::any&) { CommonHelper::Instance()->Init(); }));
}

}  // namespace tovrane::app
