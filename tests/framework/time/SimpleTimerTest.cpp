/*
 * Checks a SimpleTimer, which holds one due time per action, where two actions bound to the same
 * method and object count as the same. StepTo sets the clock and runs one OnUpdate; the tests then
 * read how often the counters were hit and what is still registered. Adds, moves and removals made
 * between steps or from inside a callback are covered, as is the timer running as an engine
 * component.
 */
#include "framework/time/SimpleTimer.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "tests/framework/time/ClockDriver.h"

namespace tovrane {
namespace {

struct Counter {
    int calls = 0;
    void Hit() { ++calls; }
};

class SimpleTimerTest : public ::testing::Test {
protected:
    SimpleTimerTest() { timer.SetTimer("TimerUtil", TimerTimeType::Time); }
    void StepTo(float t) {
        // OnUpdate is called by hand because this timer isn't attached to a game object, so no
        // engine frame would step it.
        clocks.SetAll(t);
        timer.OnUpdate();
    }
    test::ClockDriver clocks;
    SimpleTimer timer;
    Counter a, b;
    SimpleTimer::Action hitA = SimpleTimer::Action::Bind<&Counter::Hit>(&a);
    SimpleTimer::Action hitB = SimpleTimer::Action::Bind<&Counter::Hit>(&b);
};

TEST_F(SimpleTimerTest, ReAddingTheSameActionMovesItsDueTime) {
    timer.AddTimer(1.0f, hitA);
    // Built anew but equal to hitA, so it moves the due time from 1.0 to 3.0 instead of adding a
    // second entry.
    timer.AddTimer(3.0f, SimpleTimer::Action::Bind<&Counter::Hit>(&a));
    EXPECT_EQ(timer.Count(), 1u);
    StepTo(1.5f);
    EXPECT_EQ(a.calls, 0);
    StepTo(3.0f);
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(timer.Count(), 0u);
    StepTo(9.0f);
    EXPECT_EQ(a.calls, 1);
}

TEST_F(SimpleTimerTest, ZeroDelayCallsInsideTheAdd) {
    timer.AddTimer(0.0f, hitA);
    // A negative delay is treated like zero: called at once and not stored.
    timer.AddTimer(-2.0f, hitA);
    EXPECT_EQ(a.calls, 2);
    EXPECT_EQ(timer.Count(), 0u);
    // An empty action is ignored, so nothing is stored that couldn't be called.
    timer.AddTimer(1.0f, SimpleTimer::Action());
    EXPECT_EQ(timer.Count(), 0u);
}

TEST_F(SimpleTimerTest, RemoveForgetsTheRegistration) {
    timer.AddTimer(1.0f, hitA);
    timer.AddTimer(1.0f, hitB);
    timer.RemoveTimer(SimpleTimer::Action::Bind<&Counter::Hit>(&a));
    timer.RemoveTimer(SimpleTimer::Action());
    StepTo(2.0f);
    EXPECT_EQ(a.calls, 0);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(SimpleTimerTest, DueActionsRunInTableOrder) {
    std::vector<int> order;
    auto one = SimpleTimer::Action::FromLambda([&] { order.push_back(1); });
    auto two = SimpleTimer::Action::FromLambda([&] { order.push_back(2); });
    auto three = SimpleTimer::Action::FromLambda([&] { order.push_back(3); });
    timer.AddTimer(3.0f, one);
    timer.AddTimer(1.0f, two);
    timer.AddTimer(2.0f, three);
    // Had the move put the entry at the end of the table, the order would be 2, 3, 1.
    timer.AddTimer(0.5f, one);  // moved, keeps its place
    StepTo(5.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(SimpleTimerTest, AnActionReAddedWhileDueIsCalledOnceAndForgotten) {
    // Runs first in the step at 1.0, when hitB is already due as well. The new due time of 6.0 is
    // lost, since hitB is called in that same step and then forgotten; the step to 10.0 confirms
    // it.
    SimpleTimer::Action readdB = SimpleTimer::Action::FromLambda([&] { timer.AddTimer(5.0f, hitB); });
    timer.AddTimer(1.0f, readdB);
    timer.AddTimer(1.0f, hitB);
    StepTo(1.0f);
    EXPECT_EQ(b.calls, 1);
    EXPECT_FALSE(timer.Contains(hitB));
    StepTo(10.0f);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(SimpleTimerTest, AnActionAddedByACallbackWaitsForTheNextStep) {
    // Runs at 2.0, so hitA is due at 2.001 and is picked up by the step at 2.01.
    auto chain = SimpleTimer::Action::FromLambda([&] { timer.AddTimer(0.001f, hitA); });
    timer.AddTimer(1.0f, chain);
    StepTo(2.0f);
    EXPECT_EQ(a.calls, 0);
    StepTo(2.01f);
    EXPECT_EQ(a.calls, 1);
}

TEST_F(SimpleTimerTest, ANaNDelayNeverCallsAndHoldsNoOtherActionBack) {
    timer.AddTimer(std::numeric_limits<float>::quiet_NaN(), hitA);
    timer.AddTimer(1.0f, hitB);
    StepTo(1.0f);
    EXPECT_EQ(b.calls, 1);
    EXPECT_EQ(a.calls, 0);
    EXPECT_TRUE(timer.Contains(hitA));
    // Re-adding replaces the NaN due time with 1.0 + 0.5.
    timer.AddTimer(0.5f, hitA);  // a real delay later still counts
    StepTo(1.5f);
    EXPECT_EQ(a.calls, 1);
}

TEST_F(SimpleTimerTest, ManyMovesKeepOneRegistration) {
    // The clock stays at 0 throughout, so only the last delay counts and the action is due at 500.
    for (int i = 1; i <= 500; ++i) timer.AddTimer(static_cast<float>(i), hitA);
    EXPECT_EQ(timer.Count(), 1u);
    StepTo(499.0f);
    EXPECT_EQ(a.calls, 0);
    StepTo(500.0f);
    EXPECT_EQ(a.calls, 1);
}

TEST_F(SimpleTimerTest, ManyActionsSurviveInterleavedAddsAndRemoves) {
    // Enough keys to grow the action table several times and to remove from the middle of runs.
    std::vector<Counter> counters(300);
    auto hit = [&](std::size_t i) { return SimpleTimer::Action::Bind<&Counter::Hit>(&counters[i]); };
    for (std::size_t i = 0; i < counters.size(); ++i) timer.AddTimer(1.0f, hit(i));
    for (std::size_t i = 0; i < counters.size(); i += 3) timer.RemoveTimer(hit(i));
    for (std::size_t i = 0; i < counters.size(); i += 6) timer.AddTimer(2.0f, hit(i));
    // 300 less the 100 multiples of 3, plus the 50 multiples of 6 added back.
    EXPECT_EQ(timer.Count(), 250u);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        bool removed = i % 3 == 0 && i % 6 != 0;
        EXPECT_EQ(timer.Contains(hit(i)), !removed) << i;
    }
    StepTo(1.0f);
    // The 200 actions never removed fire at 1.0; the 50 added back wait until 2.0.
    EXPECT_EQ(timer.Count(), 50u);
    StepTo(2.0f);
    EXPECT_EQ(timer.Count(), 0u);
    for (std::size_t i = 0; i < counters.size(); ++i) {
        EXPECT_EQ(counters[i].calls, i % 3 == 0 && i % 6 != 0 ? 0 : 1) << i;
    }
}

TEST_F(SimpleTimerTest, AsAComponentItStepsWithTheFrameAndClearsWhenDestroyed) {
    auto* obj = engine::GameObject::Create("SimpleTimers");
    auto* component = obj->AddComponent<SimpleTimer>();
    component->SetTimer("T", TimerTimeType::Time);
    // The name joins the given text and the time type.
    EXPECT_EQ(component->timerName(), "T_Time");
    component->AddTimer(0.05f, hitA);
    clocks.Step(0.1f);
    EXPECT_EQ(a.calls, 1);
    component->AddTimer(0.5f, hitA);
    // Destroys only the component, not its object. The action due 0.5 s later must go with it, and
    // the ten frames below run a full second to show that it did.
    component->Destroy();
    for (int i = 0; i < 10; ++i) clocks.Step(0.1f);
    EXPECT_EQ(a.calls, 1);
    EXPECT_TRUE(obj->IsAlive());
}

}  // namespace
}  // namespace tovrane
