/*
 * Sets up the invite area for tests and records what it does to the outside. Requests leave
 * through a session that turns them into JSON text, server answers enter through `Feed`, and
 * listeners store the UI messages in public vectors that a test can read or clear. A derived
 * fixture registers its own modules after `SetUp` and then calls `Start`; `SetInfo` needs the info
 * model that is current from then on. `TearDown` puts back the process-wide switches, the channel
 * and the list of claimed cards, which would otherwise carry over into later tests.
 */
#pragma once
// A started window manager with the invite area's modules, a login answer and player info to fill,
// the server requests captured as JSON texts, a channel that notes copies, shares and events, and
// the wait mask, tips, congratulation and reward-count messages recorded as they are raised.
#include <memory>
#include <string>
#include <vector>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "economy/exchange/ExchangeCardUtil.h"
#include "features/invite/InviteSessionPort.h"
#include "features/invite/InviteSwitches.h"
#include "framework/message/MsgParam.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/time/DelayCallMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/common/CommonHelper.h"
#include "net/info/InfoModel.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/usersession/PlayerInviteInfo.h"
#include "services/ui/reward/RewardFlyArgs.h"
#include "tests/net/settings/FeatureWindowFixture.h"

namespace tovrane::test {

// All three kinds of call go into one list, so a test can check their order as well as their
// content. Each entry is the method name, a colon and the arguments.
class NotingChannel : public channel::BaseChannel {
public:
    std::vector<std::string> calls;
    void Copy(const std::string& text, const std::string& hint) override { calls.push_back("Copy:" + text + "," + hint); }
    void Share(const std::string& json) override { calls.push_back("Share:" + json); }
    void OnEvent(const std::string& key) override { calls.push_back("OnEvent:" + key); }
};

class InviteFixture : public FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        ProtoRegistry::RegisterAll();
        Port<InviteSessionPort>::StandIn(session_);
        channel_ = std::make_shared<NotingChannel>();
        channel::Channel::Init(channel_);
        // Copied before the next line overwrites the switches; `TearDown` restores this copy.
        savedSwitches_ = CommonHelper::Instance()->switches;
        CommonHelper::Instance()->switches = {.enableRewardTransition = true, .enableCongratulation = true};
        // Forced on, so the tests do not depend on the values in `SwitchConfig`; `TearDown` goes
        // back to those.
        InviteSwitches::invite = true;
        InviteSwitches::payPalTrial = true;
        // This list is static and outlives a single test, so it is emptied here and again in
        // `TearDown`.
        ExchangeCardUtil::ClaimedInviteIds().clear();
        auto login = std::make_shared<LoginModel>();
        // A plain pointer for `SetLogin`; ownership is shared with the module registry.
        login_ = login.get();
        Modules().RegisterModel(LoginModel::kName, login);
        Modules().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Listen(UICtrlMsg::OpenGameLoadingUI, [this](const std::any& p) {
            const auto* info = ParamAs<DelayActionInfo>(p);
            // A parameter of another type is noted as 0, so each opening of the mask still adds
            // one entry. The congratulation and reward listeners below skip such a parameter
            // instead.
            waits.push_back(info ? info->waitTime : 0.0f);
        });
        Listen(UICtrlMsg::OpenCommonCongratulationUI, [this](const std::any& p) {
            if (const auto* request = ParamAs<CongratulationRequest>(p)) congratulations.push_back(*request);
        });
        Listen(UICtrlMsg::CloseCommonCongratulationUI, [this](const std::any&) { ui.push_back("CloseCongratulation"); });
        Listen(UICtrlMsg::OpenRewardTransitionUI, [this](const std::any& p) {
            if (const auto* args = ParamAs<RewardFlyArgs>(p)) rewards.push_back(*args);
        });
        // Added directly because this message travels on the `CtrlDispatcher`, while `Listen`
        // serves the `UICtrlDispatcher`.
        CtrlDispatcher::Instance().AddListener(
            CtrlMsg::PopupClosed, CtrlDispatcher::Listener::FromLambda([this](const std::any&) { ++popupClosed; }));
    }
    void TearDown() override {
        // The base goes first, so the channel is still installed while the windows and modules are
        // taken down.
        FeatureWindowFixture::TearDown();
        channel::Channel::Dispose();
        CommonHelper::Instance()->switches = savedSwitches_;
        InviteSwitches::invite = SwitchConfig::EnableInvite;
        InviteSwitches::payPalTrial = SwitchConfig::EnablePayPalTrial;
        ExchangeCardUtil::ClaimedInviteIds().clear();
    }

    // Starts the registered modules with the player info held where the invite figures read it.
    void Start() {
        // The modules start first; the info model is asked for afterwards and handed to the invite
        // figures.
        StartModules();
        PlayerInviteInfo::Instance()->SetInfoModel(InfoModel::Current());
    }
    void SetLogin(const char* json) {
        // Replaces the whole answer: a field that the new text leaves out does not keep its
        // earlier value. The assertion ends this helper only, and the calling test runs on after
        // it.
        login_->loginData = JsonUtil::FromJson<S2C_reg_login_data>(json);
        ASSERT_TRUE(login_->loginData.has_value()) << json;
    }
    void SetInfo(const char* json) {
        // Parsed into a local first, so a text that cannot be read leaves the current info
        // untouched. No message is raised; a test that wants a reaction dispatches one itself.
        auto info = JsonUtil::FromJson<S2C_info_data>(json);
        ASSERT_TRUE(info.has_value()) << json;
        InfoModel::Current()->Info() = *info;
    }
    static void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        // `Dispatch` is followed at once by `OnUpdate`, so the answer has been handled when `Feed`
        // returns and the test can check its effects on the next line.
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }
    // Frames of 0.1 s of scaled time.
    void Seconds(float seconds) { StepFrames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }
    NotingChannel& channel() { return *channel_; }

    std::vector<std::string> sent;
    std::vector<float> waits;
    std::vector<CongratulationRequest> congratulations;
    std::vector<RewardFlyArgs> rewards;
    std::vector<std::string> ui;
    int popupClosed = 0;

private:
    template <class F>
    static void Listen(UICtrlMsgId id, F&& f) {
        UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda(std::forward<F>(f)));
    }
    struct Session final : InviteSessionPort {
        explicit Session(std::vector<std::string>& sent) : sent(sent) {}
        // Reports success for every message, so the tests always see a request as sent. A type
        // that the codec cannot turn into text is kept as `<unregistered>` and does not vanish.
        bool Send(const BaseC2SJsonProto& message) override {
            sent.push_back(ProtoCodec::ToJsonText(message).value_or("<unregistered>"));
            return true;
        }
        std::vector<std::string>& sent;
    };
    // Writes into `sent` by reference, so a test may clear that vector between steps and go on
    // reading new requests from it.
    Session session_{sent};
    std::shared_ptr<NotingChannel> channel_;
    CommonHelper::Switches savedSwitches_;
    LoginModel* login_ = nullptr;
};

}  // namespace tovrane::test
