#pragma once
// Shared by the player-info tests: the info model and controller live in the module registry, the
// hooks answer from fields of the fixture, every send is captured as its text, and the messages the
// code raises are recorded in order ("Ctrl:9", "Model:1").
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/info/InfoPorts.h"
#include "net/info/PlayerBalances.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "tests/services/module/ModuleTestSupport.h"

namespace tovrane::test {

class InfoFixture : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        ProtoRegistry::RegisterAll();
        Port<InfoStorePort>::StandIn(side_);
        Port<InfoSessionPort>::StandIn(side_);
        Port<InfoChannelPort>::StandIn(side_);

        loginModel = std::make_shared<LoginModel>();
        loginModel->loginDays = 3;
        Mgr().RegisterModel(LoginModel::kName, loginModel);
        Mgr().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Mgr().RegisterCtrl("InfoCtrl", std::make_shared<InfoCtrl>());
        RegisterMoreModules();
        Mgr().InitModule();
        Mgr().StartUpAllModule();
        PlayerBalances::Instance().Init();
        Listen();
    }
    void TearDown() override {
        Mgr().DisposeAllModule();
        // PlayerBalances is a singleton that outlives the fixture, so its state is dropped here
        // before the next test loads its own.
        PlayerBalances::Instance().Reset();
        ModuleFixture::TearDown();
    }

    // SetUp calls this between registering the info modules and InitModule, so what an override
    // registers is initialised and started along with them.
    virtual void RegisterMoreModules() {}

    // A server text through the session's reader and the dispatcher's frame delivery.
    void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        // The assertion returns from Feed, not from the calling test, which goes on with the
        // message undelivered.
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }

    // A text that may be of the wrong shape for its class, which the reader drops (logged).
    void FeedIfRead(std::string_view text) {
        if (auto message = ProtoCodec::ReadServerText(text)) WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }

    // Refers to the live model's data, not a copy, so a test can write through it as well as read.
    S2C_info_data& Held() { return InfoModel::Current()->Info(); }

    std::vector<std::string> events;
    std::vector<std::any> params;
    std::vector<std::string> sent;
    std::vector<std::string> spends;
    // When false, Send refuses before it records, so sent holds just the messages that were taken.
    bool sendResult = true;
    bool offline = false;
    std::int32_t accCredit = 0;
    std::map<std::string, std::int32_t> moduleCounts;
    int countSaves = 0;
    std::shared_ptr<LoginModel> loginModel;

private:
    // The other sides answer from the fixture's fields; every send is captured as its text.
    struct Side final : InfoStorePort, InfoSessionPort, InfoChannelPort {
        explicit Side(InfoFixture& f) : f(f) {}
        std::int32_t AccCredit() override { return f.accCredit; }
        void SetAccCredit(std::int32_t v) override { f.accCredit = v; }
        // Hands out the fixture's own map, so edits by the code under test show in moduleCounts
        // directly.
        std::map<std::string, std::int32_t>* ModuleControlDict() override { return &f.moduleCounts; }
        void MarkModuleControlDictChanged() override { ++f.countSaves; }
        bool IsOfflineBlocked() override { return f.offline; }
        bool Send(const BaseC2SJsonProto& message) override {
            if (!f.sendResult) return false;
            auto text = ProtoCodec::ToJsonText(message);
            // A message the codec cannot write still counts as sent, under a marker that differs
            // from the JSON texts the tests expect.
            f.sent.push_back(text ? *text : std::string("<unregistered>"));
            return true;
        }
        std::string PushToken() override { return "push-token-1"; }
        void ReportCurrencySpent(std::string_view kind, const std::string& from, float value) override {
            // The cast cuts off the fraction: -20.0 is recorded as -20, and -1.5 would be recorded
            // as -1.
            f.spends.push_back(std::string(kind) + "|" + from + "|" + std::to_string(static_cast<int>(value)));
        }
        InfoFixture& f;
    };
    Side side_{*this};

    void Listen() {
        // Messages outside these two lists, NewDay for one, are not recorded, so an empty events
        // says nothing about them.
        for (CtrlMsgId id :
             {CtrlMsg::CommonNotice, CtrlMsg::InfoUpdated, CtrlMsg::ModuleUseLimitReached,
              CtrlMsg::InviteCountChanged, CtrlMsg::GiftsSwitchChanged, CtrlMsg::RankCommissionUpdated}) {
            CtrlDispatcher::Instance().AddListener(
                id, CtrlDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                    events.push_back("Ctrl:" + std::to_string(id.value()));
                    params.push_back(p);
                }));
        }
        for (ModelMsgId id : {ModelMsg::UsdChanged, ModelMsg::CreditChanged, ModelMsg::SpecCoinChanged}) {
            ModelDispatcher::Instance().AddListener(
                id, ModelDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                    events.push_back("Model:" + std::to_string(id.value()));
                    params.push_back(p);
                }));
        }
    }
};

}  // namespace tovrane::test
