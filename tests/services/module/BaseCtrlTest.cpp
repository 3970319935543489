/*
 * Follows a controller from registration through Init, message dispatch and Dispose, mostly as
 * ModuleMgr drives it. A probe controller listens on three dispatchers and records from inside its
 * hooks what was already in place; the tests then send messages through the dispatcher singletons
 * and compare its counters. The fixture only registers a fresh probe, and nothing is bound until
 * Init runs, so a test can still exclude it, switch it off or register others first. Listeners are
 * matched by receiver and method, which is why the same binding is repeated to add, remove and
 * query.
 */
#include <any>
#include <memory>
#include <string>

#include "framework/time/SimpleTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ListenerHolders.h"
#include "tests/services/module/ModuleTestSupport.h"

namespace tovrane::test {
namespace {

constexpr CtrlMsgId kCtrlMsg{12};
constexpr ModelMsgId kModelMsg{3};
constexpr const char* kServerMsg = "S2C_info";

// A controller as the feature controllers are written: listeners added and removed by binding the
// same method again, one static instance set in OnInit and cleared in OnDispose.
class ListeningCtrl : public BaseCtrl {
public:
    // Shared by all objects of the class: the last OnInit to run wins, and an OnDispose clears it
    // even when it points at another controller.
    static inline ListeningCtrl* instance = nullptr;

    int ctrlMsgs = 0;
    int modelMsgs = 0;
    int serverMsgs = 0;
    // This flag and the next are snapshots taken inside OnInit, a moment the tests cannot observe
    // from outside.
    bool boundAtInit = false;
    bool listeningAtInit = false;
    int readData = 0;

    bool AllBound() const {
        return moduleMgr && modelDispatcher && intDispatcher && ctrlDispatcher && uiCtrlDispatcher &&
               dataChangeDispatcher && gameDispatcher && wsNetDispatcher;
    }
    ModuleMgr* BoundMgr() const { return moduleMgr; }
    // Not the opposite of AllBound: with some pointers set and others null, AllBound is false and
    // this is true. Only a false result here proves that a controller is fully unbound.
    bool AnyBound() const {
        return moduleMgr || modelDispatcher || intDispatcher || ctrlDispatcher || uiCtrlDispatcher ||
               dataChangeDispatcher || gameDispatcher || wsNetDispatcher;
    }

    void OnCtrlMsg(const std::any&) { ++ctrlMsgs; }
    void OnModelMsg(const std::any&) { ++modelMsgs; }
    void OnServerMsg(const BaseS2CJsonProto&) { ++serverMsgs; }

protected:
    void OnInit() override {
        instance = this;
        boundAtInit = AllBound();
        // Asks the singletons and not the bound pointers, which proves that the listeners reached
        // the dispatchers everyone else sends through.
        listeningAtInit =
            CtrlDispatcher::Instance().HasListener(kCtrlMsg, CtrlDispatcher::Listener::Bind<&ListeningCtrl::OnCtrlMsg>(this)) &&
            WSNetDispatcher::Instance().HasPriorityListener(
                kServerMsg, WSNetDispatcher::Listener::Bind<&ListeningCtrl::OnServerMsg>(this));
        // Listeners are already in place, so a message sent from OnInit reaches this controller.
        ctrlDispatcher->Dispatch(kCtrlMsg);
    }
    void OnDispose() override { instance = nullptr; }
    void OnReadData() override { ++readData; }

    // The controller message uses an ordinary listener and the model message a priority one.
    // RemoveListener has to use the matching call for each, with the same id and method.
    void AddListener() override {
        ctrlDispatcher->AddListener(kCtrlMsg, CtrlDispatcher::Listener::Bind<&ListeningCtrl::OnCtrlMsg>(this));
        modelDispatcher->AddPriorityListener(kModelMsg,
                                             ModelDispatcher::Listener::Bind<&ListeningCtrl::OnModelMsg>(this));
    }
    void RemoveListener() override {
        ctrlDispatcher->RemoveListener(kCtrlMsg, CtrlDispatcher::Listener::Bind<&ListeningCtrl::OnCtrlMsg>(this));
        modelDispatcher->RemovePriorityListener(kModelMsg,
                                                ModelDispatcher::Listener::Bind<&ListeningCtrl::OnModelMsg>(this));
    }
    void AddServerListener() override {
        wsNetDispatcher->AddPriorityListener(kServerMsg,
                                             WSNetDispatcher::Listener::Bind<&ListeningCtrl::OnServerMsg>(this));
    }
    void RemoveServerListener() override {
        wsNetDispatcher->RemovePriorityListener(kServerMsg,
                                                WSNetDispatcher::Listener::Bind<&ListeningCtrl::OnServerMsg>(this));
    }
};

// True if even one of the three listeners is left, so false proves that all are gone, while true
// does not prove that all are present.
bool StillListening(ListeningCtrl* c) {
    return CtrlDispatcher::Instance().HasListener(kCtrlMsg, CtrlDispatcher::Listener::Bind<&ListeningCtrl::OnCtrlMsg>(c)) ||
           ModelDispatcher::Instance().HasPriorityListener(
               kModelMsg, ModelDispatcher::Listener::Bind<&ListeningCtrl::OnModelMsg>(c)) ||
           WSNetDispatcher::Instance().HasPriorityListener(
               kServerMsg, WSNetDispatcher::Listener::Bind<&ListeningCtrl::OnServerMsg>(c));
}

class BaseCtrlTest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        // The name given here becomes ctrlName, and it is the one the tests use for exclusion and
        // SetCtrlActive.
        Mgr().RegisterCtrl("ListeningCtrl", ctrl);
    }
    void TearDown() override {
        // A test that ends without disposing its controller would otherwise leave this pointer set
        // for the next test.
        ListeningCtrl::instance = nullptr;
        ModuleFixture::TearDown();
    }

    // Held by the test as well as handed to the manager, so the counters can still be read after
    // DisposeAllModule.
    std::shared_ptr<ListeningCtrl> ctrl = std::make_shared<ListeningCtrl>();
};

TEST_F(BaseCtrlTest, StartsEnabledNotConstructedAndUnbound) {
    EXPECT_EQ(ctrl->ctrlName, "ListeningCtrl");
    EXPECT_TRUE(ctrl->isEnabled);
    EXPECT_FALSE(ctrl->IsConstructed());
    EXPECT_FALSE(ctrl->AnyBound());
}

TEST_F(BaseCtrlTest, ListenersAndServicesAreInPlaceWhenOnInitRuns) {
    Mgr().Init();
    EXPECT_TRUE(ctrl->boundAtInit);
    EXPECT_TRUE(ctrl->listeningAtInit);
    // The one message is the controller's own dispatch from OnInit; it is counted only because
    // AddListener ran before OnInit.
    EXPECT_EQ(ctrl->ctrlMsgs, 1);
    EXPECT_EQ(ListeningCtrl::instance, ctrl.get());
    EXPECT_EQ(ctrl->BoundMgr(), ModuleMgr::Instance());

    ModelDispatcher::Instance().Dispatch(kModelMsg);
    EXPECT_EQ(ctrl->modelMsgs, 1);
}

TEST_F(BaseCtrlTest, DisposeRemovesEveryHandlerByReceiverAndMethod) {
    Mgr().Init();
    ASSERT_TRUE(StillListening(ctrl.get()));

    Mgr().DisposeAllModule();

    EXPECT_FALSE(StillListening(ctrl.get()));
    EXPECT_FALSE(ctrl->AnyBound());
    EXPECT_FALSE(ctrl->IsConstructed());
    EXPECT_EQ(ListeningCtrl::instance, nullptr);
    // The two dispatches must reach nobody: ctrlMsgs keeps the 1 from OnInit and modelMsgs stays
    // 0.
    CtrlDispatcher::Instance().Dispatch(kCtrlMsg);
    ModelDispatcher::Instance().Dispatch(kModelMsg);
    EXPECT_EQ(ctrl->ctrlMsgs, 1);
    EXPECT_EQ(ctrl->modelMsgs, 0);
}

TEST_F(BaseCtrlTest, RemovalTouchesOnlyThisReceiver) {
    auto other = std::make_shared<ListeningCtrl>();
    Mgr().RegisterCtrl("Other", other);
    // The controllers are set up one after the other. The first counts its own dispatch (1), then
    // the second's (2); the second was not yet listening to the first, so it stands at 1.
    Mgr().Init();
    // Switching off removes the listeners at once, so the dispatch below raises only the other
    // controller, from 1 to 2.
    Mgr().SetCtrlActive("ListeningCtrl", false);

    EXPECT_FALSE(StillListening(ctrl.get()));
    EXPECT_TRUE(StillListening(other.get()));
    CtrlDispatcher::Instance().Dispatch(kCtrlMsg);
    EXPECT_EQ(other->ctrlMsgs, 2) << "its own OnInit dispatch and this one";
    EXPECT_EQ(ctrl->ctrlMsgs, 2) << "its own OnInit dispatch and the other's, not this one";
}

TEST_F(BaseCtrlTest, DisabledCtrlRegistersNothingButStillReadsData) {
    // Has to be set before Init, which is where the exclusion must already take effect.
    AppSetting::ExcludedCtrlNames = {"ListeningCtrl"};
    Mgr().Init();
    Mgr().StartUpAllModule();
    Mgr().AllModuleReadData();
    Mgr().AllModuleGameStart();

    EXPECT_FALSE(StillListening(ctrl.get()));
    EXPECT_FALSE(ctrl->AnyBound());
    EXPECT_FALSE(ctrl->IsConstructed());
    EXPECT_EQ(ListeningCtrl::instance, nullptr);
    // Reading data does not depend on being enabled; listeners, services and OnInit do.
    EXPECT_EQ(ctrl->readData, 1);

    // Dispose on a controller that was never constructed must leave it as it is.
    ctrl->Dispose();
    EXPECT_FALSE(ctrl->IsConstructed());
}

TEST_F(BaseCtrlTest, ConstructDoesNothingWhileSwitchedOff) {
    // Calls the controller directly, without the manager, to show that Construct and Init check
    // isEnabled themselves while ReadData does not.
    ctrl->isEnabled = false;
    ctrl->Construct();
    ctrl->Init();
    EXPECT_FALSE(ctrl->IsConstructed());
    EXPECT_FALSE(ctrl->AnyBound());
    ctrl->ReadData();
    EXPECT_EQ(ctrl->readData, 1);
}

// A feature controller that runs the base lifecycle only while its switch is on.
class SwitchedCtrl : public ListeningCtrl {
public:
    static inline bool featureOn = false;
    void Init() override {
        if (featureOn) BaseCtrl::Init();
    }
    // The switch is read again here, so it must not change between Init and Dispose: turned off in
    // between, it would skip the base Dispose and leave the listeners registered.
    void Dispose() override {
        if (featureOn) BaseCtrl::Dispose();
    }
};

TEST_F(BaseCtrlTest, CtrlBehindAnOffSwitchReceivesNothing) {
    auto switched = std::make_shared<SwitchedCtrl>();
    Mgr().RegisterCtrl("ListeningCtrl", switched);
    SwitchedCtrl::featureOn = false;
    Mgr().Init();

    CtrlDispatcher::Instance().Dispatch(kCtrlMsg);
    ModelDispatcher::Instance().Dispatch(kModelMsg);
    // The counters only go up, so a sum of 0 means that each is 0. That includes the dispatch in
    // OnInit, which never ran.
    EXPECT_EQ(switched->ctrlMsgs + switched->modelMsgs + switched->serverMsgs, 0);
    EXPECT_FALSE(StillListening(switched.get()));
    EXPECT_FALSE(switched->AnyBound());
    Mgr().DisposeAllModule();
}

}  // namespace
}  // namespace tovrane::test

namespace tovrane::test {
namespace {

// A controller that forgets one removal and starts a timer it never stops, as a mistake would.
class ForgetfulCtrl : public ListeningCtrl {
public:
    // Set before Init if the timer is wanted: OnInit skips it while this is null.
    SimpleTimer* timer = nullptr;
    void OnTick() {}

protected:
    void OnInit() override {
        ListeningCtrl::OnInit();
        // No frame is stepped in the test, so the five seconds never pass and the entry is still
        // pending when Dispose comes.
        if (timer) timer->AddTimer(5.0f, SimpleTimer::Action::Bind<&ForgetfulCtrl::OnTick>(this));
    }
    // RemoveServerListener is inherited unchanged, so only the model listener and the timer remain
    // for the base class to clear.
    void RemoveListener() override {
        // The model listener is left behind.
        ctrlDispatcher->RemoveListener(kCtrlMsg, CtrlDispatcher::Listener::Bind<&ListeningCtrl::OnCtrlMsg>(this));
    }
};

TEST_F(BaseCtrlTest, DisposeDropsWhatTheHooksLeftAndNamesTheTable) {
    auto* timer = engine::GameObject::Create("timers")->AddComponent<SimpleTimer>();
    // This name and the time type form the table name Forgetful_Time that the log message below
    // reports.
    timer->SetTimer("Forgetful", TimerTimeType::Time);
    auto forgetful = std::make_shared<ForgetfulCtrl>();
    forgetful->timer = timer;
    Mgr().RegisterCtrl("ForgetfulCtrl", forgetful);
    Mgr().Init();
    ASSERT_EQ(timer->Count(), 1u);

    forgetful->Dispose();

    // The leftovers are gone although no hook removed them: the base Dispose drops whatever still
    // refers to this receiver, in the dispatchers and the timer alike.
    EXPECT_FALSE(StillListening(forgetful.get()));
    EXPECT_EQ(timer->Count(), 0u);
    // Only the reporting depends on this compile-time flag; the dropping checked above is expected
    // in every build.
    if constexpr (engine::ListenerHolders::kReportLeftovers) {
        EXPECT_TRUE(LogContains("[Teardown]ModelDispatcher still holds a listener of disposed ForgetfulCtrl"));
        EXPECT_TRUE(LogContains("[Teardown]Forgetful_Time still holds a listener of disposed ForgetfulCtrl"));
    }
    // The well-behaved controller disposes silently.
    engine::LogSink::Instance().Clear();
    ctrl->Dispose();
    // Meaningful only because the sink was emptied first; the forgetful controller's messages
    // carry the same tag.
    EXPECT_FALSE(LogContains("[Teardown]"));
}

}  // namespace
}  // namespace tovrane::test
