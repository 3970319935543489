/*
 * Pins down the text that the publisher's error, log and payment records produce, and how long a
 * delayed call waits. Log output is read back from the engine's shared LogSink, and time is moved
 * by stepping the engine, so expected strings and call counts are exact.
 */
#include "channel/publisher/HVLog.h"

#include <gtest/gtest.h>

#include "channel/publisher/ZanduRecords.h"
#include "framework/clock/TimeSource.h"
#include "platform/engine/GameObject.h"
#include "tests/channel/publisher/PublisherFixture.h"

namespace tovrane::channel::test {
namespace {

struct Host : engine::Component {};

class HVLogTest : public PublisherFixture {};

TEST_F(HVLogTest, AnErrorsTextFormShowsItsMessagesOnlyWhenPresent) {
    struct Case {
        ZanduSDKError error;
        const char* text;
    };
    // clientCode is printed together with clientMessage: the third case sets code 7 but has no
    // client message, and the 7 disappears from the text. A missing domain still prints, as an
    // empty value.
    const Case cases[] = {
        {{"net", 3, "timeout", 7, "no network", std::nullopt}, "{errorDomain=net,domainCode=3, domainMessage=timeout, clientCode=7, clientMessage=no network}"},
        {{"net", 3, std::nullopt, 7, "x", std::nullopt}, "{errorDomain=net,domainCode=3, clientCode=7, clientMessage=x}"},
        {{"net", 3, "m", 7, std::nullopt, std::nullopt}, "{errorDomain=net,domainCode=3, domainMessage=m}"},
        {{std::nullopt, 0, std::nullopt, 0, std::nullopt, std::nullopt}, "{errorDomain=,domainCode=0}"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.error.ToString(), c.text);
}

TEST_F(HVLogTest, ItsLineNamesTheLevelThenTheMessageThenTheError) {
    const ZanduSDKError error{"net", 1, std::nullopt, 2, "bad", std::nullopt};
    HVLog::Info("ready");
    HVLog::Error(error, "pay");
    HVLog::Log(HVLogLevel::warning, std::nullopt, std::nullopt);
    EXPECT_TRUE(LogContains("HVLog{ lv=info, msg=ready }"));
    EXPECT_TRUE(LogContains("HVLog{ lv=error, msg=pay, error={errorDomain=net,domainCode=1, clientCode=2, clientMessage=bad} }"));
    EXPECT_TRUE(LogContains("HVLog{ lv=warning }"));
    // Index 1 is the second call, the error, which holds because nothing is logged before the
    // first call in this test.
    const auto lines = engine::LogSink::Instance().Lines();
    EXPECT_EQ(lines[1].level, engine::LogLevel::Error);
}

TEST_F(HVLogTest, DelayCallWaitsOneFrameScaledTimeOrRealTime) {
    auto* host = engine::GameObject::Create("host")->AddComponent<Host>();
    int shortCalls = 0, scaledCalls = 0, realCalls = 0;
    // The 0.005 s delay is over after a step of just 0.001 s, so a delay this short waits for the
    // next frame and not for its time.
    host->StartCoroutine(HVLog::DelayCall(0.005f, [&] { ++shortCalls; }, false));
    host->StartCoroutine(HVLog::DelayCall(0.5f, [&] { ++scaledCalls; }, false));
    host->StartCoroutine(HVLog::DelayCall(0.5f, [&] { ++realCalls; }, true));
    host->StartCoroutine(HVLog::DelayCall(0.0f, nullptr, false));
    EXPECT_EQ(shortCalls, 0);
    Step(0.001f);
    EXPECT_EQ(shortCalls, 1);
    TimeSource::SetTimeScale(0.0f);
    // 40 steps of 0.02 s are 0.8 s of real time, past the 0.5 s delay, while scaled time gains
    // nothing. The 30 steps after the scale returns to 1 add 0.6 s, enough for the scaled call.
    StepFrames(40, 0.02f);
    EXPECT_EQ(scaledCalls, 0) << "scaled time stands still";
    EXPECT_EQ(realCalls, 1);
    TimeSource::SetTimeScale(1.0f);
    StepFrames(30, 0.02f);
    EXPECT_EQ(scaledCalls, 1);
    EXPECT_EQ(shortCalls, 1);
    EXPECT_EQ(realCalls, 1);
}

TEST_F(HVLogTest, RecordsKeepTheirConstructorOrderAndDetailsTurnIntoJson) {
    const ZanduSDKLocalMsg msg("t", "c", "d", "h", "m");
    EXPECT_EQ(msg.min, "m");
    EXPECT_EQ(msg.title, "t");
    const ZanduSDKStartPaymentInfo pay("i", "cp", "n", "id", "s", "sid");
    EXPECT_EQ(pay.serverID, "sid");
    EXPECT_EQ(pay.cpOrderID, "cp");
    ZanduSDKPaymentItemDetails details{"coins", "Coins", 99, "USD", "$0.99", PaymentItemType::PaymentItemTypeSubscription};
    EXPECT_EQ(details.ToString(),
              R"({"itemID":"coins","displayName":"Coins","price":99,"currency":"USD","formattedPrice":"$0.99","type":2})");
}

TEST_F(HVLogTest, CurrentUnixSecondsReadsTheWallClock) {
    EXPECT_EQ(ZanduSDK::CurrentUnixSeconds(), kStartUnixMs / 1000);
}

}  // namespace
}  // namespace tovrane::channel::test
