// The cash-out pipeline against the game server: the redeem, the server's balance push and
// answer, the rest charged through the balance front, each balance as the server keeps it.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/exchange/Exchange_CommonCtrl.h"
#include "economy/exchange/RedeemSessionPort.h"
#include "economy/procedure/ExchangeEmail_CommonUI.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "tests/economy/support/EconomyFixture.h"
#include "tests/server/ServerTestSupport.h"

namespace tovrane::test {
namespace {

using server::test::Client;
using server::test::RunningServer;
using server::test::TempDir;
using nlohmann::json;
using Texts = std::vector<std::string>;

// Runs the pipeline against a live server with its own data directory. One Wire stands in for both
// session ports, so redeems and balance changes share a connection, and what the server sends back
// waits until a test calls Deliver. The number of messages expected is therefore part of each
// test.
class PipelineAgainstServerTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        Start(std::string(kCardLocalRows) +
              R"(,"ExchangeCommon":[{"id":7,"staticKey":"InviteRewardPPCash","staticValue":"2"}])");
        // The temporary stream closes at the end of this statement, so the gift list is complete
        // on disk before the server is built on that directory. Gift 5 costs 500 credit.
        std::ofstream(data_.path() / "gift_lists.json")
            << R"({"US":[{"provider":"Amazon","gifts":[{"id":5,"currency":"$","credit":500,"amount":5}]}]})";
        AppSetting::PackageId = "com.ostravane.tovrane";
        options_.dataDir = data_.path();
        options_.timerScanSeconds = 0;
        // A fixed clock keeps the server's time the same from run to run.
        options_.clock = [] { return std::int64_t{1767225600}; };
        server_ = std::make_unique<RunningServer>(options_);
        client_ = std::make_unique<Client>(server_->port());
        json login = {{"type", "C2S_reg_login"},
                      {"id", 1},
                      {"data", {{"ver", "1.1.0"}, {"ver_code", 100}, {"crypt_info", {{"aid", "device-1"}}}}}};
        // If the login is refused, this ends SetUp and gtest skips the test body, but TearDown
        // still runs.
        ASSERT_EQ(client_->Call(login).value("err", ""), "");
        Port<RedeemSessionPort>::StandIn(wire_);
        Port<InfoSessionPort>::StandIn(wire_);
        // Ids are noted as text in the order they arrive, which lets a test check that the entry
        // step closes (200003) before the success window opens (200004) and the finished message
        // follows.
        for (UICtrlMsgId id : {UICtrlMsg::CloseExchangeEmail, UICtrlMsg::OpenExchangeSuccess,
                               UICtrlMsg::SpecCoinExchangeFinished, UICtrlMsg::GiftExchangeFinished}) {
            UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda([this, id](const std::any&) {
                heard.push_back(std::to_string(id.value()));
            }));
        }
    }
    // The client goes before the server it is connected to, and both go before the base fixture
    // takes down the modules.
    void TearDown() override {
        client_.reset();
        server_.reset();
        EconomyFixture::TearDown();
    }
    void RegisterMoreModules() override {
        ModuleMgr::Instance()->RegisterCtrl("Exchange_CommonCtrl", std::make_shared<Exchange_CommonCtrl>());
    }

    // Sets a balance on the server as earlier play would have.
    void Give(std::string_view type, json data) {
        // Goes straight to the client and not through wire_, so setting up a balance does not
        // count in sends.
        ASSERT_EQ(client_->Call({{"type", std::string(type)}, {"id", 2}, {"data", std::move(data)}}).value("err", ""), "");
    }
    // Asks the server for what it has stored, so a test compares the server's balance and not the
    // app's copy.
    json Basic() {
        return client_->Call({{"type", "C2S_info"}, {"id", 3}, {"data", {{"fields", {"basic"}}}}})["data"]["basic"];
    }
    // The server's next `count` messages, delivered as the session does: queued for the
    // dispatcher, the waiting request completed, then the frame's delivery.
    void Deliver(int count) {
        for (int i = 0; i < count; ++i) {
            auto answer = client_->Read();
            // Asking for more messages than the server sends fails here with the index of the one
            // that did not come.
            ASSERT_TRUE(answer.has_value()) << "message " << i;
            auto message = ProtoCodec::ReadServerText(answer->dump());
            ASSERT_NE(message, nullptr) << answer->dump();
            WSNetDispatcher::Instance().Dispatch(message);
            // A message with id 0 is a push that no request waits for; it is delivered to
            // listeners without completing a task.
            if (auto it = waits_.find(message->id); message->id != 0 && it != waits_.end()) {
                // The entry is taken out before Complete, because completing runs the rest of the
                // pipeline on the spot, and that may send again and change waits_.
                auto task = it->second;
                waits_.erase(it);
                task->Complete(message);
            }
            WSNetDispatcher::Instance().OnUpdate();
        }
    }
    // The cost is the whole price and the amount is the part the redeem itself takes; the
    // difference is the rest charged afterwards. Item 5 is also the id of the gift in the list
    // written by SetUp.
    ExchangeRequest Request(ExchangeType_Common type, std::int64_t costCents, std::int64_t amountCents) {
        auto r = std::make_shared<ExchangeData_Common>();
        r->isReal = true;
        r->exchangeType = type;
        r->cost = Money::FromCents(costCents);
        r->amount = Money::FromCents(amountCents);
        r->costType = CardType_Common::PayPal;
        r->cardType = CardType_Common::PayPal;
        r->item_id = 5;
        r->redeem_type = "PP";
        r->exchangeCallback = [this](bool ok, const std::string& account) {
            callbacks.push_back(std::string(ok ? "true " : "false ") + account);
        };
        return r;
    }

    Texts heard;
    Texts callbacks;
    int sends = 0;

private:
    // Both the redeems and the balance changes go over the test's connection.
    struct Wire final : RedeemSessionPort, InfoSessionPort {
        explicit Wire(PipelineAgainstServerTest& f) : f(f) {}
        // Ids start at 501, clear of the 1 to 3 used for direct calls. The task is stored under
        // its id so that Deliver can match the answer to it; a message that could not be sent
        // yields a cancelled task and leaves nothing waiting.
        RpcTaskPtr SendRpcTask(BaseC2SJsonProto& message) override {
            message.id = ++f.nextId_;
            if (!Send(message)) return RpcTask::MakeCancelled();
            auto task = RpcTask::Make();
            f.waits_[message.id] = task;
            return task;
        }
        std::string Mobile() override { return {}; }
        bool IsOfflineBlocked() override { return false; }
        bool Send(const BaseC2SJsonProto& message) override {
            auto text = ProtoCodec::ToJsonText(message);
            if (!text) return false;
            // Counted after the text is built, so a message that fails to encode is not a send.
            // SendRpcTask comes through here too, so a redeem counts once.
            ++f.sends;
            f.client_->Send(json::parse(*text));
            return true;
        }
        PipelineAgainstServerTest& f;
    };
    server::test::TempDir data_;
    server::ServerOptions options_;
    std::unique_ptr<RunningServer> server_;
    std::unique_ptr<Client> client_;
    std::map<std::int64_t, RpcTaskPtr> waits_;
    std::int64_t nextId_ = 500;
    Wire wire_{*this};
};

TEST_F(PipelineAgainstServerTest, ASpecCoinRedeemTakesTheAmountOnTheServerAndTheRestThroughTheFront) {
    Give("C2S_update_spec_coin", {{"change", 10}});
    auto request = Request(ExchangeType_Common::SpecCoin, 350, 300);
    ExchangeEmailStep::Submit(request, "a@b.com");
    // Completing the answer makes the pipeline send the rest at once, which is why sends is
    // already 2 on the next line.
    Deliver(2);  // the balance push, then the answer
    EXPECT_EQ(sends, 2) << "the redeem, then the rest of 0.5";
    Deliver(1);
    EXPECT_EQ(callbacks, (Texts{"true a@b.com"}));
    EXPECT_EQ(heard, (Texts{"200003", "200004", "200014"}));
    // 10 less the amount of 3.00 leaves 7, and the rest of 3.50 - 3.00 = 0.50 leaves 6.5.
    EXPECT_EQ(Basic()["SPEC_COIN"]["PP"], 6.5);
    EXPECT_EQ(Prefs().exchangeCountDic()[5], 1);

    // Not covered: refused, nothing charged, the step stays open.
    callbacks.clear();
    heard.clear();
    // The amount of 9.00 is more than the 6.5 left. One answer comes with no balance push before
    // it, and sends rises by the redeem alone, from 2 to 3.
    auto big = Request(ExchangeType_Common::SpecCoin, 1000, 900);
    ExchangeEmailStep::Submit(big, "a@b.com");
    Deliver(1);
    EXPECT_EQ(callbacks, (Texts{"false a@b.com"}));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(sends, 3);
    EXPECT_EQ(Basic()["SPEC_COIN"]["PP"], 6.5);
}

TEST_F(PipelineAgainstServerTest, AGiftRedeemPaysItsCreditAndTheRestInWholeDiamonds) {
    Give("C2S_update_credit", {{"change", 600}});
    auto request = Request(ExchangeType_Common::Gift, 1090, 500);
    ExchangeEmailStep::Submit(request, "a@b.com");
    // The third message exists because handling the second one, the answer, sends the rest.
    Deliver(3);
    EXPECT_EQ(callbacks, (Texts{"true a@b.com"}));
    EXPECT_EQ(heard, (Texts{"200003", "200004", "200015"}));
    // The gift takes 500 of the 600. The rest is 10.90 - 5.00 = 5.90, charged as 5 whole diamonds
    // with the fraction dropped, which leaves 95.
    EXPECT_EQ(Basic()["credit"], 95);
}

}  // namespace
}  // namespace tovrane::test
