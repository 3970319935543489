// The rules every listener holder shares: equality by object and method whatever pointer bound
// it, typed message ids, teardown by receiver with its debug error, and the reset registry.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/ThreadMgr.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/MainThreadMsg.h"
#include "framework/time/SimpleTimer.h"
#include "framework/time/TickMgr.h"
#include "framework/time/Timer.h"
#include "platform/engine/ListenerHolders.h"
#include "platform/engine/Log.h"
#include "platform/engine/ResetRegistry.h"
#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

// Sending an id of one table on another table's dispatcher must not compile.
template <typename D, typename Id>
concept Sendable = requires(D& d, Id id) { d.Dispatch(id); };
// The table is part of the id's type, so a mix-up between tables is caught when this file
// compiles, not when a test runs.
static_assert(Sendable<AppDispatcher, decltype(AppMsg::ShowTips)>);
static_assert(!Sendable<CtrlDispatcher, decltype(AppMsg::ShowTips)>);
static_assert(!Sendable<AppDispatcher, decltype(CtrlMsg::CommonMsg)>);
// Code holding a raw number has to wrap it explicitly, as in AppMsgId{1}, before it can dispatch.
static_assert(!Sendable<AppDispatcher, std::uint32_t>, "a bare number is no id");
static_assert(!Sendable<MainThreadDispatcher, decltype(AppMsg::AppQuit)>);
// The numbers and the spelling stay.
static_assert(AppMsg::ShowTips == 21u && AppMsg::ShowTips.value() == 21u);
// Two spellings of one id: a listener added under either name hears both.
static_assert(AppMsg::AppPaused == AppMsg::AppPause);

// Its virtual table pointer and data member take up room at the front of Whole, which pushes the
// Receiver part to a different address.
struct Other {
    virtual ~Other() = default;
    int other = 0;
};
// All three callback shapes raise the same counter, so heard == 0 proves that no route reached the
// object.
struct Receiver {
    virtual ~Receiver() = default;
    int heard = 0;
    void OnAny(const std::any&) { ++heard; }
    void OnTick() { ++heard; }
    void OnTask(TimerTask&) { ++heard; }
};
// Receiver is the second base: its address differs from the whole object's.
struct Whole : Other, Receiver {};

// The dispatchers used here are singletons, while whole lives only as long as one test.
class ListenerCoreTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so no dispatcher keeps a delegate bound to
    // a dead whole.
    void TearDown() override { engine::ResetRegistry::ResetAll(); }
    test::ClockDriver clocks;
    Whole whole;
    // Same object, but a different address from &whole. Comparing raw pointers without adjusting
    // them would treat the two as different receivers.
    Receiver* asBase = &whole;
};

// Each holder is filled through one pointer type and emptied through the other. If equality used
// the address as given, the removals would miss and the counts would not reach zero.
TEST_F(ListenerCoreTest, EqualityDoesNotDependOnThePointerTypeThatBound) {
    using AnyListener = AppDispatcher::Listener;
    auto& app = AppDispatcher::Instance();
    app.AddListener(AppMsg::ShowTips, AnyListener::Bind<&Whole::OnAny>(&whole));
    EXPECT_TRUE(app.HasListener(AppMsg::ShowTips, AnyListener::Bind<&Receiver::OnAny>(asBase)));
    app.RemoveListener(AppMsg::ShowTips, AnyListener::Bind<&Receiver::OnAny>(asBase));
    EXPECT_FALSE(app.HasListener(AppMsg::ShowTips, AnyListener::Bind<&Whole::OnAny>(&whole)));

    SimpleTimer simple;
    simple.SetTimer("T", TimerTimeType::Time);
    simple.AddTimer(1.0f, SimpleTimer::Action::Bind<&Whole::OnTick>(&whole));
    EXPECT_TRUE(simple.Contains(SimpleTimer::Action::Bind<&Receiver::OnTick>(asBase)));
    simple.RemoveTimer(SimpleTimer::Action::Bind<&Receiver::OnTick>(asBase));
    EXPECT_EQ(simple.Count(), 0u);

    TickMgr ticks;
    // The two entries are bound and removed in opposite directions. The second needs the same tick
    // type and interval in Remove as in Add, because those pick the bucket it sits in.
    ticks.Add(TickMgr::Action::Bind<&Receiver::OnTick>(asBase));
    ticks.Add(TickMgr::Action::Bind<&Whole::OnTick>(&whole), TickType::TickLate, 3);
    ticks.Remove(TickMgr::Action::Bind<&Whole::OnTick>(&whole));
    ticks.Remove(TickMgr::Action::Bind<&Receiver::OnTick>(asBase), TickType::TickLate, 3);
    EXPECT_EQ(ticks.TickCount(), 0u);
    EXPECT_EQ(ticks.BucketCount(TickType::TickLate, 3), 0u);

    ThreadMgr threads;
    threads.RunMainThread(2.0f, ThreadMgr::Action::Bind<&Whole::OnTick>(&whole));
    EXPECT_TRUE(threads.HoldsReceiver(asBase));
    EXPECT_EQ(threads.RemoveReceiver(asBase), 1u);
    // Five seconds is past the two-second delay, so an action that had survived RemoveReceiver
    // would run here.
    threads.Update(5.0f);
    EXPECT_EQ(whole.heard, 0);
}

// Puts whole into six holders with seven registrations, covering normal, late, once and priority
// listeners as well as timers and ticks, then removes it by object alone.
TEST_F(ListenerCoreTest, EveryTableDropsAReceiverInOneCall) {
    auto& app = AppDispatcher::Instance();
    auto& ctrl = CtrlDispatcher::Instance();
    auto& main = MainThreadDispatcher::Instance();
    // Bound to the same method and message as whole, so it shows that removal goes by object and
    // not by method.
    Receiver bystander;
    app.AddListener(AppMsg::ShowTips, AppDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    app.AddLateListener(AppMsg::AppQuit, AppDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    app.AddListener(AppMsg::ShowTips, AppDispatcher::Listener::Bind<&Receiver::OnAny>(&bystander));
    ctrl.AddOnceListener(CtrlMsg::CommonMsg, CtrlDispatcher::Listener::Bind<&Receiver::OnAny>(asBase));
    main.AddPriorityListener(MainThreadMsg::AppResumed, MainThreadDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    SimpleTimer simple;
    simple.AddTimer(1.0f, SimpleTimer::Action::Bind<&Whole::OnTick>(&whole));
    TickMgr ticks;
    ticks.Add(TickMgr::Action::Bind<&Whole::OnTick>(&whole), TickType::TickFixed, 0);
    Timer timer;
    timer.AddLoopTimer(1.0f, TimerTask::Callback::Bind<&Whole::OnTask>(&whole));

    EXPECT_TRUE(engine::ListenerHolders::AnyHolds(&whole));
    // Two entries: the normal one on ShowTips and the late one on AppQuit. The bystander's entry
    // is not counted.
    EXPECT_EQ(app.RemoveReceiver(asBase), 2u);
    // Seven registrations less the two just removed leaves five: the once listener, the priority
    // listener, the simple timer, the tick and the loop timer.
    EXPECT_EQ(engine::ListenerHolders::Release(&whole), 5u);
    EXPECT_FALSE(engine::ListenerHolders::AnyHolds(&whole));

    // Every holder is now driven so that a leftover would fire. The clocks jump to 10, well past
    // the one-second timers, and the queued dispatcher needs OnUpdate to deliver.
    app.Dispatch(AppMsg::ShowTips);
    ctrl.Dispatch(CtrlMsg::CommonMsg);
    main.Dispatch(MainThreadMsg::AppResumed);
    main.OnUpdate();
    clocks.SetAll(10.0f);
    simple.OnUpdate();
    ticks.OnFixedUpdate();
    timer.OnUpdate();
    EXPECT_EQ(whole.heard, 0);
    EXPECT_EQ(bystander.heard, 1);
}

TEST_F(ListenerCoreTest, ReleasingAReceiverStillHeldLogsTheTable) {
    auto& ctrl = CtrlDispatcher::Instance();
    ctrl.AddListener(CtrlMsg::CommonMsg, CtrlDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    engine::ListenerHolders::Release(asBase);
    // The log text is checked only in builds that report leftovers; the removal below must hold in
    // both. The message names Whole although Release was given a Receiver pointer.
    if constexpr (engine::ListenerHolders::kReportLeftovers) {
        EXPECT_TRUE(engine::LogSink::Instance().Contains("[Teardown]CtrlDispatcher still holds a listener of disposed Whole"));
    }
    EXPECT_FALSE(ctrl.HasListener(CtrlMsg::CommonMsg, CtrlDispatcher::Listener::Bind<&Whole::OnAny>(&whole)));

    // Nothing held: nothing said.
    engine::LogSink::Instance().Clear();
    engine::ListenerHolders::Release(asBase);
    EXPECT_FALSE(engine::LogSink::Instance().Contains("[Teardown]"));
}

// The killer is registered first and therefore runs first. It releases whole while the dispatch is
// under way, and neither the next normal listener nor the late one may still be called.
TEST_F(ListenerCoreTest, RemovalDuringADispatchIsSeenAtOnceEvenForTheSameReceiver) {
    auto& app = AppDispatcher::Instance();
    auto killer = AppDispatcher::Listener::FromLambda([&](const std::any&) { engine::ListenerHolders::Release(&whole); });
    app.AddListener(AppMsg::UIOpened, killer);
    app.AddListener(AppMsg::UIOpened, AppDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    app.AddLateListener(AppMsg::UIOpened, AppDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    app.Dispatch(AppMsg::UIOpened);
    EXPECT_EQ(whole.heard, 0);
}

// The registry is given a plain function, which cannot capture, so the counter lives at namespace
// scope.
void ResetCount();
int resets = 0;
void ResetCount() { ++resets; }

TEST_F(ListenerCoreTest, OneCallResetsEveryRegisteredObject) {
    auto& app = AppDispatcher::Instance();
    app.AddListener(AppMsg::ShowTips, AppDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    MainThreadDispatcher::Instance().AddListener(MainThreadMsg::AppResumed,
                                                 MainThreadDispatcher::Listener::Bind<&Whole::OnAny>(&whole));
    engine::ResetRegistry::Add("ListenerCoreTest.count", &ResetCount);
    // Adding the same name twice must leave one entry, which is why a single reset is expected
    // below.
    engine::ResetRegistry::Add("ListenerCoreTest.count", &ResetCount);
    // Nothing in this test adds the dispatchers; they are registered under their
    // namespace-qualified names.
    EXPECT_TRUE(engine::ResetRegistry::Has("tovrane::AppDispatcher"));
    EXPECT_TRUE(engine::ResetRegistry::Has("tovrane::MainThreadDispatcher"));

    // Zeroed right before the call so that just this ResetAll is counted. The one in TearDown
    // comes after the check.
    resets = 0;
    engine::ResetRegistry::ResetAll();
    EXPECT_EQ(resets, 1);
    // Dispatchers are emptied, not replaced: cached references stay good.
    EXPECT_EQ(&app, &AppDispatcher::Instance());
    EXPECT_FALSE(engine::ListenerHolders::AnyHolds(&whole));
}

}  // namespace
}  // namespace tovrane
