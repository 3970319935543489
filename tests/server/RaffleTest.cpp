/*
 * Plays the raffle over a real connection: tickets bought with credit, taken free or for a video,
 * the draw, and the claim of the prize. The constructor's options reach the server when the first
 * Player or LoggedIn call starts it, so a test that needs others sets them before that. Time
 * stands still until a test stores to `now` or sends the test clock request, and the outcome is
 * then read back through Info. Purchases and claims answer first and push the balance second, the
 * order in which CallWithBalance reads them.
 */
#include <string>
#include <vector>

#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class RaffleTest : public ServerTest {
protected:
    RaffleTest() {
        // Two purchases of 10 tickets fill a pool of this size, so the draw test sees progress 0.5
        // after one Buy(0) and 1.0 after the next.
        options.raffleTarget = 20;
        options.raffleDelaySeconds = 600;
        options.raffleTestSwitch = true;
    }

    // A logged-in player holding that many diamonds.
    std::unique_ptr<Client> Player(std::string_view device, std::int64_t diamonds) {
        auto client = LoggedIn(device);
        // With 0 diamonds no request goes out. Otherwise Call takes the one answer, so no unread
        // message is left to be mistaken for the reply to the test's next request.
        if (diamonds > 0) {
            json reply = client->Call(Message("C2S_update_credit", {{"change", diamonds}, {"from", "test"}}));
            EXPECT_EQ(reply.value("err", ""), "") << reply.dump();
        }
        return client;
    }
    static json Info(Client& client) {
        json reply = client.Call(Message("C2S_common_raffle_extra_info"));
        EXPECT_EQ(reply["type"], "S2C_common_raffle_extra_info");
        return reply["data"];
    }
    // The answer to a request that pushes the balance after it, and that balance.
    static json CallWithBalance(Client& client, const json& request, std::int64_t* credit) {
        json reply = client.Call(request);
        // A refusal is not followed by a balance, so reading on would only wait out the deadline.
        // *credit keeps its old value.
        if (reply.contains("err")) return reply;
        auto pushed = client.Read();
        EXPECT_TRUE(pushed.has_value());
        if (pushed) {
            EXPECT_EQ((*pushed)["type"], "S2C_update_credit");
            *credit = (*pushed)["data"]["credit"];
        }
        return reply;
    }
    // The index counts into the `shop` list of the login configuration: 0 is 10 tickets for 25,
    // and 3 is the first index past its three entries.
    static json Buy(int index) { return Message("C2S_common_raffle_pool_buy_ticket", {{"price_type", index}}); }
};

TEST_F(RaffleTest, TheLoginConfigurationCarriesTheRaffle) {
    json login;
    auto client = LoggedIn("device-1", &login);
    const json& conf = login["data"]["conf"];
    // The sizes are asserted because conf is const, and indexing a const json array past its end
    // is undefined.
    ASSERT_EQ(conf["reward"].size(), 4u);
    ASSERT_EQ(conf["shop"].size(), 3u);
    EXPECT_EQ(conf["shop"][0], (json{{"price", 25}, {"tickets", 10}}));
    EXPECT_EQ(conf["sale_rate"], 0.1);
    EXPECT_EQ(conf["sale_max"], 0.3);
    EXPECT_EQ(conf["ad_wait_time"], 5);
    EXPECT_EQ(conf["daily_free"], 1);
}

TEST_F(RaffleTest, ABuyChargesTheDiscountedPriceCountsThePurchaseAndPushesTheBalance) {
    auto client = Player("device-1", 200);
    std::int64_t credit = 0;
    // 25 at full price, then 10 % and 20 % off.
    for (std::int64_t expected : {175, 152, 132}) {
        json reply = CallWithBalance(*client, Buy(0), &credit);
        EXPECT_EQ(reply.value("err", ""), "") << reply.dump();
        EXPECT_EQ(credit, expected);
    }
    json info = Info(*client);
    // 30 tickets are more than the target of 20: a full pool goes on selling while its draw waits
    // for the delay.
    EXPECT_EQ(info["ticket"], 30);
    EXPECT_EQ(info["cur_buy_cnt0"], 3);
    EXPECT_EQ(info["cur_buy_cnt1"], 0);

    auto poor = Player("device-2", 24);
    json refused = poor->Call(Buy(0));
    EXPECT_EQ(refused["err"], "CREDIT NOT ENOUGH");
    EXPECT_EQ(Info(*poor)["ticket"], 0);
    EXPECT_EQ(poor->Call(Buy(3))["err"], "BAD price_type: out of range");
}

TEST_F(RaffleTest, TheFreeTicketIsOnceADayAndVideoTicketsWaitBetweenThemselves) {
    auto client = Player("device-1", 0);
    json first = client->Call(Message("C2S_common_raffle_pool_free_ticket", json::object()));
    EXPECT_EQ(first.value("err", ""), "") << first.dump();
    EXPECT_EQ(Info(*client)["is_free"], 0);
    EXPECT_EQ(client->Call(Message("C2S_common_raffle_pool_free_ticket", json::object()))["err"], "FREE TICKET TAKEN");

    const json video = Message("C2S_common_raffle_pool_free_ticket", {{"ad", true}});
    EXPECT_EQ(client->Call(video).value("err", ""), "");
    json info = Info(*client);
    EXPECT_EQ(info["ad_lefts"], 2);
    EXPECT_EQ(info["last_ad_buy_time"], kStart);
    // The wait is 300 seconds, the configured ad_wait_time of 5 counted in minutes. One second
    // less is refused, and that refusal does not start the wait again, since the request at 300
    // succeeds.
    now = kStart + 299;
    EXPECT_EQ(client->Call(video)["err"], "AD TICKET TOO SOON");
    now = kStart + 300;
    EXPECT_EQ(client->Call(video).value("err", ""), "");
    now = kStart + 600;
    EXPECT_EQ(client->Call(video).value("err", ""), "");
    // The wait is over here too, so this refusal comes from the day's three video tickets being
    // used up. One free and three video tickets make the 4 below.
    now = kStart + 900;
    EXPECT_EQ(client->Call(video)["err"], "NO AD TICKETS LEFT");
    EXPECT_EQ(Info(*client)["ticket"], 4);

    // The next server day: both come back.
    now = kStart + 86400;
    // kStart is midnight UTC, so 86400 seconds later is the first second of the next day.
    info = Info(*client);
    EXPECT_EQ(info["is_free"], 1);
    EXPECT_EQ(info["ad_lefts"], 3);
}

TEST_F(RaffleTest, AFullPoolDrawsAfterItsDelayAndTheWinnerClaimsThePrize) {
    auto client = Player("device-1", 100);
    std::int64_t credit = 0;
    CallWithBalance(*client, Buy(0), &credit);
    json info = Info(*client);
    EXPECT_EQ(info["reveal_time"], 0);
    EXPECT_EQ(info["progress"], 0.5);
    EXPECT_EQ(client->Call(Message("C2S_get_common_raffle_reward", json::object()))["err"], "NO REWARD");

    CallWithBalance(*client, Buy(0), &credit);  // 20 tickets: the pool is full
    info = Info(*client);
    EXPECT_EQ(info["reveal_time"], kStart + 600);
    EXPECT_EQ(info["progress"], 1.0);
    // One player holds all 20 tickets, which makes first place certain and the random draw
    // testable.
    EXPECT_EQ(info["probability"]["reward1"], 1.0);

    // The draw is due in the very second of reveal_time: 599 shows no rank yet, 600 shows the
    // result.
    now = kStart + 599;
    EXPECT_EQ(Info(*client)["rank"], 0);
    now = kStart + 600;
    info = Info(*client);
    EXPECT_EQ(info["rank"], 1);
    EXPECT_EQ(info["last_reward"], 1);
    EXPECT_EQ(info["reward_type"], 2);
    EXPECT_EQ(info["credit"], 1000);
    EXPECT_EQ(info["ticket"], 0) << "a new pool is open";
    EXPECT_EQ(info["reveal_time"], 0);

    json history = client->Call(Message("C2S_common_raffle_history", json::object()))["data"]["history"];
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0]["NO"], 1);
    EXPECT_EQ(history[0]["ticket"], 20);
    EXPECT_EQ(history[0]["revealed_time"], kStart + 600);

    json claimed = CallWithBalance(*client, Message("C2S_get_common_raffle_reward", json::object()), &credit);
    EXPECT_EQ(claimed.value("err", ""), "") << claimed.dump();
    // Both purchases and the prize show in the balance: 100 - 25 - 23 + 1000 = 1052.
    EXPECT_EQ(credit, 100 - 25 - 23 + 1000);
    EXPECT_EQ(Info(*client)["last_reward"], 0);
    EXPECT_EQ(client->Call(Message("C2S_get_common_raffle_reward", json::object()))["err"], "NO REWARD");
}

TEST_F(RaffleTest, PlacesGoToDistinctPlayersAndTheHistoryKeepsTheLatestLast) {
    std::vector<std::unique_ptr<Client>> players;
    for (int i = 0; i < 5; ++i) {
        players.push_back(Player("device-" + std::to_string(i), 0));
        players.back()->Call(Message("C2S_common_raffle_pool_free_ticket", json::object()));
    }
    // Five tickets are far from the target of 20, but `draw` does not wait for a full pool. With
    // no `advance` the clock stays at kStart.
    EXPECT_EQ(players[0]->Call(Message("C2S_test_raffle_clock", {{"draw", true}}))["data"]["now"], kStart);
    std::vector<int> ranks;
    for (auto& p : players) ranks.push_back(Info(*p)["rank"]);
    // Who wins what is random, so only the sorted ranks are compared: four prizes go to four
    // players, and the fifth has rank 0.
    std::sort(ranks.begin(), ranks.end());
    EXPECT_EQ(ranks, (std::vector<int>{0, 1, 2, 3, 4}));

    // The day's free ticket of this player is gone, so a video ticket is the only one in the
    // second pool. Player 0 has none there, yet sees that draw in the history.
    players[1]->Call(Message("C2S_common_raffle_pool_free_ticket", {{"ad", true}}));
    json moved = players[1]->Call(Message("C2S_test_raffle_clock", {{"advance", 60}, {"draw", true}}));
    EXPECT_EQ(moved["data"]["now"], kStart + 60);
    json history = players[0]->Call(Message("C2S_common_raffle_history", json::object()))["data"]["history"];
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0]["NO"], 1);
    EXPECT_EQ(history[1]["NO"], 2);
    EXPECT_EQ(history[1]["revealed_time"], kStart + 60);
    EXPECT_EQ(history[1]["ticket"], 1);
}

TEST_F(RaffleTest, TheTestSwitchIsOffUnlessSet) {
    // This has to come before Player, which starts the server with a copy of the options.
    options.raffleTestSwitch = false;
    auto client = Player("device-1", 0);
    EXPECT_EQ(client->Call(Message("C2S_test_raffle_clock", {{"advance", 60}}))["err"], "TEST SWITCH OFF");
    EXPECT_EQ(Info(*client)["now"], kStart);
}

}  // namespace
}  // namespace tovrane::server::test
