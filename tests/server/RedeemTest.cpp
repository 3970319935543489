// Balance changes under their own ids, the cash-out redeems and the gift lists.
#include <fstream>

#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

// Gives each test a gift list file and helpers for balance changes, balances and stored orders.
// The tests act through the protocol first and read the database last, because Orders ends the
// server.
class RedeemTest : public ServerTest {
protected:
    RedeemTest() {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a server can read it. "ID" is listed with no gifts, to set it apart from a
        // country that is not listed.
        std::ofstream(data.path() / "gift_lists.json") << R"({"US":[
            {"provider":"Amazon","gifts":[{"id":5,"currency":"$","type":"Amazon $5","credit":500,"amount":5,"expire":30}]},
            {"provider":"PayPal","gifts":[{"id":6,"currency":"$","type":"PayPal $1","credit":100,"amount":1,"expire":30}]}],
            "ID":[]})";
    }

    // The balance of a logged-in client after the change.
    json Change(Client& client, std::string_view type, json data) {
        // Each change goes out under the same request id 3, so it is `detail` in the data, not the
        // request id, that marks a copy.
        return client.Call(Message(type, std::move(data), 3));
    }
    json Basic(Client& client) { return client.Call(Message("C2S_info", {{"fields", {"basic"}}}, 4))["data"]["basic"]; }
    // Reads the orders of one player straight from the database. Tests drop their client and call
    // this last: a later Server() or LoggedIn would start a new server on the same folder.
    std::vector<RedeemOrder> Orders(const std::string& uid) {
        running.reset();  // the store is the server's while it runs
        PlayerStore store;
        std::string why;
        EXPECT_TRUE(store.Open(options.DbPath(), why)) << why;
        return store.RedeemOrders(uid);
    }
};

// A change sent twice under one id (a copy sent again after a reconnect) counts once, whichever
// connection brings it; every answer echoes the id; one without an id counts each time.
TEST_F(RedeemTest, ARepeatedChangeIdIsAppliedOnce) {
    struct Case {
        const char* type;
        json data;
        const char* key;
        // The balance after one application, starting from zero: 1.5 taken 2 times is 3, and a
        // copy counted again would show 6.
        double once;
    };
    const Case cases[] = {
        {"C2S_update_usd", {{"change", 1.5}, {"times", 2}, {"detail", "t-1"}}, "usd", 3},
        {"C2S_update_credit", {{"change", 40}, {"detail", "t-2"}}, "credit", 40},
        {"C2S_update_spec_coin", {{"type", "AWS"}, {"change", 2.25}, {"detail", "t-3"}}, "spec_coin", 2.25},
    };
    auto client = LoggedIn("device-1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        json first = Change(*client, c.type, c.data);
        EXPECT_EQ(first.value("err", ""), "");
        EXPECT_EQ(first["data"]["detail"], c.data["detail"]);
        EXPECT_EQ(first["data"][c.key], c.once);
        // A second connection of the same device reaches the same account while the first one
        // stays open, as after a reconnect.
        auto again = LoggedIn("device-1");
        json second = Change(*again, c.type, c.data);
        EXPECT_EQ(second.value("err", ""), "");
        EXPECT_EQ(second["data"]["detail"], c.data["detail"]);
        EXPECT_EQ(second["data"][c.key], c.once) << "the balance as it stands, not raised again";
    }
    json basic = Basic(*client);
    EXPECT_EQ(basic["USD"], 3.0);
    EXPECT_EQ(basic["credit"], 40);
    EXPECT_EQ(basic["SPEC_COIN"]["AWS"], 2.25);

    // Without an id each copy counts; a refused change echoes its id and is not marked applied.
    Change(*client, "C2S_update_credit", {{"change", 1}});
    // 40 from the table and two changes of 1 without an id make 42.
    EXPECT_EQ(Change(*client, "C2S_update_credit", {{"change", 1}})["data"]["credit"], 42);
    json refused = Change(*client, "C2S_update_credit", {{"change", -100}, {"detail", "t-4"}});
    EXPECT_EQ(refused["err"], "CREDIT NOT ENOUGH");
    EXPECT_EQ(refused["data"]["detail"], "t-4");
    Change(*client, "C2S_update_credit", {{"change", 100}});
    // The balance was raised to 142 in between, so the same id now succeeds and leaves 42. Had the
    // refusal used up the id, the balance would still read 142.
    EXPECT_EQ(Change(*client, "C2S_update_credit", {{"change", -100}, {"detail", "t-4"}})["data"]["credit"], 42);
    EXPECT_EQ(Change(*client, "C2S_update_credit", {{"change", 1}, {"detail", std::string(65, 'x')}})["err"],
              "BAD detail: too long");
}

TEST_F(RedeemTest, ASpecCoinRedeemCoveredByItsBalanceLowersItPushesItAndStoresAnOrder) {
    json login;
    auto client = LoggedIn("device-1", &login);
    // The uid is kept now because Orders needs it after the client is gone.
    const std::string uid = login["data"]["uid"];
    // No `type` is given, and the change lands on PP, the balance the redeem below draws from.
    Change(*client, "C2S_update_spec_coin", {{"change", 3.5}});
    const json redeem = {{"amount", 3},      {"redeem_email", "a@b.com"}, {"mobile", ""},
                         {"type", "PP"},      {"country", "US"},           {"redeem_type", "PP"},
                         {"item_id", 5},      {"limit_cnt", 99999}};
    // Send and two Reads are used because the balance is pushed before the answer here, the
    // reverse of the raffle. Call would return the push as if it were the answer.
    client->Send(Message("C2S_redeem_spec_coin", redeem, 77));
    // A missing message becomes a null json, so the comparisons fail instead of an empty optional
    // being dereferenced.
    json push = client->Read().value_or(json());
    EXPECT_EQ(push["type"], "S2C_update_spec_coin");
    EXPECT_EQ(push["data"]["type"], "PP");
    EXPECT_EQ(push["data"]["change"], -3.0);
    EXPECT_EQ(push["data"]["spec_coin"], 0.5);
    json answer = client->Read().value_or(json());
    EXPECT_EQ(answer["type"], "S2C_redeem_spec_coin");
    EXPECT_EQ(answer["id"], 77);
    EXPECT_EQ(answer.value("err", ""), "");

    // The same request id again: the first answer, nothing redeemed, nothing pushed.
    json repeat = client->Call(Message("C2S_redeem_spec_coin", redeem, 77));
    // Call returns the very next message, so this type shows that no push came before it. Only 0.5
    // is left of 3.5, so a redeem of 3 carried out anew would have been refused.
    EXPECT_EQ(repeat["type"], "S2C_redeem_spec_coin");
    EXPECT_EQ(repeat.value("err", ""), "");
    EXPECT_EQ(Basic(*client)["SPEC_COIN"]["PP"], 0.5);

    // Not covered, another kind, or no address: a short err and nothing moves.
    struct Case {
        json change;
        const char* err;
    };
    // Each entry is laid over a request for 0.25, which the 0.5 left on PP covers, so a case fails
    // only for the field it changes. The AWS entry is refused although PP could pay: each kind has
    // its own balance.
    const Case refusals[] = {
        {{{"amount", 1}}, "SPEC_COIN NOT ENOUGH"},
        {{{"amount", 0.25}, {"type", "AWS"}}, "SPEC_COIN NOT ENOUGH"},
        {{{"redeem_email", ""}}, "BAD redeem_email: not an address"},
        {{{"redeem_email", "a b@c.com"}}, "BAD redeem_email: not an address"},
        {{{"amount", 0}}, "BAD amount: not above 0"},
        {{{"type", "XX"}}, "BAD type: not PP, GP or AWS"},
    };
    std::int64_t id = 80;
    for (const Case& c : refusals) {
        json request = redeem;
        request["amount"] = 0.25;
        // The default amount is set first so that a case with its own `amount` overrides it.
        request.update(c.change);
        // Each request gets a fresh id, from 81 on, because a repeated one may be answered with an
        // earlier result instead of being checked.
        json reply = client->Call(Message("C2S_redeem_spec_coin", request, ++id));
        EXPECT_EQ(reply["type"], "S2C_redeem_spec_coin") << c.err;
        EXPECT_EQ(reply["err"], c.err);
    }
    EXPECT_EQ(Basic(*client)["SPEC_COIN"]["PP"], 0.5);
    // Exactly covered, in cents.
    json request = redeem;
    request["amount"] = 0.5;
    client->Send(Message("C2S_redeem_spec_coin", request, 99));
    EXPECT_EQ(client->Read().value_or(json())["data"]["spec_coin"], 0.0);
    json last = client->Read().value_or(json());
    EXPECT_EQ(last["type"], "S2C_redeem_spec_coin");
    EXPECT_FALSE(last.contains("err"));

    client.reset();
    const auto orders = Orders(uid);
    // Two orders remain: the repeat under id 77 and the six refusals stored nothing.
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].kind, "PP");
    EXPECT_EQ(orders[0].itemId, 5);
    EXPECT_EQ(orders[0].amount, 3);
    EXPECT_EQ(orders[0].account, "a@b.com");
    EXPECT_EQ(orders[0].country, "US");
    EXPECT_EQ(orders[1].amount, 0.5);
}

TEST_F(RedeemTest, AGiftRedeemCostsItsCreditAndAnInviteRedeemNeedsAnAddress) {
    json login;
    auto client = LoggedIn("device-1", &login);
    const std::string uid = login["data"]["uid"];
    Change(*client, "C2S_update_credit", {{"change", 600}});
    client->Send(Message("C2S_redeem", {{"id", 5}, {"redeem_email", "a@b.com"}, {"mobile", "123"}}, 20));
    json push = client->Read().value_or(json());
    EXPECT_EQ(push["type"], "S2C_update_credit");
    // The gift costs its `credit` of 500, so 100 of the 600 is left, too little for the second try
    // below.
    EXPECT_EQ(push["data"]["credit"], 100);
    json answer = client->Read().value_or(json());
    EXPECT_EQ(answer["type"], "S2C_redeem");
    EXPECT_FALSE(answer.contains("err"));

    EXPECT_EQ(client->Call(Message("C2S_redeem", {{"id", 5}, {"redeem_email", "a@b.com"}}, 21))["err"],
              "CREDIT NOT ENOUGH");
    // Id 9 is in no list of the data file.
    EXPECT_EQ(client->Call(Message("C2S_redeem", {{"id", 9}, {"redeem_email", "a@b.com"}}, 22))["err"], "NO SUCH GIFT");
    EXPECT_EQ(client->Call(Message("C2S_redeem", {{"id", 5}}, 23))["err"], "BAD redeem_email: not an address");
    EXPECT_EQ(Basic(*client)["credit"], 100);

    // No balance moves for an invite, so the answer is the next message and Call is enough.
    json invite = client->Call(Message("C2S_redeem_invite", {{"id", 3}, {"redeem_email", "a@b.com"}}, 24));
    EXPECT_EQ(invite["type"], "S2C_redeem_invite");
    EXPECT_FALSE(invite.contains("err"));
    EXPECT_EQ(client->Call(Message("C2S_redeem_invite", {{"id", 3}}, 25))["err"], "BAD redeem_email: not an address");

    client.reset();
    const auto orders = Orders(uid);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].kind, "gift");
    EXPECT_EQ(orders[0].itemId, 5);
    // The order holds the gift's `amount` of 5, not the 500 credit paid for it.
    EXPECT_EQ(orders[0].amount, 5);
    EXPECT_EQ(orders[1].kind, "invite");
}

TEST_F(RedeemTest, GiftListsComeFromTheDataFileByCountry) {
    auto client = LoggedIn("device-1");
    json us = client->Call(Message("C2S_gift_list", {{"country", "US"}}, 30));
    EXPECT_EQ(us["type"], "S2C_gift_list");
    ASSERT_EQ(us["data"]["gift_list"].size(), 2u);
    EXPECT_EQ(us["data"]["gift_list"][0]["provider"], "Amazon");
    EXPECT_EQ(us["data"]["gift_list"][0]["gifts"][0]["credit"], 500);
    // A country listed without gifts and one not listed get the same answer, an empty array and
    // not null or an err.
    for (const char* country : {"ID", "FR", ""}) {
        EXPECT_EQ(client->Call(Message("C2S_gift_list", {{"country", country}}, 31))["data"]["gift_list"], json::array())
            << country;
    }
    // The server is already running and has answered for US once, so the empty list below shows
    // that the file is read again for a request, and that unreadable content counts as no gifts.
    std::ofstream(data.path() / "gift_lists.json") << "not json";
    EXPECT_EQ(client->Call(Message("C2S_gift_list", {{"country", "US"}}, 32))["data"]["gift_list"], json::array());
}

}  // namespace
}  // namespace tovrane::server::test
