/*
 * Lets a test drive the real channel manager and read back what it did. SetUp installs a recording
 * channel and send port, fills in the login model, adds the listeners and only then starts the
 * manager, so its first messages are heard too. Channel calls land in RecordingChannel::calls,
 * server requests in send.sent, and app and common messages in two text lists, each in the order
 * they happened. A test then compares whole lists, which catches extra calls as well as absent
 * ones. TearDown disposes the manager before the base fixture goes down.
 */
#pragma once
// A started channel manager over a default channel that records what the manager asked of it,
// with a login model to fill, the server requests captured as JSON texts, and the toast, tips,
// wait-mask and common messages recorded as they are raised.
#include <memory>
#include <string>
#include <vector>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "channel/game/ChannelMgr.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/DelayCallMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "services/module/ModuleMgr.h"
#include "tests/channel/core/ChannelFixture.h"

namespace tovrane::test {

// The default channel with every call the manager makes noted as "Call:argument".
class RecordingChannel : public channel::BaseChannel {
public:
    using BaseChannel::OnFBEvent;
    // The two readiness flags are the answers to the manager's readiness questions; a test sets
    // one to false to reach the not-loaded paths.
    bool videoReady = true;
    bool interstitialReady = true;
    std::string adWords;
    std::vector<std::string> calls;

    // The question itself is recorded too, so a comparison of the whole list also shows whether
    // the manager asked before it acted.
    bool IsPreLoadVideoAdSuccess(const std::string& key) override {
        calls.push_back("IsPreLoadVideoAdSuccess:" + key);
        return videoReady;
    }
    void PreLoadVideoAd(const std::string& key) override { calls.push_back("PreLoadVideoAd:" + key); }
    void ShowVideoAd(const std::string& key, std::int32_t viewId) override {
        calls.push_back("ShowVideoAd:" + key + "," + std::to_string(viewId));
        // Noting comes first and the default behaviour second, so the default channel still plays
        // its video through and whatever it calls in turn is listed after this entry.
        BaseChannel::ShowVideoAd(key, viewId);
    }
    bool IsPreLoadInterstitialAd(const std::string& key) override {
        calls.push_back("IsPreLoadInterstitialAd:" + key);
        return interstitialReady;
    }
    void ShowInterstitialAd(const std::string& key) override {
        calls.push_back("ShowInterstitialAd:" + key);
        BaseChannel::ShowInterstitialAd(key);
    }
    void Toast(const std::string& text) override {
        calls.push_back("Toast:" + text);
        BaseChannel::Toast(text);
    }
    void Share(const std::string& json) override {
        calls.push_back("Share:" + json);
        BaseChannel::Share(json);
    }
    void OnEvent(const std::string& key) override { calls.push_back("OnEvent:" + key); }
    void OnEventParam(const std::string& key, const std::string& value) override {
        calls.push_back("OnEventParam:" + key + "," + value);
    }
    void OnEventValue(const std::string& key, std::int32_t value, bool log) override {
        // The flag adds text only when it is true: 5000 with log gives
        // "OnEventValue:login_succeed,5000,log", and without it the entry ends at the number.
        calls.push_back("OnEventValue:" + key + "," + std::to_string(value) + (log ? ",log" : ""));
    }
    void OnFBEvent(const std::string& key, const std::string& value) override {
        calls.push_back("OnFBEvent:" + key + "," + value);
    }
    void OnFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) override {
        // std::to_string prints a double with six decimals, so -30.0 is noted as "-30.000000";
        // expected texts must be written that way.
        calls.push_back("OnFBEvent:" + key + "," + std::to_string(valueToSum) + "," + parametersJson);
    }
    void ReportError(const std::string& text) override { calls.push_back("ReportError:" + text); }
    // Leaves no entry in calls, so reading the referrer does not disturb a test that compares the
    // whole list.
    std::string GetAdWords() override { return adWords; }

    std::size_t Count(const std::string& call) const {
        std::size_t n = 0;
        // Matches the whole entry, arguments included; a bare method name or a prefix counts as
        // zero.
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    bool Has(const std::string& call) const { return Count(call) != 0; }
};

struct RecordingSend final : ChannelMgrSendPort {
    std::vector<std::string> sent;
    bool Send(const BaseC2SJsonProto& message) override {
        // A message the codec cannot turn into text is kept as "<unregistered>", so the send still
        // takes its place in the list and fails the comparison visibly.
        sent.push_back(ProtoCodec::ToJsonText(message).value_or("<unregistered>"));
        return true;
    }
};

class ChannelMgrFixture : public channel::test::ChannelFixture {
protected:
    // Keeps the base fixture from starting a channel of its own, since SetUp installs the
    // recording one.
    bool StartChannel() const override { return false; }

    void SetUp() override {
        ChannelFixture::SetUp();
        recording_ = std::make_shared<RecordingChannel>();
        channel::Channel::Init(recording_);
        ProtoRegistry::RegisterAll();
        Port<ChannelMgrSendPort>::StandIn(send);
        auto model = std::make_shared<LoginModel>();
        // A borrowed pointer: the model is owned by the shared pointer handed to ModuleMgr, and
        // tests change its fields through this one.
        login = model.get();
        ModuleMgr::Instance()->RegisterModel(LoginModel::kName, model);
        AppDispatcher::Instance().AddListener(AppMsg::ShowToast, Note("ShowToast"));
        AppDispatcher::Instance().AddListener(AppMsg::ShowTips, Note("ShowTips"));
        AppDispatcher::Instance().AddListener(AppMsg::HideGameLoading, Note("HideGameLoading"));
        AppDispatcher::Instance().AddListener(
            AppMsg::ShowGameLoadingTimed, AppDispatcher::Listener::FromLambda([this](const std::any& p) {
                const auto* info = ParamAs<DelayActionInfo>(p);
                // A payload of another type is noted with -1.000000, while a wait of five seconds
                // reads "ShowGameLoadingTimed:5.000000".
                app.push_back("ShowGameLoadingTimed:" + std::to_string(info ? info->waitTime : -1.0f));
                // Kept rather than run, so a test can fire the time-out by hand at the moment it
                // chooses.
                if (info) waitMaskAction = info->action;
            }));
        CtrlDispatcher::Instance().AddListener(CtrlMsg::CommonMsg, CtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
            const auto* record = ParamAs<CtrlCommonMsgData>(p);
            common.push_back(record ? record->msg + ":" + std::to_string(record->int1Value) : "?");
        }));
        mgr().Init();
        mgr().StartUp();
    }

    void TearDown() override {
        // A test may already have disposed the manager itself, so it is looked for before it is
        // disposed here.
        if (ChannelMgr::HasInstance()) ChannelMgr::Instance()->Dispose();
        ChannelFixture::TearDown();
    }

    static ChannelMgr& mgr() { return *ChannelMgr::Instance(); }
    RecordingChannel& rec() { return *recording_; }

    // Replaces the whole login record, so fields set by an earlier call are gone. The assertion
    // ends only this helper, not the test that called it.
    void SetLoginData(const char* json) {
        login->loginData = JsonUtil::FromJson<S2C_reg_login_data>(json);
        ASSERT_TRUE(login->loginData.has_value());
    }

    // A callback that notes each answer.
    ChannelMgr::ResultCallback Answers(std::vector<bool>& into) {
        // Holds the vector by reference, so the vector must live until the request has been
        // answered.
        return ChannelMgr::ResultCallback::FromLambda([&into](bool ok) { into.push_back(ok); });
    }

    RecordingSend send;
    LoginModel* login = nullptr;
    std::vector<std::string> app;
    std::vector<std::string> common;
    Delegate<void()> waitMaskAction;

private:
    AppDispatcher::Listener Note(std::string name) {
        return AppDispatcher::Listener::FromLambda([this, name](const std::any& p) {
            const auto* text = ParamAs<std::string>(p);
            app.push_back(name + (text ? ":" + *text : std::string()));
        });
    }

    std::shared_ptr<RecordingChannel> recording_;
};

}  // namespace tovrane::test
