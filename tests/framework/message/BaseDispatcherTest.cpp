/*
 * Pins down the rules of the message dispatchers: the order of the priority, normal, late and once
 * tables, what happens when listeners are added, removed or cleared during a dispatch, and where
 * exceptions go. Listeners append names to a shared list, and the tests compare that list with the
 * expected sequence. A dispatch walks its tables while listeners may change them, so many cases
 * act from inside a callback. The closing tests cover payload types, the single instance and
 * dispatchers with text keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/message/BaseDispatcher.h"
#include "framework/message/Dispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MsgParam.h"
#include "platform/engine/Log.h"

namespace tovrane {
namespace {

// Passes itself to the base, so Instance() yields an object of this type, apart from the other
// dispatchers' instances.
class TestDispatcher : public BaseDispatcher<TestDispatcher, std::uint32_t, const std::any&> {};
using Listener = TestDispatcher::Listener;

constexpr std::uint32_t kMsg = 7;

// Supplies listeners that are member functions. It writes to the fixture's list through a pointer
// it does not own, so bound and lambda listeners share one sequence.
struct Recorder {
    std::vector<std::string>* log;
    void Priority(const std::any&) { log->push_back("priority"); }
    void Normal(const std::any&) { log->push_back("normal"); }
    void Late(const std::any&) { log->push_back("late"); }
    void Once(const std::any&) { log->push_back("once"); }
};

class BaseDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::LogSink::Instance().SetCapture(true);
        engine::LogSink::Instance().Clear();
    }
    void TearDown() override { engine::LogSink::Instance().SetCapture(false); }

    Listener Named(std::string name) {
        // The name is copied into the closure, but the list is reached through this, so the
        // listener must not outlive the fixture. That matters for dispatchers that live as long as
        // the process.
        return Listener::FromLambda([this, name](const std::any&) { calls.push_back(name); });
    }

    TestDispatcher dispatcher;
    std::vector<std::string> calls;
    Recorder recorder{&calls};
};

TEST_F(BaseDispatcherTest, TablesRunPriorityNormalLateOnceAndOnceIsDropped) {
    // Added in exactly the reverse of the expected order, so the sequence below can come only from
    // the tables.
    dispatcher.AddOnceListener(kMsg, Listener::Bind<&Recorder::Once>(&recorder));
    dispatcher.AddLateListener(kMsg, Listener::Bind<&Recorder::Late>(&recorder));
    dispatcher.AddListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder));
    dispatcher.AddPriorityListener(kMsg, Listener::Bind<&Recorder::Priority>(&recorder));
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"priority", "normal", "late", "once"}));
    // Binding the same method and receiver again gives an equal listener, so the caller need not
    // keep the first one.
    EXPECT_FALSE(dispatcher.HasOnceListener(kMsg, Listener::Bind<&Recorder::Once>(&recorder)));
    EXPECT_TRUE(dispatcher.HasLateListener(kMsg, Listener::Bind<&Recorder::Late>(&recorder)));

    calls.clear();
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"priority", "normal", "late"}));
}

TEST_F(BaseDispatcherTest, DuplicatesAreCalledTwiceAndRemovedOneAtATimeByEqualListener) {
    dispatcher.AddListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder));
    dispatcher.AddListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder));
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls.size(), 2u);

    // Takes out one of the two equal entries; the dispatch that follows must still call the other.
    dispatcher.RemoveListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder));
    calls.clear();
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls.size(), 1u);

    dispatcher.RemoveListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder));
    dispatcher.RemoveListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder));  // nothing left: silent
    // No listener was ever added under 99, so this covers a missing table, not just an empty one.
    dispatcher.RemoveListener(99, Listener::Bind<&Recorder::Normal>(&recorder));
    EXPECT_FALSE(dispatcher.HasListener(kMsg, Listener::Bind<&Recorder::Normal>(&recorder)));
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty());
}

TEST_F(BaseDispatcherTest, ListenerAddedDuringDispatchIsSeenOnlyByLaterTables) {
    // Runs with the adder alone and with another listener before it, because a table with a single
    // entry follows its own rules, as the exception tests below show.
    for (int existing : {0, 1}) {
        SCOPED_TRACE(existing);
        TestDispatcher d;
        calls.clear();
        if (existing) d.AddListener(kMsg, Named("other"));
        d.AddListener(kMsg, Listener::FromLambda([&](const std::any&) {
                          calls.push_back("adder");
                          // The late table is walked after the normal one, so this entry is heard
                          // in the same dispatch. The one added next goes into the table being
                          // walked and has to wait.
                          d.AddLateListener(kMsg, Named("late-added"));
                          d.AddListener(kMsg, Named("normal-added"));
                      }));
        d.Dispatch(kMsg);
        std::vector<std::string> expected;
        if (existing) expected.push_back("other");
        expected.push_back("adder");
        expected.push_back("late-added");
        EXPECT_EQ(calls, expected);
    }
}

// A removed listener is not called again, even later in the walk that removed it: its receiver may
// be gone by then.
TEST_F(BaseDispatcherTest, RemovingALaterListenerIsSeenAtOnce) {
    auto later = Named("later");
    dispatcher.AddListener(kMsg, Listener::FromLambda([&](const std::any&) {
                               calls.push_back("remover");
                               // Runs while the normal table is being walked and later has not had
                               // its turn yet. A walk over a copy taken beforehand would still
                               // call it.
                               dispatcher.RemoveListener(kMsg, later);
                           }));
    dispatcher.AddListener(kMsg, later);
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
    calls.clear();
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"remover"}));
}

// Removes itself on its first call, so calls stays at 1 however often the message is sent.
struct SelfRemover {
    TestDispatcher* dispatcher;
    int calls = 0;
    void OnMsg(const std::any&) {
        ++calls;
        // A listener built anew from this equals the registered one, so the object need not store
        // its own registration.
        dispatcher->RemoveListener(kMsg, Listener::Bind<&SelfRemover::OnMsg>(this));
    }
};

TEST_F(BaseDispatcherTest, SelfRemovalDuringDispatch) {
    SelfRemover remover{&dispatcher};
    dispatcher.AddListener(kMsg, Listener::Bind<&SelfRemover::OnMsg>(&remover));
    dispatcher.Dispatch(kMsg);
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(remover.calls, 1);

    // The table is the lambda's only owner; clearing it mid-call must not free the running closure.
    std::string tag(40, 'x');
    // The text is long enough to be kept on the heap by the usual string classes, so reading tag
    // after Clear would touch freed memory if the closure had been destroyed with its table.
    dispatcher.AddListener(kMsg, Listener::FromLambda([this, tag](const std::any&) {
                               dispatcher.Clear();
                               calls.push_back(tag);
                           }));
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{tag}));
}

TEST_F(BaseDispatcherTest, OnceListenerAddingOnceListenerLosesIt) {
    dispatcher.AddOnceListener(kMsg, Listener::FromLambda([&](const std::any&) {
                                   calls.push_back("once");
                                   // The new entry joins the once list that is being walked. That
                                   // list is emptied after the walk, so the entry is gone before
                                   // the second dispatch.
                                   dispatcher.AddOnceListener(kMsg, Named("unheard"));
                               }));
    dispatcher.Dispatch(kMsg);
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"once"}));
}

TEST_F(BaseDispatcherTest, NestedDispatchRunsToCompletionAndOnceHearsItsOwnRedispatch) {
    int depth = 0;
    dispatcher.AddListener(kMsg, Named("a"));
    dispatcher.AddOnceListener(kMsg, Listener::FromLambda([&](const std::any&) {
                                   calls.push_back("once");
                                   // Only the first run sends the message again; the second sees
                                   // depth 1 and stops, which ends the nesting.
                                   if (depth++ == 0) dispatcher.Dispatch(kMsg);
                               }));
    dispatcher.AddOnceListener(kMsg, Named("once2"));
    dispatcher.Dispatch(kMsg);
    // The inner dispatch empties the once list, which the outer walk then sees: once2 runs once.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "once", "a", "once", "once2"}));
}

TEST_F(BaseDispatcherTest, ThrowingListenerAmongSeveralIsLoggedAndTheNextRuns) {
    // The thrower stands first, so the next listener and the once table prove that the walk went
    // on after the exception was caught.
    dispatcher.AddListener(kMsg,
                           Listener::FromLambda([](const std::any&) { throw std::runtime_error("boom"); }));
    dispatcher.AddListener(kMsg, Named("next"));
    dispatcher.AddOnceListener(kMsg, Named("once"));
    dispatcher.Dispatch(kMsg);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "once"}));
    EXPECT_TRUE(engine::LogSink::Instance().Contains("[BaseDispatcher]Dispatch Exception: boom"));
}

TEST_F(BaseDispatcherTest, OnlyListenerThrowingEndsDispatchAndKeepsOnceEntry) {
    dispatcher.AddListener(kMsg,
                           Listener::FromLambda([](const std::any&) { throw std::runtime_error("alone"); }));
    auto once = Named("once");
    dispatcher.AddOnceListener(kMsg, once);
    // A lone listener's exception is not caught: it reaches the caller and ends the dispatch. The
    // once table is never reached, so its entry is still there afterwards.
    EXPECT_THROW(dispatcher.Dispatch(kMsg), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(dispatcher.HasOnceListener(kMsg, once));

    TestDispatcher onlyOnce;
    auto thrower = Listener::FromLambda([](const std::any&) { throw std::runtime_error("once alone"); });
    onlyOnce.AddOnceListener(kMsg, thrower);
    EXPECT_THROW(onlyOnce.Dispatch(kMsg), std::runtime_error);
    // The entry also stays when the once listener itself throws, so a later dispatch would call it
    // again.
    EXPECT_TRUE(onlyOnce.HasOnceListener(kMsg, thrower));
}

TEST_F(BaseDispatcherTest, PayloadOfAnotherTypeReadsAsNothing) {
    const int* asInt = nullptr;
    // The pointer is null before and after a mismatch, so this flag is needed to show that the
    // listener ran at all.
    bool called = false;
    dispatcher.AddListener(kMsg, Listener::FromLambda([&](const std::any& p) {
                               called = true;
                               asInt = ParamAs<int>(p);
                           }));
    dispatcher.Dispatch(kMsg, std::string("text"));
    EXPECT_TRUE(called);
    EXPECT_EQ(asInt, nullptr);
    int seen = 0;
    dispatcher.AddListener(kMsg, Listener::FromLambda([&](const std::any& p) {
                               // The number is copied inside the callback, because the pointer
                               // refers to a payload that lives only as long as the dispatch.
                               if (auto v = ParamAs<int>(p)) seen = *v;
                           }));
    dispatcher.Dispatch(kMsg, 42);
    EXPECT_EQ(seen, 42);
}

TEST_F(BaseDispatcherTest, InstanceIsSingleUntilDisposedAndClearKeepsIt) {
    TestDispatcher& first = TestDispatcher::Instance();
    EXPECT_EQ(&first, &TestDispatcher::Instance());
    first.AddListener(kMsg, Named("x"));
    // Clear empties the tables but keeps the object, so references held elsewhere stay good.
    first.Clear();
    first.Dispatch(kMsg);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(&first, &TestDispatcher::Instance());
    first.Dispose();
    // Instance answers with another object after Dispose, so a reference taken earlier has to be
    // fetched again.
    EXPECT_NE(&first, &TestDispatcher::Instance());
}

TEST_F(BaseDispatcherTest, TextKeysAndOwnedDispatcher) {
    auto& strings = StringDispatcher::Instance();
    // This instance is shared by the process, so listeners left by other code are dropped first.
    // The second Clear removes the one that points into this fixture.
    strings.Clear();
    strings.AddListener("Preferences_coin", Named("coin"));
    strings.Dispatch(std::string("Preferences_coin"));
    strings.Dispatch("Preferences_other");
    EXPECT_EQ(calls, (std::vector<std::string>{"coin"}));
    strings.Clear();

    calls.clear();
    // A dispatcher can also be a plain local with tables of its own; the table order and the
    // single call of once listeners hold here too.
    Dispatcher<std::string> owned;
    owned.AddOnceListener("k", Named("once"));
    owned.AddListener("k", Named("normal"));
    owned.AddPriorityListener("k", Named("priority"));
    owned.Dispatch("k");
    owned.Dispatch("k");
    EXPECT_EQ(calls, (std::vector<std::string>{"priority", "normal", "once", "priority", "normal"}));
}

}  // namespace
}  // namespace tovrane
