// The phone check on the server: a code per request, a match answered 200, anything else refused.
#include "tests/server/ServerTestSupport.h"

namespace tovrane::server::test {
namespace {

class VerifyCodeServerTest : public ServerTest {
protected:
    // The last argument is the message id that the reply has to repeat. Verify uses a different
    // one, so the two replies can be told apart.
    static json GetCode(Client& client, const std::string& phone) {
        return client.Call(Message("C2S_get_verify_code", {{"phone_number", phone}}, 3));
    }
    static json Verify(Client& client, const std::string& phone, const std::string& code) {
        return client.Call(Message("C2S_verify_code", {{"phone_number", phone}, {"code", code}}, 4));
    }
};

TEST_F(VerifyCodeServerTest, AFixedCodeIsConfirmedOnceAndAWrongOneUsesItUp) {
    // With a code set here the server sends that one instead of a random one, so the test knows
    // the right answer.
    options.verifyCode = "123456";
    auto client = LoggedIn("device-1");
    json sent = GetCode(*client, "+15550100");
    EXPECT_EQ(sent["type"], "S2C_get_verify_code");
    EXPECT_EQ(sent["id"], 3);
    EXPECT_EQ(sent["data"]["status"], 200);

    json wrong = Verify(*client, "+15550100", "654321");
    EXPECT_EQ(wrong["type"], "S2C_verify_code");
    EXPECT_EQ(wrong["err"], "WRONG CODE");
    // The wrong guess has used the code up, so even the right digits now find none. A player gets
    // one try for each code sent.
    EXPECT_EQ(Verify(*client, "+15550100", "123456")["err"], "NO CODE SENT");

    now += options.verifyCooldownSeconds;  // the number may be sent a code again
    GetCode(*client, "+15550100");
    // No code was ever sent to this number, yet the answer is not NO CODE SENT: the player does
    // have a code waiting, but it is tied to the other number.
    EXPECT_EQ(Verify(*client, "+15550199", "123456")["err"], "WRONG CODE");  // another number
    now += options.verifyCooldownSeconds;
    GetCode(*client, "+15550100");
    json right = Verify(*client, "+15550100", "123456");
    EXPECT_EQ(right.value("err", ""), "");
    EXPECT_EQ(right["data"]["status"], 200);
    EXPECT_EQ(Verify(*client, "+15550100", "123456")["err"], "NO CODE SENT");
}

TEST_F(VerifyCodeServerTest, BadNumbersAndStrangersAreRefused) {
    auto client = LoggedIn("device-1");
    EXPECT_EQ(GetCode(*client, "")["err"], "BAD phone_number");
    EXPECT_EQ(GetCode(*client, std::string(40, '1'))["err"], "BAD phone_number");
    // rfind from position 0 matches only at the start, so this accepts any further detail after
    // the prefix.
    EXPECT_EQ(client->Call(Message("C2S_get_verify_code", {{"phone_number", 5}}))["err"].get<std::string>().rfind("BAD phone_number", 0), 0u);
    // A random code is six digits nobody here knows: a guess fails.
    GetCode(*client, "+15550100");
    // Letters can never equal a code made of digits, so this does not fail by chance.
    EXPECT_EQ(Verify(*client, "+15550100", "abcdef")["err"], "WRONG CODE");
    auto stranger = Connect();
    EXPECT_EQ(stranger->Call(Message("C2S_get_verify_code", {{"phone_number", "+15550100"}}))["err"], "NOT LOGGED IN");
}

TEST_F(VerifyCodeServerTest, WhatIsNoPhoneNumberIsRefused) {
    auto client = LoggedIn("device-1");
    // Too few digits (12345 has five), too many (sixteen), and strings with enough digits but a
    // foreign character or an unclosed bracket.
    for (const char* phone : {"abc", "+1555abc0100", "12345", "+(1234)", "1234567890123456", "+1 555;0100", "((12)3456789"}) {
        SCOPED_TRACE(phone);
        EXPECT_EQ(GetCode(*client, phone)["err"], "BAD phone_number");
    }
    // Spaces, dots, slashes, dashes and paired brackets are allowed, and six digits are enough.
    // Each number is new, so no cool-down gets in the way.
    for (const char* phone : {"+15550100", "+(44) 20 7946.0958", "0049/30-1234567", "555010"}) {
        SCOPED_TRACE(phone);
        EXPECT_EQ(GetCode(*client, phone).value("err", ""), "");
    }
}

// One code per cool-down for a number, whoever asks; a code is good until it expires.
TEST_F(VerifyCodeServerTest, ANumberWaitsOutItsCooldownAndACodeExpires) {
    options.verifyCode = "123456";
    options.verifyCooldownSeconds = 60;
    options.verifyExpirySeconds = 300;
    auto client = LoggedIn("device-1");
    auto other = LoggedIn("device-2");
    EXPECT_EQ(GetCode(*client, "+15550100").value("err", ""), "");
    // 59 of 60 seconds is still too soon. One more, at line with now += 1, makes exactly 60 and is
    // accepted, so the refused requests did not restart the wait.
    now += 59;
    EXPECT_EQ(GetCode(*client, "+15550100")["err"], "CODE ASKED TOO SOON");
    EXPECT_EQ(GetCode(*other, "+15550100")["err"], "CODE ASKED TOO SOON");
    EXPECT_EQ(GetCode(*other, "+15550177").value("err", ""), "") << "another number has its own cool-down";
    // The refusals left the first code as it was.
    EXPECT_EQ(Verify(*client, "+15550100", "123456").value("err", ""), "");

    now += 1;
    EXPECT_EQ(GetCode(*client, "+15550100").value("err", ""), "");
    now += 299;
    EXPECT_EQ(Verify(*client, "+15550100", "123456").value("err", ""), "") << "one second before it expires";
    now += 60;
    EXPECT_EQ(GetCode(*client, "+15550100").value("err", ""), "");
    // At 299 seconds the code still worked; at exactly 300 it has expired. Trying it also drops
    // it, hence NO CODE SENT on the next attempt.
    now += 300;
    EXPECT_EQ(Verify(*client, "+15550100", "123456")["err"], "CODE EXPIRED");
    EXPECT_EQ(Verify(*client, "+15550100", "123456")["err"], "NO CODE SENT");
}

}  // namespace
}  // namespace tovrane::server::test
