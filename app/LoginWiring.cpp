/*
 * Translates the login code's text keys and call names into methods of the current channel, so
 * that code needs no channel headers. The channel is looked up afresh on each use, and with none
 * present values come back empty and calls do nothing. Timed events and the install referrer go
 * through ChannelMgr instead, and the login success goes to the core SDK.
 */
#include "app/LoginWiring.h"

#include <string>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/core/CoreSDK.h"
#include "channel/game/ChannelMgr.h"
#include "net/login/LoginServices.h"

namespace tovrane::app {

namespace {

using channel::BaseChannel;

// The channel's values by the keys the login request names, and its calls by name.
struct ChannelLogin final : LoginChannelPort {
    // Returns nullopt for an unknown key or a missing channel, which differs from an empty string
    // the channel itself gave. Keys are matched exactly, including case. A new key the login
    // request names needs a line here, or it gets no value.
    std::optional<std::string> Value(std::string_view key) override {
        BaseChannel* c = channel::Channel::Current();
        if (!c) return std::nullopt;
        if (key == "pg") return c->PackageName();
        // Numbers and flags are turned into text because each value shares one string type:
        // version code 12 becomes "12", and the debug flag becomes "true" or "false".
        if (key == "ver_code") return std::to_string(c->VerCode());
        if (key == "debug") return c->IsDebug() ? "true" : "false";
        if (key == "lang") return c->Lang();
        if (key == "ver") return c->Ver();
        if (key == "dev_fac") return c->DevFac();
        if (key == "channel") return c->ChannelCode();
        if (key == "sdk_int") return std::to_string(c->SdkInt());
        if (key == "dev_model") return c->DevModel();
        if (key == "network") return c->Network();
        if (key == "imsi") return c->Imsi();
        if (key == "os_ver") return c->OsVer();
        if (key == "aid") return c->Aid();
        if (key == "umid") return c->Umid();
        if (key == "idfa") return c->Idfa();
        if (key == "ids") return c->Ids();
        return std::nullopt;
    }

    // Picks the channel method by name and passes the text on as it came. An unknown name falls
    // through the chain without effect, so a misspelt call goes unnoticed. The store call takes no
    // text and ignores what it is given.
    void Call(std::string_view call, const std::string& text) override {
        BaseChannel* c = channel::Channel::Current();
        if (!c) return;
        if (call == "sendUID") c->SendUID(text);
        else if (call == "onProfileSignIn") c->OnProfileSignIn(text);
        else if (call == "setAdLimitConfig") c->SetAdLimitConfig(text);
        else if (call == "setAdConfig") c->SetAdConfig(text);
        else if (call == "setTrackEventTokenMap") c->SetTrackEventTokenMap(text);
        else if (call == "updateApp") c->UpdateApp(text);
        else if (call == "feedback") c->Feedback(text);
        else if (call == "openAppInStore") c->OpenAppInStore();
    }

    void SetInterstitialAdInterval(std::int32_t seconds) override {
        if (BaseChannel* c = channel::Channel::Current()) c->SetInterstitialAdInterval(seconds);
    }
    void ReportEventParam(const std::string& name, const std::string& value) override {
        // Reports made while there is no current channel are dropped, not queued.
        if (BaseChannel* c = channel::Channel::Current()) c->OnEventParam(name, value);
    }
    void ReportFbEvent(const std::string& name) override {
        if (BaseChannel* c = channel::Channel::Current()) c->OnFBEvent(name);
    }
    // The timer is kept in ChannelMgr under the event's name, so BeginTimedEvent and EndTimedEvent
    // have to be given the same name.
    void BeginTimedEvent(const std::string& name) override { ChannelMgr::Instance()->StartEventTimer(name); }
    void EndTimedEvent(const std::string& name, std::int64_t maxMilliseconds, bool log) override {
        ChannelMgr::Instance()->EndEventTimer(name, static_cast<double>(maxMilliseconds), log);
    }
    void OnLoginSuccess(const std::string& uid, const std::string& url) override {
        // The core SDK is looked up separately from the channel and may be missing on its own,
        // hence its own null test.
        if (channel::BaseCoreSDK* core = channel::CoreSDK::Current()) core->OnLoginSuccess(uid, url);
    }
    void ReportInstallReferrer() override { ChannelMgr::Instance()->OnSendAdwords(); }
};

}  // namespace

void LoginWiring::Wire() { Port<LoginChannelPort>::Install<ChannelLogin>(); }

}  // namespace tovrane::app
