/*
 * Runs coroutine routines on a component and checks the frame in which each one resumes, stops or
 * is freed. StartCoroutine runs a routine up to its first wait, and each Step then advances one
 * frame and resumes the routines whose wait is over. The routines record marks such as "b@1", the
 * name and the frame number, so most tests compare one list that holds both order and timing. The
 * later tests cover routine frames destroyed while other routines start, at shutdown, and
 * callbacks that throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;

// Makes StartCoroutine callable from the test bodies.
class Host : public Component {
public:
    using Component::StartCoroutine;
};

// A manual operation: done when the test says so, noticed on the next frame tick.
class Manual : public AsyncOperation {
public:
    bool finish = false;

protected:
    void Tick() override {
        // Complete runs inside the engine's tick, so setting finish has no effect until the next
        // Step.
        if (finish) Complete();
    }
};

// Routines are member functions: a capturing lambda coroutine would outlive its captures.
class RoutineTest : public EngineFixture {
protected:
    // The base set-up comes first because GameObject::Create needs a running engine. The game
    // object owns the component, so host is a plain pointer that must not be used after a destroy.
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    // Frame number at which each mark was reached.
    void Mark(const std::string& m) { marks.push_back(m + "@" + std::to_string(Time::frameCount())); }

    Routine ThreeSteps() {
        Mark("a");
        co_await NextFrame{};
        Mark("b");
        co_await NextFrame{};
        Mark("c");
    }
    Routine Scaled() {
        co_await WaitForSeconds(1.0f);
        Mark("scaled");
    }
    Routine Real() {
        co_await WaitForSecondsRealtime(1.0f);
        Mark("real");
    }
    // The name is taken by value, so it lives in the routine's frame; a reference to the caller's
    // temporary would dangle after the first wait.
    Routine Until(std::string name) {
        co_await WaitUntil([this] { return flag; });
        Mark(name);
    }
    Routine While(std::string name) {
        co_await WaitWhile([this] { return !flag; });
        Mark(name);
    }
    Routine EofThenFixed() {
        co_await WaitForEndOfFrame{};
        Mark("eof");
        co_await WaitForFixedUpdate{};
        Mark("fixed");
    }
    Routine AwaitOp(std::shared_ptr<Manual> op) {
        co_await op;
        Mark("done");
    }
    Routine Inner() {
        Mark("inner-start");
        co_await NextFrame{};
        Mark("inner-end");
    }
    Routine Outer() {
        Mark("outer-start");
        co_await Inner();
        Mark("outer-end");
    }
    // It never ends by itself, so the counter must outlive the routine or the routine must be
    // stopped first.
    static Routine Count(int* n) {
        while (true) {
            co_await NextFrame{};
            ++*n;
        }
    }
    Routine StopsItself() {
        // This wait is needed: self is assigned only when StartCoroutine returns, and that happens
        // once the routine reaches its first wait.
        co_await NextFrame{};
        host->StopCoroutine(self);
        Mark("after-stop");  // runs on until the next wait, then never again
        co_await NextFrame{};
        Mark("never");
    }
    static Routine Throws() {
        // Puts the throw into a later frame, so it comes out of the engine's step and not out of
        // StartCoroutine.
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    }
    Routine Shared() {
        // One wait object serves both waits, so the elapsed time must be kept per wait and not in
        // the object.
        static const WaitForSeconds kHalf(0.5f);
        co_await kHalf;
        Mark("one");
        co_await kHalf;
        Mark("two");
    }

    Host* host = nullptr;
    std::vector<std::string> marks;
    bool flag = true;
    RoutineHandle self;
};

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAfterTheFirstRunAtStart) {
    host->StartCoroutine(ThreeSteps());
    EXPECT_EQ(marks, (std::vector<std::string>{"a@0"})) << "runs up to its first wait inside StartCoroutine";
    StepFrames(3, 0.02f);
    EXPECT_EQ(marks, (std::vector<std::string>{"a@0", "b@1", "c@2"}));
}

// Scaled time gets 4 x 0.25 x 0.5 = 0.5 s by frame 4, nothing in frames 5 to 14, then 2 x 0.25 =
// 0.5 s more, which makes the full second at frame 16.
TEST_F(RoutineTest, SecondsFollowScaledTimeAndRealtimeDoesNot) {
    host->StartCoroutine(Scaled());
    host->StartCoroutine(Real());
    Time::SetTimeScale(0.5f);
    StepFrames(4, 0.25f);  // real 1.0, scaled 0.5
    EXPECT_EQ(marks, (std::vector<std::string>{"real@4"}));
    Time::SetTimeScale(0);
    StepFrames(10, 0.25f);
    EXPECT_EQ(marks.size(), 1u) << "scaled waits stand still at time scale 0";
    Time::SetTimeScale(1);
    StepFrames(2, 0.25f);
    EXPECT_EQ(marks, (std::vector<std::string>{"real@4", "scaled@16"}));
}

TEST_F(RoutineTest, UntilAndWhileAreCheckedFromTheNextFrame) {
    host->StartCoroutine(Until("until"));
    host->StartCoroutine(While("while"));
    EXPECT_TRUE(marks.empty()) << "an already true condition still waits a frame";
    Step(0.02f);
    EXPECT_EQ(marks, (std::vector<std::string>{"until@1", "while@1"}));

    marks.clear();
    flag = false;
    // Started in frame 1 with the condition false; three steps lead to frame 4, so the change is
    // noticed in frame 5.
    host->StartCoroutine(Until("later"));
    StepFrames(3, 0.02f);
    EXPECT_TRUE(marks.empty());
    flag = true;
    Step(0.02f);
    EXPECT_EQ(marks, (std::vector<std::string>{"later@5"}));
}

// Time adds up to 0.01, 0.015 and 0.025 s over the three frames, and the next fixed step falls due
// only between the last two sums.
TEST_F(RoutineTest, EndOfFrameAndFixedWaits) {
    host->StartCoroutine(EofThenFixed());
    Step(0.01f);
    EXPECT_EQ(marks, (std::vector<std::string>{"eof@1"}));
    Step(0.005f);  // no fixed step this frame
    EXPECT_EQ(marks.size(), 1u);
    Step(0.01f);
    EXPECT_EQ(marks, (std::vector<std::string>{"eof@1", "fixed@3"}));
}

TEST_F(RoutineTest, WaitsForAnAsyncOperation) {
    auto op = std::make_shared<Manual>();
    // Tracking hands the operation to the engine, which calls its Tick from then on.
    AsyncOperation::Track(op);
    host->StartCoroutine(AwaitOp(op));
    StepFrames(2, 0.02f);
    EXPECT_TRUE(marks.empty());
    op->finish = true;
    Step(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1);
    // Completion and the waiting routine's resumption fall in the same frame.
    EXPECT_EQ(marks, (std::vector<std::string>{"done@3"}));
}

TEST_F(RoutineTest, NestedRoutineRunsInsideAndOuterGoesOnWhenItEnds) {
    host->StartCoroutine(Outer());
    EXPECT_EQ(marks, (std::vector<std::string>{"outer-start@0", "inner-start@0"}));
    Step(0.02f);
    // The outer routine goes on in the frame the inner one ends, without an extra frame between
    // them.
    EXPECT_EQ(marks, (std::vector<std::string>{"outer-start@0", "inner-start@0", "inner-end@1", "outer-end@1"}));
}

TEST_F(RoutineTest, StoppingANestedRoutineFreesBothFrames) {
    host->StartCoroutine(Outer());
    // Outer is suspended inside Inner at this point, so neither may write its end mark afterwards.
    host->StopAllCoroutines();
    StepFrames(2, 0.02f);
    EXPECT_EQ(marks, (std::vector<std::string>{"outer-start@0", "inner-start@0"}));
}

TEST_F(RoutineTest, StopOneStopAllAndStopWithTheComponent) {
    int a = 0, b = 0;
    RoutineHandle ha = host->StartCoroutine(Count(&a));
    host->StartCoroutine(Count(&b));
    Step(0.02f);
    host->StopCoroutine(ha);
    Step(0.02f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    host->StopAllCoroutines();
    Step(0.02f);
    EXPECT_EQ(b, 2);

    // b stands at 2, and destruction waits until the routines have run in the coming frame, so one
    // more count gives 3.
    host->StartCoroutine(Count(&b));
    Object::Destroy(host);
    StepFrames(2, 0.02f);
    EXPECT_EQ(b, 3) << "resumed once in the frame the component was destroyed, then no more";
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    int n = 0;
    host->StartCoroutine(Count(&n));
    host->SetEnabled(false);
    Step(0.02f);
    EXPECT_EQ(n, 1);
    host->gameObject()->SetActive(false);
    Step(0.02f);
    EXPECT_EQ(n, 1);
    // The refusal shows as an empty handle.
    EXPECT_FALSE(host->StartCoroutine(Count(&n))) << "refused on an inactive object";
    EXPECT_TRUE(LogContains("[Component]StartCoroutine"));
}

TEST_F(RoutineTest, RoutineStoppingItselfOrThrowingIsSafe) {
    self = host->StartCoroutine(StopsItself());
    host->StartCoroutine(Throws());
    // Both routines act up in frame 1; the two further steps show that the stopped one stays
    // stopped and that the exception did not escape the engine.
    StepFrames(3, 0.02f);
    EXPECT_EQ(marks, (std::vector<std::string>{"after-stop@1"}));
    EXPECT_TRUE(LogContains("routine failed"));
}

// Runs its callback when the routine frame holding it goes, as a scope guard in a routine would.
struct OnFrameGone {
    std::function<void()> fn;
    ~OnFrameGone() {
        // Calling an empty std::function would throw, and an exception leaving a destructor ends
        // the program.
        if (fn) fn();
    }
};

Routine Guarded(std::function<void()> onGone) {
    // A local of the coroutine, so it is destroyed together with the suspended frame when the
    // routine is stopped.
    OnFrameGone guard{std::move(onGone)};
    while (true) co_await NextFrame{};
}

TEST_F(RoutineTest, AFrameStartingARoutineAsItIsStoppedIsSafe) {
    int n = 0;
    // A second host, because StopAllCoroutines on the first must not reach the routine that the
    // guard starts.
    Host* other = GameObject::Create("other")->AddComponent<Host>();
    // The second start fills the list to its capacity, so the start from the guard moves it.
    host->StartCoroutine(Guarded([&] { other->StartCoroutine(Count(&n)); }));
    host->StartCoroutine(Count(&n));
    // Destroying the guarded frame calls StartCoroutine in the middle of this stop. The host's own
    // counter gets no frame, so n reaches 2 from the guard's routine alone.
    host->StopAllCoroutines();
    StepFrames(2, 0.02f);
    EXPECT_EQ(n, 2) << "only the routine started by the guard runs on";
}

// Keeps making its own successor while the scene is torn down, more often than teardown repeats.
class Respawner : public Component {
public:
    using Component::StartCoroutine;
    // Written by the guard's callback through this, so the component must still exist when its
    // routine frame is destroyed.
    int framesGone = 0;

protected:
    void Awake() override {
        StartCoroutine(Guarded([this] { ++framesGone; }));
    }
    // Each destroyed respawner leaves a new one, so destroying objects in a loop would never empty
    // the scene.
    void OnDestroy() override { GameObject::Create("next")->AddComponent<Respawner>(); }
};

TEST_F(RoutineTest, RoutineFramesGoBeforeTheirOwnersAtShutdown) {
    GameObject::Create("first")->AddComponent<Respawner>();
    // There is no value to compare: the test passes if shutdown ends and no callback touches a
    // component already gone.
    RestartEngine();  // the last successor still runs its routine when the engine goes
    SUCCEED();
}

TEST_F(RoutineTest, AThrowingCompletionCallbackDoesNotSilenceTheOthers) {
    auto op = std::make_shared<Manual>();
    AsyncOperation::Track(op);
    bool heard = false;
    // Registered ahead of the good listener, so an exception that ended the round of callbacks
    // would leave heard false.
    op->OnCompleted([](AsyncOperation&) { throw std::runtime_error("listener failed"); });
    op->OnCompleted([&](AsyncOperation&) { heard = true; });
    host->StartCoroutine(AwaitOp(op));
    op->finish = true;
    StepFrames(2, 0.02f);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(LogContains("[AsyncOperation]a completion callback threw: listener failed"));
    EXPECT_EQ(marks, (std::vector<std::string>{"done@1"}));
}

TEST_F(RoutineTest, SharedWaitObjectsCanBeReused) {
    host->StartCoroutine(Shared());
    StepFrames(4, 0.25f);
    // Each half second takes two frames of 0.25 s, and the second wait starts counting at frame 2.
    EXPECT_EQ(marks, (std::vector<std::string>{"one@2", "two@4"}));
}

}  // namespace
}  // namespace tovrane::engine
