#include "app/CommonHelperWiring.h"

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "net/common/CommonHelper.h"
#include "net/common/CommonHelperHooks.h"
#include "net/prefs/PreferencesMgr.h"

namespace tovrane::app {

void CommonHelperWiring::Wire() {
    CommonHelperHooks::PlatformLoginState = [] {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr && current->FirebaseIsLogin();
    };
    CommonHelperHooks::HasPreferences = [] { return PreferencesMgr::HasInstance(); };
    CommonHelperHooks::Coins = [] { return PreferencesMgr::HasInstance() ? PreferencesMgr::Instance()->coin() : 0.0; };
    CommonHelperHooks::OfflineTimestamp = [] {
        return PreferencesMgr::HasInstance() ? PreferencesMgr::Instance()->offline_timestamp() : std::int64_t{0};
    };
    AppDispatcher::Instance().AddOnceListener(
        AppMsg::GlobalStartUpEnd, AppDispatcher::Listener::FromLambda([](const std::any&) { CommonHelper::Instance()->Init(); }));
}

}  // namespace tovrane::app
