/*
 * Uses NativeBridge with scripted methods: Define stores a handler under a class and method name,
 * and CallStatic packs its arguments, records the call, runs the handler and unpacks the answer as
 * the type asked for. A call that cannot be answered that way throws NativeError. Handlers run
 * inside CallStatic, while an answer meant for later goes through NativeMessenger and arrives only
 * at Deliver.
 */
#include "platform/native/NativeBridge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/native/NativeMessenger.h"

namespace tovrane::native {
namespace {

constexpr const char* kClass = "com.test.Bridge";

// The bridge and the messenger are single instances for the whole process. Both are reset after
// each test, because handlers and receivers capture locals of the test body by reference and those
// are gone by then.
class NativeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { bridge.Reset(); }
    void TearDown() override {
        bridge.Reset();
        NativeMessenger::Instance().Reset();
    }
    NativeBridge& bridge = NativeBridge::Instance();
};

TEST_F(NativeBridgeTest, AnswersEachKindFromTheScriptedSide) {
    bridge.Define(kClass, "lang", [](const NativeArgs&) { return NativeAnswer{std::string("en-US")}; });
    bridge.Define(kClass, "sdkInt", [](const NativeArgs&) { return NativeAnswer{std::int32_t{26}}; });
    bridge.Define(kClass, "isRoot", [](const NativeArgs&) { return NativeAnswer{true}; });
    // An answer that holds nothing is no error, even when the caller asks for a string.
    bridge.Define(kClass, "nullText", [](const NativeArgs&) { return NativeAnswer{}; });

    EXPECT_EQ(bridge.CallStatic<std::string>(kClass, "lang"), "en-US");
    EXPECT_EQ(bridge.CallStatic<std::int32_t>(kClass, "sdkInt"), 26);
    EXPECT_TRUE(bridge.CallStatic<bool>(kClass, "isRoot"));
    EXPECT_EQ(bridge.CallStatic<std::string>(kClass, "nullText"), "");
}

TEST_F(NativeBridgeTest, ArgumentsKeepTheirKindAndWidthAndAreRecorded) {
    NativeArgs seen;
    bridge.Define(kClass, "vibrate", [&](const NativeArgs& args) {
        // The arguments are copied, as they are looked at only after the call has returned.
        seen = args;
        return NativeAnswer{};
    });
    std::string key = "k";
    // The plain 5 must arrive as 32 bits beside the explicit 64-bit 20, 2.5f must not widen to
    // double, and the literal must become a string and not a bool, to which a pointer would also
    // convert.
    bridge.CallStatic(kClass, "vibrate", std::int64_t{20}, 5, 1.5, 2.5f, true, "text", key, NativeMap{{"a", "b"}});

    ASSERT_EQ(seen.size(), 8u);
    // std::get throws when the variant holds another kind, so each of these lines checks the kind
    // as well as the value.
    EXPECT_EQ(std::get<std::int64_t>(seen[0]), 20);
    EXPECT_EQ(std::get<std::int32_t>(seen[1]), 5);
    EXPECT_EQ(std::get<double>(seen[2]), 1.5);
    EXPECT_EQ(std::get<float>(seen[3]), 2.5f);
    EXPECT_EQ(std::get<bool>(seen[4]), true);
    EXPECT_EQ(std::get<std::string>(seen[5]), "text");
    EXPECT_EQ(std::get<std::string>(seen[6]), "k");
    EXPECT_EQ(std::get<NativeMap>(seen[7]).at("a"), "b");

    auto calls = bridge.Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].className, kClass);
    EXPECT_EQ(calls[0].method, "vibrate");
    EXPECT_EQ(bridge.CallCount(kClass, "vibrate"), 1u);
}

TEST_F(NativeBridgeTest, FailuresThrowNativeErrorWithTheirCause) {
    bridge.Define(kClass, "text", [](const NativeArgs&) { return NativeAnswer{std::string("x")}; });
    // The return type is spelled out because a body that only throws would be deduced as void.
    bridge.Define(kClass, "fails", [](const NativeArgs&) -> NativeAnswer { throw std::runtime_error("java side"); });

    struct Case {
        const char* name;
        std::function<void()> call;
        const char* fragment;
    };
    // A class that was never defined gives the same error as a missing method, even though a
    // method of that name exists elsewhere. An answer of the wrong kind is refused, not converted.
    const Case cases[] = {
        {"missing method", [&] { bridge.CallStatic(kClass, "absent"); }, "no such method: com.test.Bridge.absent"},
        {"missing class", [&] { bridge.CallStatic<bool>("no.Class", "text"); }, "no such method: no.Class.text"},
        {"wrong result kind", [&] { bridge.CallStatic<std::int32_t>(kClass, "text"); }, "wrong result type"},
        {"native exception", [&] { bridge.CallStatic(kClass, "fails"); }, "java side"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the loop, so the other cases still run.
            ADD_FAILURE() << "no NativeError";
        } catch (const NativeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    // A failed call is still a call the game made.
    EXPECT_EQ(bridge.CallCount(kClass, "absent"), 1u);
}

TEST_F(NativeBridgeTest, AScriptedMethodCanAnswerLaterThroughTheMessenger) {
    bridge.Define(kClass, "showVideoAd", [](const NativeArgs& args) {
        // Runs inside CallStatic but only queues the message, which is why nothing has arrived
        // when the call returns.
        NativeMessenger::Instance().Send("[Channel]", "onVideoAdRewarded", std::get<std::string>(args.at(0)));
        return NativeAnswer{};
    });
    std::string got;
    NativeMessenger::Instance().Register("[Channel]", "onVideoAdRewarded", [&](const std::string& t) { got = t; });
    bridge.CallStatic(kClass, "showVideoAd", "placement");
    EXPECT_EQ(got, "");
    NativeMessenger::Instance().Deliver();
    EXPECT_EQ(got, "placement");
}

TEST_F(NativeBridgeTest, RecordIsBounded) {
    bridge.Define(kClass, "m", [](const NativeArgs&) { return NativeAnswer{}; });
    // The arguments count up from 0 and 10 calls too many are made, so calls 0 to 9 drop out and
    // the oldest one kept carries 10.
    for (std::size_t i = 0; i < NativeBridge::kMaxRecordedCalls + 10; ++i) bridge.CallStatic(kClass, "m", static_cast<int>(i));
    auto calls = bridge.Calls();
    ASSERT_EQ(calls.size(), NativeBridge::kMaxRecordedCalls);
    EXPECT_EQ(std::get<std::int32_t>(calls.front().args.at(0)), 10);
    bridge.ClearCalls();
    EXPECT_TRUE(bridge.Calls().empty());
    // Clearing the record leaves the definitions in place; Undefine is what removes a method.
    EXPECT_TRUE(bridge.IsDefined(kClass, "m"));
    bridge.Undefine(kClass, "m");
    EXPECT_FALSE(bridge.IsDefined(kClass, "m"));
}

}  // namespace
}  // namespace tovrane::native
