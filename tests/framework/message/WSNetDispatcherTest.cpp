/*
 * Sends messages through a dispatcher that queues them on Dispatch and delivers them in OnUpdate,
 * ten at most per call. A message passes the priority, normal and once listeners of its type in
 * that order, and is logged together with its raw JSON. The first test lets the frame pump call
 * OnUpdate through an engine step; the others call it directly. The dispatcher is one process-wide
 * instance, so the fixture empties and re-initialises it around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/message/FramePumps.h"
#include "framework/message/WSNetDispatcher.h"
#include "platform/engine/Log.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {
namespace {

class WSNetDispatcherTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        dispatcher().Clear();
        // The quiet list is handed over by address, so names a test adds later still count.
        dispatcher().Init(10, &quiet_);
        dispatcher().SetLogEnabled(true);
    }
    void TearDown() override {
        dispatcher().Clear();
        // The dispatcher lives on after the fixture, so it has to let go of quiet_ before that
        // vector is destroyed.
        dispatcher().Init(10, nullptr);
        EngineFixture::TearDown();
    }

    static WSNetDispatcher& dispatcher() { return WSNetDispatcher::Instance(); }

    static std::shared_ptr<BaseS2CJsonProto> Msg(std::string name, int id = 0, std::string err = {}) {
        auto m = std::make_shared<BaseS2CJsonProto>();
        m->type = std::move(name);
        m->id = id;
        // Set only when there is a text, so that a message without one counts as a success.
        if (!err.empty()) m->err = err;
        // Built from m->type because name has been moved from by now.
        m->SetRawJson("{\"type\":\"" + m->type + "\"}");
        return m;
    }

    WSNetDispatcher::Listener Record(std::string tag) {
        return WSNetDispatcher::Listener::FromLambda(
            [this, tag](const BaseS2CJsonProto& m) { heard_.push_back(tag + ":" + std::to_string(m.id)); });
    }
    static WSNetDispatcher::Listener Throw() {
        return WSNetDispatcher::Listener::FromLambda([](const BaseS2CJsonProto&) { throw std::runtime_error("boom"); });
    }

    std::vector<std::string> quiet_;
    std::vector<std::string> heard_;
};

TEST_F(WSNetDispatcherTest, AtMostTenAFrameInArrivalOrderThroughThePump) {
    // The pump is what turns a Step into an OnUpdate; this test never calls OnUpdate itself.
    FramePumps::Ensure();
    dispatcher().AddListener("S2C_a", Record("a"));
    for (int i = 1; i <= 15; ++i) dispatcher().Dispatch(Msg("S2C_a", i));
    EXPECT_TRUE(heard_.empty());  // nothing before the frame
    Step(0.02f);
    // Of the 15 queued, the first frame delivers 1 to 10 and leaves 5, which the second frame
    // delivers.
    ASSERT_EQ(heard_.size(), 10u);
    EXPECT_EQ(heard_.front(), "a:1");
    EXPECT_EQ(heard_.back(), "a:10");
    EXPECT_EQ(dispatcher().PendingCount(), 5u);
    Step(0.02f);
    ASSERT_EQ(heard_.size(), 15u);
    EXPECT_EQ(heard_.back(), "a:15");
}

TEST_F(WSNetDispatcherTest, PriorityThenNormalThenOnceWhichFiresOnlyOnce) {
    // Registered in the reverse of the calling order, to show that the kind of listener decides
    // and not the time of registration.
    dispatcher().AddOnceListener("S2C_a", Record("once"));
    dispatcher().AddListener("S2C_a", Record("normal"));
    dispatcher().AddPriorityListener("S2C_a", Record("prio"));
    dispatcher().Dispatch(Msg("S2C_a", 1));
    dispatcher().Dispatch(Msg("S2C_a", 2));
    dispatcher().Dispatch(Msg("S2C_none", 3));  // no listener: logged, dropped
    dispatcher().OnUpdate();
    // Message 2 finds the once list already used up.
    EXPECT_EQ(heard_, (std::vector<std::string>{"prio:1", "normal:1", "once:1", "prio:2", "normal:2"}));
    EXPECT_TRUE(LogContains("[WSNetDispatcher]Response: S2C_none\n{\"type\":\"S2C_none\"}"));
}

TEST_F(WSNetDispatcherTest, FailuresFollowTheListenerCount) {
    // Two listeners: the failing one is logged and the other still runs.
    dispatcher().AddListener("S2C_two", Throw());
    dispatcher().AddListener("S2C_two", Record("second"));
    // One listener: its failure ends this message (normal and once skipped), the batch goes on.
    dispatcher().AddPriorityListener("S2C_one", Throw());
    dispatcher().AddListener("S2C_one", Record("skipped"));
    // Kept in a variable so the same listener can be asked for at the end.
    const auto once = Record("once");
    dispatcher().AddOnceListener("S2C_one", once);
    dispatcher().AddListener("S2C_after", Record("after"));
    dispatcher().Dispatch(Msg("S2C_two", 1));
    dispatcher().Dispatch(Msg("S2C_one", 2));
    dispatcher().Dispatch(Msg("S2C_after", 3));
    dispatcher().OnUpdate();
    EXPECT_EQ(heard_, (std::vector<std::string>{"second:1", "after:3"}));
    EXPECT_TRUE(LogContains("[WSNetDispatcher]InvokeMethods Exception: boom"));
    EXPECT_TRUE(LogContains("[WSNetDispatcher]AutoDispatch Exception: boom"));
    EXPECT_TRUE(dispatcher().HasOnceListener("S2C_one", once));  // the once list stays
}

TEST_F(WSNetDispatcherTest, SelfRemovalDoesNotDisturbTheOthers) {
    WSNetDispatcher::Listener self;
    // Captures the variable by reference, because the listener it has to remove is the one being
    // assigned here.
    self = WSNetDispatcher::Listener::FromLambda([&](const BaseS2CJsonProto&) {
        heard_.push_back("self");
        dispatcher().RemoveListener("S2C_a", self);
    });
    dispatcher().AddListener("S2C_a", self);
    dispatcher().AddListener("S2C_a", Record("other"));
    dispatcher().Dispatch(Msg("S2C_a", 1));
    dispatcher().Dispatch(Msg("S2C_a", 2));
    dispatcher().OnUpdate();
    // Removal during delivery does not make the walk skip "other" for message 1, and takes effect
    // by message 2.
    EXPECT_EQ(heard_, (std::vector<std::string>{"self", "other:1", "other:2"}));
}

TEST_F(WSNetDispatcherTest, QuietNamesHideSuccessNeverErrors) {
    quiet_.push_back("S2C_heartbeat");  // added after Init: still heard by the dispatcher
    dispatcher().Dispatch(Msg("S2C_heartbeat", 1));
    dispatcher().Dispatch(Msg("S2C_heartbeat", 2, "RELOGIN MUST DELAY"));
    dispatcher().OnUpdate();
    // The newline right after the name matches a success line only; an error line has " Error:" in
    // that place.
    EXPECT_FALSE(LogContains("[WSNetDispatcher]Response: S2C_heartbeat\n"));
    bool error = false;
    // Goes through the lines itself because the level has to be checked along with the text.
    for (const auto& line : engine::LogSink::Instance().Lines())
        if (line.level == engine::LogLevel::Error &&
            line.text.find("[WSNetDispatcher]Response: S2C_heartbeat Error: RELOGIN MUST DELAY\n{") != std::string::npos)
            error = true;
    EXPECT_TRUE(error);
}

TEST_F(WSNetDispatcherTest, ClearProtoMsgEmptiesTheQueueAndKeepsListeners) {
    dispatcher().AddListener("S2C_a", Record("a"));
    dispatcher().Dispatch(Msg("S2C_a", 1));
    // Puts a null ahead of the clearing too, so that step has to cope with one.
    dispatcher().Dispatch(nullptr);
    dispatcher().ClearProtoMsg();
    EXPECT_EQ(dispatcher().PendingCount(), 0u);
    EXPECT_TRUE(LogContains("[WSNetDispatcher]ClearProtoMsg"));
    dispatcher().Dispatch(nullptr);  // a null message is skipped
    dispatcher().Dispatch(Msg("S2C_a", 2));
    dispatcher().OnUpdate();
    EXPECT_EQ(heard_, (std::vector<std::string>{"a:2"}));
}

TEST_F(WSNetDispatcherTest, LoggingSwitchOffWritesNoResponseLines) {
    dispatcher().SetLogEnabled(false);
    // Carries an error on purpose: the switch silences even what a quiet name would let through.
    dispatcher().Dispatch(Msg("S2C_a", 1, "E"));
    dispatcher().OnUpdate();
    EXPECT_FALSE(LogContains("[WSNetDispatcher]Response"));
}

}  // namespace
}  // namespace tovrane::test
