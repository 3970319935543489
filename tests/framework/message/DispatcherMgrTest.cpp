/*
 * Checks which singleton dispatchers a disposal of the manager empties, which it leaves alone, and
 * how the manager's flags move from start-up to disposal. The tests put listeners on the
 * dispatchers, run the disposal or the static clear, and then ask HasListener with the very
 * delegate they registered. The dispatchers outlive a single test while the listeners capture
 * local counters by reference, so whatever the disposal does not empty has to be cleared by hand
 * before the test returns.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/DispatcherMgr.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/MainThreadDispatcher.h"
#include "framework/message/RedDotDispatcher.h"
#include "framework/message/ValueChangeDispatcher.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/singleton/IMgr.h"

namespace tovrane {
namespace {

using AnyListener = Delegate<void(const std::any&)>;

// Returns the registered delegate because the caller needs an equal one for HasListener later. The
// lambda keeps a reference to count, so the registration must be gone before the caller's counter
// goes out of scope.
template <typename D>
AnyListener Listen(D& dispatcher, int& count) {
    auto listener = AnyListener::FromLambda([&count](const std::any&) { ++count; });
    // Building the key from the dispatcher's own KeyView lets one helper serve typed message ids
    // and the plain int key alike.
    dispatcher.AddListener(typename D::KeyView{1}, listener);
    return listener;
}

TEST(DispatcherMgrTest, DisposeClearsExactlyTheListedDispatchers) {
    int count = 0;
    auto app = Listen(AppDispatcher::Instance(), count);
    auto ctrl = Listen(CtrlDispatcher::Instance(), count);
    auto ui = Listen(UICtrlDispatcher::Instance(), count);
    auto model = Listen(ModelDispatcher::Instance(), count);
    auto game = Listen(GameDispatcher::Instance(), count);
    auto main = Listen(MainThreadDispatcher::Instance(), count);
    auto channel = Listen(ChannelDispatcher::Instance(), count);
    auto intListener = Listen(IntDispatcher::Instance(), count);
    // One delegate goes into two dispatchers under the same key, so each has to drop its own
    // registration.
    auto data = AnyListener::FromLambda([&count](const std::any&) { ++count; });
    DataChangeDispatcher::Instance().AddListener("k", data);
    StringDispatcher::Instance().AddListener("k", data);
    auto valueListener = ValueChangeDispatcher<int>::Listener::FromLambda([](const ValueChange<int>&) {});
    ValueChangeDispatcher<int>::Instance().AddListener("k", valueListener);
    auto propertyListener =
        PropertyChangeDispatcher<std::int64_t>::Listener::FromLambda([](const ValueChange<std::int64_t>&) {});
    PropertyChangeDispatcher<std::int64_t>::Instance().AddListener("k", propertyListener);
    auto redDot = RedDotDispatcher::Listener::FromLambda([](const RedDotNode&) {});
    RedDotDispatcher::Instance()->AddListener(RedDotMsgId{1}, redDot);
    auto server = WSNetDispatcher::Listener::FromLambda([](const BaseS2CJsonProto&) {});
    WSNetDispatcher::Instance().AddListener("S2C_login", server);
    WSNetDispatcher::Instance().Dispatch(nullptr);
    // Queued rather than delivered. The listener added above is what gets it into the queue, since
    // posting drops a message nobody listens to; this gives the PendingCount check something to
    // find if the queue were not emptied.
    MainThreadDispatcher::Instance().Dispatch(MainThreadMsgId{1});

    // The address is taken before the disposal to show that dispatchers are emptied in place, so
    // references cached elsewhere stay valid.
    auto& appBefore = AppDispatcher::Instance();
    DispatcherMgr::Instance()->Dispose();
    EXPECT_EQ(&appBefore, &AppDispatcher::Instance());

    EXPECT_FALSE(AppDispatcher::Instance().HasListener(AppMsgId{1}, app));
    EXPECT_FALSE(CtrlDispatcher::Instance().HasListener(CtrlMsgId{1}, ctrl));
    EXPECT_FALSE(UICtrlDispatcher::Instance().HasListener(UICtrlMsgId{1}, ui));
    EXPECT_FALSE(ModelDispatcher::Instance().HasListener(ModelMsgId{1}, model));
    EXPECT_FALSE(GameDispatcher::Instance().HasListener(GameMsgId{1}, game));
    EXPECT_FALSE(MainThreadDispatcher::Instance().HasListener(MainThreadMsgId{1}, main));
    EXPECT_EQ(MainThreadDispatcher::Instance().PendingCount(), 0u);
    EXPECT_FALSE(ChannelDispatcher::Instance().HasListener(ChannelMsgId{1}, channel));
    EXPECT_FALSE(DataChangeDispatcher::Instance().HasListener("k", data));
    EXPECT_FALSE(StringDispatcher::Instance().HasListener("k", data));
    EXPECT_FALSE(RedDotDispatcher::Instance()->HasListener(RedDotMsgId{1}, redDot));
    EXPECT_FALSE(WSNetDispatcher::Instance().HasListener("S2C_login", server));
    EXPECT_EQ(WSNetDispatcher::Instance().PendingCount(), 0u);

    // These three are outside the manager's list: their listeners must survive the disposal.
    EXPECT_TRUE(IntDispatcher::Instance().HasListener(1, intListener));
    EXPECT_TRUE(ValueChangeDispatcher<int>::Instance().HasListener("k", valueListener));
    EXPECT_TRUE(PropertyChangeDispatcher<std::int64_t>::Instance().HasListener("k", propertyListener));

    AppDispatcher::Instance().Dispatch(AppMsgId{1});
    CtrlDispatcher::Instance().Dispatch(CtrlMsgId{1});
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsgId{1});
    // Also shows that the queued main-thread message never ran, as its listener shares this
    // counter.
    EXPECT_EQ(count, 0);

    // The surviving int listener still refers to the local count, so it has to be removed here;
    // the other two are emptied to leave nothing for later tests.
    IntDispatcher::Instance().Clear();
    ValueChangeDispatcher<int>::Instance().Clear();
    PropertyChangeDispatcher<std::int64_t>::Instance().Clear();
}

// The global start-up drives it like every other manager: flags through the pass order, and a
// disposal that leaves the next start-up a fresh instance.
TEST(DispatcherMgrTest, ManagerFlagsAndFreshInstanceAfterDispose) {
    DispatcherMgr* mgr = DispatcherMgr::Instance();
    EXPECT_EQ(mgr, DispatcherMgr::Instance());
    // The life cycle calls go through the interface, as a start-up that knows only IMgr would make
    // them.
    IMgr* asMgr = mgr;
    EXPECT_FALSE(mgr->IsInit());
    EXPECT_FALSE(mgr->IsStartUp());
    EXPECT_FALSE(mgr->IsDispose());

    asMgr->Init();
    asMgr->StartUp();
    EXPECT_TRUE(mgr->IsInit());
    EXPECT_TRUE(mgr->IsStartUp());

    int count = 0;
    auto listener = Listen(AppDispatcher::Instance(), count);
    // The flags change one step ahead of the clearing: IsDispose goes up while IsInit and
    // IsStartUp fall back to false, yet listeners are still registered.
    asMgr->DisposeBefore();
    EXPECT_TRUE(mgr->IsDispose());
    EXPECT_FALSE(mgr->IsInit());
    EXPECT_FALSE(mgr->IsStartUp());
    // Only the disposal itself empties the dispatchers.
    EXPECT_TRUE(AppDispatcher::Instance().HasListener(AppMsgId{1}, listener));

    // Dispose also gives up the singleton, so mgr and asMgr must not be used below this call.
    // HasInstance can be asked without creating a new one.
    asMgr->Dispose();
    EXPECT_FALSE(DispatcherMgr::HasInstance());
    EXPECT_FALSE(AppDispatcher::Instance().HasListener(AppMsgId{1}, listener));

    DispatcherMgr* fresh = DispatcherMgr::Instance();
    EXPECT_FALSE(fresh->IsInit());
    EXPECT_FALSE(fresh->IsStartUp());
    EXPECT_FALSE(fresh->IsDispose());
}

// The clear is static and acts on the dispatchers directly, so this test never fetches a manager.
TEST(DispatcherMgrTest, ClearAllDispatchersNeedsNoInstance) {
    int count = 0;
    auto listener = Listen(CtrlDispatcher::Instance(), count);
    DispatcherMgr::ClearAllDispatchers();
    CtrlDispatcher::Instance().Dispatch(CtrlMsgId{1});
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(CtrlDispatcher::Instance().HasListener(CtrlMsgId{1}, listener));
}

}  // namespace
}  // namespace tovrane
