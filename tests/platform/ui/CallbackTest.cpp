/*
 * Checks the two ways of listening to an Event: bound callbacks, which can be compared and are
 * removed by an equal value, and plain functions, which are removed by the token they were added
 * with. Much of it is about the list of listeners changing, or one of them failing, while a call
 * is under way.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/Callback.h"

namespace tovrane::ui {
namespace {

// Writes its tag and the event value into a log shared by several receivers, so one vector shows
// who was called and in which order. The log is not owned and must outlive the recorder.
struct Recorder {
    std::vector<std::string>* log;
    std::string tag;
    void OnEvent(int value) { log->push_back(tag + std::to_string(value)); }
    void OnAny() { log->push_back(tag + "!"); }
};

// Shared by all tests in the file, so a test that counts calls sets it to 0 first.
int freeCalls = 0;
void FreeListener(int) { ++freeCalls; }

using IntEvent = Event<int>;
using IntCallback = Callback<void(int)>;

TEST(CallbackTest, EqualBySameMethodOnSameReceiver) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    Recorder b{&log, "b"};
    EXPECT_EQ((IntCallback::Bind<&Recorder::OnEvent>(&a)), (IntCallback::Bind<&Recorder::OnEvent>(&a)));
    EXPECT_NE((IntCallback::Bind<&Recorder::OnEvent>(&a)), (IntCallback::Bind<&Recorder::OnEvent>(&b)));
    // OnAny takes no argument and can still be bound to a callback that passes an int; the value
    // is dropped.
    EXPECT_NE((IntCallback::Bind<&Recorder::OnEvent>(&a)), (IntCallback::Bind<&Recorder::OnAny>(&a)));
    EXPECT_EQ(IntCallback::Bind<&FreeListener>(), IntCallback::Bind<&FreeListener>());
}

TEST(CallbackTest, RemoveByAnEqualValueAndDuplicatesCountOnce) {
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    IntEvent event;
    event.Add(IntCallback::Bind<&Recorder::OnEvent>(&a));
    // Adding an equal callback again does not merge the two: the listener runs twice per call, and
    // each Remove takes away one of them. The third Remove below finds none and returns false.
    event.Add(IntCallback::Bind<&Recorder::OnEvent>(&a));
    event.Add(IntCallback::Bind<&Recorder::OnAny>(&a));
    event.Call(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a1", "a!"}));
    EXPECT_TRUE(event.Remove(IntCallback::Bind<&Recorder::OnEvent>(&a)));
    log.clear();
    event.Call(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2", "a!"}));
    EXPECT_TRUE(event.Remove(IntCallback::Bind<&Recorder::OnEvent>(&a)));
    EXPECT_FALSE(event.Remove(IntCallback::Bind<&Recorder::OnEvent>(&a)));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(CallbackTest, FunctionsAreRemovedByToken) {
    IntEvent event;
    int sum = 0;
    auto token = event.AddFunction([&](int v) { sum += v; });
    event.Call(3);
    EXPECT_TRUE(event.RemoveFunction(token));
    // A token works once.
    EXPECT_FALSE(event.RemoveFunction(token));
    event.Call(3);
    EXPECT_EQ(sum, 3);
}

TEST(CallbackTest, ChangesDuringACallFollowTheRules) {
    IntEvent event;
    std::vector<std::string> log;
    IntEvent::Token self = 0;
    IntEvent::Token later = 0;
    // First listener removes itself, removes a later one, and adds a new one.
    self = event.AddFunction([&](int) {
        log.push_back("first");
        event.RemoveFunction(self);
        event.RemoveFunction(later);
        event.AddFunction([&](int) { log.push_back("added"); });
    });
    later = event.AddFunction([&](int) { log.push_back("later"); });
    event.AddFunction([&](int) { log.push_back("last"); });
    event.Call(0);
    // A listener removed during the call is no longer reached, and one added during it waits for
    // the next call. The last one still runs although the list changed before its turn.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "last"}));
    log.clear();
    event.Call(0);
    EXPECT_EQ(log, (std::vector<std::string>{"last", "added"}));
}

TEST(CallbackTest, AThrowingListenerIsReportedAndTheOthersStillRun) {
    auto& sink = engine::LogSink::Instance();
    sink.SetCapture(true);
    sink.Clear();
    IntEvent event;
    freeCalls = 0;
    // Added first, so the counting listener runs only if the exception is caught for each listener
    // separately.
    event.AddFunction([](int) { throw std::runtime_error("boom"); });
    event.Add(IntCallback::Bind<&FreeListener>());
    event.Call(1);
    EXPECT_EQ(freeCalls, 1);
    EXPECT_TRUE(sink.Contains("[Event]listener failed: boom"));
    sink.SetCapture(false);
    sink.Clear();
}

TEST(CallbackTest, SetAndClearDuringACall) {
    IntEvent event;
    int calls = 0;
    event.AddFunction([&](int) {
        ++calls;
        // Clearing from inside a listener also ends the current call for those after it, so the
        // count stays at 1.
        event.Clear();
    });
    event.AddFunction([&](int) { ++calls; });
    event.Call(0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(event.IsEmpty());
    freeCalls = 0;
    event.Set(IntCallback::Bind<&FreeListener>());
    // Set replaces what was there, so a second one does not make the listener run twice.
    event.Set(IntCallback::Bind<&FreeListener>());
    event.Call(0);
    EXPECT_EQ(freeCalls, 1);
}

}  // namespace
}  // namespace tovrane::ui
