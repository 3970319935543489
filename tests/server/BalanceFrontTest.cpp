// The client's balance front against this server: a credit made offline, or one whose answer was
// lost with its connection, reaches the player's balance exactly once.
#include "net/config/AppTables.h"
#include "net/info/InfoPorts.h"
#include "net/info/PlayerBalances.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "services/table/BaseVO.h"
#include "tests/server/ServerTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::server::test {
namespace {

class BalanceFrontTest : public tovrane::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        AppSetting::PackageId = "com.ostravane.tovrane";
        options_.dataDir = data_.path();
        options_.timerScanSeconds = 0;
        options_.clock = [] { return std::int64_t{1767225600}; };
        server_ = std::make_unique<RunningServer>(options_);
        ProtoRegistry::RegisterAll();
        Port<InfoSessionPort>::StandIn(session_);
        PlayerBalances::Instance().Init();
        row_.index = 3;
        Connect();
    }
    void TearDown() override {
        PlayerBalances::Instance().Reset();
        client.reset();
        server_.reset();
        EngineFixture::TearDown();
    }

    // A new connection of the same device, logged in.
    void Connect() {
        client = std::make_unique<Client>(server_->port());
        json login = {{"type", "C2S_reg_login"},
                      {"id", 1},
                      {"data", {{"ver", "1.1.0"}, {"ver_code", 100}, {"crypt_info", {{"aid", "device-1"}}}}}};
        ASSERT_EQ(client->Call(login).value("err", ""), "");
    }
    // The server's next message, handed to the client's dispatcher as the session would.
    void Deliver() {
        auto answer = client->Read();
        ASSERT_TRUE(answer.has_value());
        auto message = ProtoCodec::ReadServerText(answer->dump());
        ASSERT_NE(message, nullptr) << answer->dump();
        WSNetDispatcher::Instance().Dispatch(message);
        WSNetDispatcher::Instance().OnUpdate();
    }
    double ServerUsd() {
        return client->Call({{"type", "C2S_info"}, {"id", 9}, {"data", {{"fields", {"basic"}}}}})["data"]["basic"]["USD"];
    }
    static PlayerBalances& Balances() { return PlayerBalances::Instance(); }

    std::unique_ptr<Client> client;
    bool offline = false;
    int sends = 0;
    BaseVO row_{ModuleControlVOModel::Instance()};

private:
    struct Session final : InfoSessionPort {
        explicit Session(BalanceFrontTest& f) : f(f) {}
        bool IsOfflineBlocked() override { return f.offline; }
        bool Send(const BaseC2SJsonProto& message) override {
            if (f.offline) return false;
            auto text = ProtoCodec::ToJsonText(message);
            if (!text) return false;
            ++f.sends;
            f.client->Send(json::parse(*text));
            return true;
        }
        BalanceFrontTest& f;
    };
    tovrane::test::ScopedTestAesKey key_;
    TempDir data_;
    ServerOptions options_;
    std::unique_ptr<RunningServer> server_;
    Session session_{*this};
};

TEST_F(BalanceFrontTest, ACreditMadeOfflineReachesTheServerOnceAfterTheNextLogin) {
    Balances().LoadFromLogin(0, 0);
    offline = true;
    ASSERT_TRUE(Balances().AddUsd(1.5f, &row_, "cash"));
    EXPECT_DOUBLE_EQ(Balances().usd(), 1.5);
    EXPECT_EQ(sends, 0);

    // Back online: a new connection and a login send what was kept.
    offline = false;
    Connect();
    Balances().LoadFromLogin(ServerUsd(), 0);
    EXPECT_EQ(sends, 1);
    Deliver();
    EXPECT_TRUE(Balances().KeptCredits().empty());
    EXPECT_DOUBLE_EQ(Balances().usd(), 1.5);
    EXPECT_DOUBLE_EQ(ServerUsd(), 1.5);
}

TEST_F(BalanceFrontTest, ACreditWhoseAnswerWasLostCountsOnceAfterTheRelogin) {
    Balances().LoadFromLogin(0, 0);
    ASSERT_TRUE(Balances().AddUsd(2.0f, &row_, "cash"));
    ASSERT_EQ(sends, 1);
    // The server applied it, but the connection went before the answer was read.
    client->Read();
    Connect();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(1));
    EXPECT_EQ(sends, 2);
    Deliver();
    EXPECT_TRUE(Balances().KeptCredits().empty());
    EXPECT_DOUBLE_EQ(Balances().usd(), 2.0);
    EXPECT_DOUBLE_EQ(ServerUsd(), 2.0) << "applied once";

    // A charge the server refuses fails its caller.
    std::vector<bool> verdicts;
    ASSERT_TRUE(Balances().AddSpecCoin(-1.0f, &row_, "price", [&](bool ok) { verdicts.push_back(ok); }));
    Deliver();
    EXPECT_EQ(verdicts, std::vector<bool>{false});
}

}  // namespace
}  // namespace tovrane::server::test
