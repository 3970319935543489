// The raffle controller and model against the local game server on 127.0.0.1: the requests the
// controller makes go over a web socket to a running server, and its answers (and the balance
// it pushes) come back through the web-socket dispatcher, as in the game.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>

#include "framework/launch/AppSetting.h"
#include "tests/features/raffle/RaffleFixture.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::test {
namespace {

using server::test::Client;
using server::test::RunningServer;
using server::test::TempDir;
using Strings = std::vector<std::string>;

// Sends what the controller sends to the server and counts the answers still owed.
struct ServerLink final : RaffleServerPort {
    Client* client = nullptr;
    std::atomic<std::int64_t>* now = nullptr;
    std::shared_ptr<std::atomic<std::int64_t>> shift;
    int awaiting = 0;

    bool Send(const BaseC2SJsonProto& message) override {
        auto text = ProtoCodec::ToJsonText(message);
        if (!text) return false;
        client->Send(nlohmann::json::parse(*text));
        ++awaiting;
        return true;
    }
    std::int64_t Now() override { return now->load() + shift->load(); }
};

class RaffleAgainstServerTest : public RaffleFixture {
protected:
    static constexpr std::int64_t kStart = 1767225600;  // 2026-01-01 00:00:00 UTC

    void SetUp() override {
        RaffleFixture::SetUp();
        savedPackage_ = AppSetting::PackageId;
        AppSetting::PackageId = "com.ostravane.tovrane";
        server::ServerOptions options;
        options.dataDir = data_.path();
        options.timerScanSeconds = 0;
        options.clock = [this] { return now_.load(); };
        options.raffleTestSwitch = true;
        link_.shift = options.clockShift;
        running_ = std::make_unique<RunningServer>(options);
        client_ = std::make_unique<Client>(running_->port());
        link_.client = client_.get();
        link_.now = &now_;
        Port<RaffleServerPort>::StandIn(link_);
        PlayerBalances::Instance().Init();
        CtrlDispatcher::Instance().AddListener(CtrlMsg::PopupRaffleRules, CtrlDispatcher::Listener::FromLambda([](const std::any&) {
                                                   CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRulesDone);
                                               }));
    }

    void TearDown() override {
        client_.reset();
        running_.reset();
        AppSetting::PackageId = savedPackage_;
        RaffleFixture::TearDown();
    }

    static void Deliver(const nlohmann::json& message) { Answer(message.dump()); }

    // One request of the test's own, its answer delivered to the game's listeners.
    nlohmann::json Raw(const nlohmann::json& request) {
        nlohmann::json reply = client_->Call(request);
        Deliver(reply);
        return reply;
    }

    // Reads and delivers until every request the controller sent is answered.
    void Pump() {
        while (link_.awaiting > 0) {
            auto message = client_->Read();
            ASSERT_TRUE(message.has_value()) << link_.awaiting << " answers still owed";
            const std::string type = message->value("type", "");
            if (type.find("raffle") != std::string::npos) --link_.awaiting;
            Deliver(*message);
        }
    }

    const S2C_common_raffle_extra_info_data& Info() const { return *model->extraInfo; }

    std::atomic<std::int64_t> now_{kStart};
    ServerLink link_;
    std::unique_ptr<Client> client_;

private:
    TempDir data_;
    tovrane::test::ScopedTestAesKey key_;
    std::unique_ptr<RunningServer> running_;
    std::string savedPackage_;
};

TEST_F(RaffleAgainstServerTest, EnterBuyFreeAndVideoTicketsThenTheDrawAndTheClaim) {
    nlohmann::json login = client_->Call(
        {{"type", "C2S_reg_login"},
         {"id", 1},
         {"data", {{"ver_code", 100}, {"crypt_info", {{"aid", "raffle-device"}, {"umid", "raffle-device"}}}}}});
    ASSERT_EQ(login.value("err", ""), "") << login.dump();
    SetLoginData(login["data"].dump().c_str());
    Raw({{"type", "C2S_update_credit"}, {"data", {{"change", 100}, {"from", "test"}}}});
    ASSERT_EQ(PlayerBalances::Instance().credit(), 100);

    // Entering: the rules were seen, both requests go out and are answered.
    Ctrl(CtrlMsg::RaffleEnter);
    Pump();
    EXPECT_EQ(Heard(), (Strings{"195008", "191003", "191005", "191006"}));
    ASSERT_TRUE(model->extraInfo && model->historyData);
    EXPECT_EQ(Info().ticket, 0);
    EXPECT_EQ(Info().is_free, 1);
    EXPECT_EQ(Info().ad_lefts, 3);
    EXPECT_TRUE(model->historyData->history.empty());
    EXPECT_FALSE(model->HasRevealTime());
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetChance(1)), 0.13f);

    // The first pack: 25 diamonds for 10 tickets; the next one is 10 % off.
    Ctrl(CtrlMsg::RaffleBuyTicket, std::any(0));
    Pump();
    EXPECT_EQ(Heard(), (Strings{"10055:10", "191005"}));
    EXPECT_EQ(PlayerBalances::Instance().credit(), 75);
    EXPECT_EQ(Info().ticket, 10);
    EXPECT_EQ(Info().cur_buy_cnt0, 1);
    EXPECT_FLOAT_EQ(static_cast<float>(model->GetDiscount(0)), 0.1f);

    // The daily free ticket, once.
    Ctrl(CtrlMsg::RaffleFreeTicket);
    Pump();
    EXPECT_EQ(Heard(), (Strings{"10055:1", "191005"}));
    EXPECT_EQ(Info().ticket, 11);
    EXPECT_EQ(Info().is_free, 0);
    Ctrl(CtrlMsg::RaffleFreeTicket);
    Pump();
    EXPECT_TRUE(Heard().empty()) << "a refusal changes nothing";
    EXPECT_EQ(Info().ticket, 11);

    // A video ticket, then the wait.
    ASSERT_TRUE(model->CanGetAdTicket(0));
    Ctrl(CtrlMsg::RaffleFreeTicket, std::any(true));
    Pump();
    EXPECT_EQ(Heard(), (Strings{"10055:1", "191005"}));
    EXPECT_EQ(Info().ticket, 12);
    EXPECT_EQ(Info().ad_lefts, 2);
    EXPECT_FALSE(model->CanGetAdTicket(0));
    now_ += 300;
    EXPECT_TRUE(model->CanGetAdTicket(0));

    // The draw, moved to now by the test switch: the only player takes the first place.
    nlohmann::json drawn = client_->Call({{"type", "C2S_test_raffle_clock"}, {"data", {{"draw", true}}}});
    ASSERT_EQ(drawn.value("err", ""), "") << drawn.dump();
    Ctrl(CtrlMsg::RaffleRequestAll);
    Pump();
    EXPECT_EQ(Heard(), (Strings{"191005", "191006"}));
    EXPECT_EQ(Info().rank, 1);
    EXPECT_EQ(Info().last_reward, 1);
    EXPECT_EQ(Info().reward_type, 2);
    EXPECT_EQ(Info().credit, 1000);
    ASSERT_EQ(model->historyData->history.size(), 1u);
    EXPECT_EQ(model->historyData->history[0].NO, 1);
    EXPECT_EQ(model->historyData->history[0].ticket, 12);

    // The claim: the diamond transition from the balance to the balance plus the prize.
    Ctrl(CtrlMsg::RaffleClaimReward);
    Pump();
    EXPECT_EQ(Heard(), (Strings{"10029:2,75,1075", "191005"}));
    EXPECT_EQ(PlayerBalances::Instance().credit(), 1075);
    EXPECT_EQ(Info().last_reward, 0);
}

}  // namespace
}  // namespace tovrane::test
