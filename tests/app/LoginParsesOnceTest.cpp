// One login answer over a real session is parsed once: the session's read of the frame, and every
// later reader (the login, the info merge, the UI helper's login data through the app's wiring)
// reads the tree it kept.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/CommonHelperWiring.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/common/CommonHelper.h"
#include "net/common/CommonHelperPort.h"
#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/login/LoginCtrl.h"
#include "net/model/LoginModel.h"
#include "net/login/LoginServices.h"
#include "net/login/WeakNetworkPort.h"
#include "net/settings/SettingPort.h"
#include "platform/engine/JsonReader.h"
#include "services/media/VibrationUtil.h"
#include "services/module/ModuleMgr.h"
#include "tests/support/SessionFixture.h"

namespace tovrane::test {
namespace {

using Json = nlohmann::json;

// Only the answer holds it, so the tally counts the parses of that one text.
constexpr const char* kUid = "u-parsed-once-4b1e";

class LoginParsesOnceTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // An earlier boot of this program may have left its weak-network controller as the port.
        WeakNetworkPort::SetCurrent(nullptr);
        CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginSucceeded, CtrlDispatcher::Listener::FromLambda(
                                                                           [this](const std::any&) { loggedIn = true; }));
        auto& s = AddServer(true);
        s.SetResponder([](const LoopbackWsServer::Frame& f) -> std::vector<LoopbackWsServer::Reply> {
            Json request = Json::parse(f.data, nullptr, false);
            if (!request.is_object() || request.value("type", "") != "C2S_reg_login") return {};
            Json reply = {{"type", "S2C_reg_login"},
                          {"data",
                           {{"uid", kUid},
                            {"now", 1704067300},
                            {"login_cnt", 1},
                            {"login_days", 1},
                            {"invite_code", "INV42"},
                            {"personal", {{"invited", 3}}},
                            {"basic", {{"credit", 5}, {"USD", 1.5}}},
                            {"extra_fields", {{"invite", {{"count", 2}}}}}}}};
            return {{true, reply.dump()}};
        });
        UseServers({s.BaseUrl()});
        StartSession();
        auto* mgr = ModuleMgr::Instance();
        mgr->RegisterModel("InfoModel", std::make_shared<InfoModel>());
        mgr->RegisterModel(LoginModel::kName, std::make_shared<LoginModel>());
        mgr->RegisterCtrl("InfoCtrl", std::make_shared<InfoCtrl>());
        mgr->RegisterCtrl(LoginCtrl::kName, login);
        mgr->InitModule();
        app::CommonHelperWiring::Wire();
    }
    void TearDown() override {
        ModuleMgr::Instance()->DisposeAllModule();
        // What the app's wiring installed goes with this test.
        Port<CommonHelperPort>::Reset();
        Port<SettingPort>::Reset();
        Port<ChannelVibrationPort>::Reset();
        SessionFixture::TearDown();
    }

    std::shared_ptr<LoginCtrl> login = std::make_shared<LoginCtrl>();
    bool loggedIn = false;
};

TEST_F(LoginParsesOnceTest, TheLoginAnswerIsParsedOnceThroughTheWholeLoginRoad) {
    engine::JsonParseTally parses(kUid);
    ASSERT_TRUE(login->ConnectLogin());
    ASSERT_TRUE(Pump([&] { return loggedIn; }));

    auto* info = ModuleMgr::Instance()->GetModel<InfoModel>("InfoModel");
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->Info().personal);
    EXPECT_EQ(info->Info().personal->invited, 3);
    ASSERT_TRUE(info->Info().invite);
    EXPECT_EQ(info->Info().invite->count, 2);
    auto data = CommonHelper::Instance()->LoginData();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->at("invite_code"), "INV42");
    EXPECT_EQ(CommonHelper::Instance()->LoginData(), data);

    EXPECT_EQ(parses.count(), 1);
}

}  // namespace
}  // namespace tovrane::test
