/*
 * Connects a real controller and model to a recording server port, so a test can play both the
 * player and the server. Ctrl() feeds the controller, whose requests pile up in the port, and
 * Answer() sends a reply through the same dispatcher the game listens on. Messages raised on the
 * way are kept as short strings in one list, in the order they arrive. SetUp puts the login data,
 * the port and the model in place before the controller starts.
 */
#pragma once
// A live raffle controller and model over the recording channel manager, with a login
// configuration of four prizes and three packs, the requests captured as JSON texts, the server
// clock set by the test, and the controller and window messages noted as they are raised.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/raffle/RaffleCtrl.h"
#include "features/raffle/RaffleModel.h"
#include "framework/message/MsgParam.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/info/PlayerBalances.h"
#include "services/ui/reward/RewardFlyArgs.h"
#include "tests/channel/game/ChannelMgrFixture.h"

namespace tovrane::test {

// Send reports success for every message, so these tests follow the path of a working connection.
// Time stands still at now until a test changes it.
struct RecordingRaffleServer final : RaffleServerPort {
    std::vector<std::string> sent;
    std::int64_t now = 0;
    bool Send(const BaseC2SJsonProto& message) override {
        // A message the codec cannot turn into text is still recorded, under a marker, so it shows
        // up in a comparison instead of vanishing.
        sent.push_back(ProtoCodec::ToJsonText(message).value_or("<unregistered>"));
        return true;
    }
    std::int64_t Now() override { return now; }
};

class RaffleFixture : public ChannelMgrFixture {
protected:
    // The numbers are chosen to be told apart in results: 0.1 off per purchase up to 0.3, a video
    // wait of 5 minutes, and a daily gift of 3 that differs from the single ticket announced.
    static constexpr const char* kLogin =
        R"({"conf":{"reward":[{"number":1,"type":3,"value":100,"probability":0.01},)"
        R"({"number":2,"type":2,"value":500,"probability":0.02},{"number":3,"type":3,"value":10,"probability":0.1},)"
        R"({"number":4,"type":2,"value":50,"probability":0.2}],)"
        R"("shop":[{"price":25,"tickets":10},{"price":60,"tickets":30},{"price":100,"tickets":60}],)"
        R"("daily_free":3,"sale_rate":0.1,"sale_max":0.3,"ad_cnt":3,"ad_wait_time":5}})";

    void SetUp() override {
        ChannelMgrFixture::SetUp();
        SetLoginData(kLogin);
        Port<RaffleServerPort>::StandIn(server);
        auto held = std::make_shared<RaffleModel>();
        // A borrowed pointer. The local shared pointer ends with SetUp, so model stays valid only
        // as long as the registration below keeps the object alive.
        model = held.get();
        ModuleMgr::Instance()->RegisterModel(RaffleModel::kName, held);
        ctrl.Init();
        for (CtrlMsgId id : {CtrlMsg::PopupRaffleRules, CtrlMsg::RaffleEntryDone, CtrlMsg::RaffleExtraInfoUpdated,
                             CtrlMsg::RaffleHistoryUpdated}) {
            CtrlDispatcher::Instance().AddListener(id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any&) {
                                                       // These messages are noted by number alone; the
                                                       // window messages below add their payload after a
                                                       // colon.
                                                       heard.push_back(std::to_string(id.value()));
                                                   }));
        }
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::OpenTipsUI, UICtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
                // ParamAs yields a pointer, and a null one is noted as a question mark. A wrong
                // payload type then fails the comparison instead of crashing the test.
                const auto* text = ParamAs<std::string>(p);
                heard.push_back("tips:" + (text ? *text : std::string("?")));
            }));
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::OpenTicketBannerUI, UICtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
                const auto* tickets = ParamAs<int>(p);
                heard.push_back("10055:" + (tickets ? std::to_string(*tickets) : std::string("?")));
            }));
        UICtrlDispatcher::Instance().AddListener(
            UICtrlMsg::OpenRewardTransitionUI, UICtrlDispatcher::Listener::FromLambda([this](const std::any& p) {
                const auto* args = ParamAs<RewardFlyArgs>(p);
                // Noted as reward type, old value and new value: a diamond prize of 500 on a
                // balance of 40 reads 10029:2,40,540.
                heard.push_back(args ? "10029:" + std::to_string(static_cast<int>(args->rewardType)) + "," +
                                           std::to_string(static_cast<int>(args->lastValue)) + "," +
                                           std::to_string(static_cast<int>(args->newValue))
                                     : "10029:?");
            }));
    }

    void TearDown() override {
        // The controller is disposed first, while the balances and the base fixture it works with
        // are still up.
        ctrl.Dispose();
        PlayerBalances::Instance().Reset();
        ChannelMgrFixture::TearDown();
    }

    static void Ctrl(CtrlMsgId id, const std::any& param = {}) { CtrlDispatcher::Instance().Dispatch(id, param); }

    // One server answer delivered as the session would in a frame.
    static void Answer(const std::string& text) {
        // Text that cannot be read fails the test here, but the assertion leaves just this
        // function and the caller carries on. With good text, the listeners have run by the time
        // Answer returns, so results can be checked at once.
        auto message = ProtoCodec::ReadServerText(text);
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(std::move(message));
        WSNetDispatcher::Instance().OnUpdate();
    }

    // The data is pasted in unquoted, so it must be a complete JSON object, braces included.
    static std::string ExtraInfoAnswer(const std::string& data) {
        return R"({"type":"S2C_common_raffle_extra_info","id":1,"data":)" + data + "}";
    }

    // Returns the list and leaves it empty, so a second call in a row yields nothing.
    std::vector<std::string> Take() { return std::exchange(server.sent, {}); }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    RecordingRaffleServer server;
    RaffleModel* model = nullptr;
    RaffleCtrl ctrl;
    std::vector<std::string> heard;
};

// Compared as exact text. The extra info request has no data key at all, while the history request
// carries an empty object.
inline constexpr const char* kExtraInfoRequest = R"({"type":"C2S_common_raffle_extra_info"})";
inline constexpr const char* kHistoryRequest = R"({"type":"C2S_common_raffle_history","data":{}})";

}  // namespace tovrane::test
