/*
 * Checks how a window controller's by-name open and close calls reach it: straight to OpenUI and
 * CloseUI when it has no message ids, through the shared dispatcher when it has them. It also
 * checks that the red dot dispatcher is held from the manager's Init to DisposeAllModule and that
 * the open listener is gone afterwards. Each controller is registered with the manager first,
 * since Init runs the AddListener that lets dispatched messages reach it.
 */
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "tests/services/module/ModuleTestSupport.h"

namespace tovrane::test {
namespace {

using Strings = std::vector<std::string>;

constexpr UICtrlMsgId kOpenId{60010};
constexpr UICtrlMsgId kCloseId{60011};

// A window controller that keeps its two ids and listens to them, as most window controllers do.
class IdUICtrl : public RecordingUICtrl {
public:
    UICtrlMsgId GetOpenUIMsgId(std::string_view) override { return kOpenId; }
    UICtrlMsgId GetCloseUIMsgId(std::string_view) override { return kCloseId; }
    bool RedDotBound() const { return redDotDispatcher != nullptr; }

protected:
    void AddListener() override {
        uiCtrlDispatcher->AddListener(kOpenId, UICtrlDispatcher::Listener::Bind<&IdUICtrl::OpenUI>(this));
        uiCtrlDispatcher->AddListener(kCloseId, UICtrlDispatcher::Listener::Bind<&IdUICtrl::CloseUI>(this));
    }
    void RemoveListener() override {
        // Removal binds a new listener, so it has to name the same method and object as
        // AddListener did or nothing is matched.
        uiCtrlDispatcher->RemoveListener(kOpenId, UICtrlDispatcher::Listener::Bind<&IdUICtrl::OpenUI>(this));
        uiCtrlDispatcher->RemoveListener(kCloseId, UICtrlDispatcher::Listener::Bind<&IdUICtrl::CloseUI>(this));
    }
};

struct Observer {
    std::vector<std::string> seen;
    // any_cast throws std::bad_any_cast unless the payload holds exactly a std::string, so senders
    // wrap their text in std::string instead of passing a bare literal.
    void OnClose(const std::any& data) { seen.push_back(std::any_cast<std::string>(data)); }
};

class BaseUICtrlTest : public ModuleFixture {};

TEST_F(BaseUICtrlTest, ByNameWithoutIdsCallsTheCtrlDirectly) {
    auto plain = std::make_shared<RecordingUICtrl>();
    Mgr().RegisterUICtrl("PlainUICtrl", plain);
    Mgr().Init();
    Events().clear();

    plain->OpenUIByName("PlainUI");
    plain->CloseUIByName("PlainUI");
    EXPECT_EQ(Events(), (Strings{"PlainUICtrl.OpenUI", "PlainUICtrl.CloseUI"}));
}

TEST_F(BaseUICtrlTest, ByNameWithIdsDispatchesSoEveryListenerSeesIt) {
    auto ctrl = std::make_shared<IdUICtrl>();
    Mgr().RegisterUICtrl("SettingUICtrl", ctrl);
    Mgr().Init();
    Observer observer;
    const auto listener = UICtrlDispatcher::Listener::Bind<&Observer::OnClose>(&observer);
    UICtrlDispatcher::Instance().AddListener(kCloseId, listener);
    Events().clear();

    ctrl->OpenUIByName("SettingUI", std::string("open"));
    ctrl->CloseUIByName("SettingUI", std::string("bye"));

    // One entry per call: the dispatcher reaches the controller, and it is not called directly as
    // well.
    EXPECT_EQ(Events(), (Strings{"SettingUICtrl.OpenUI", "SettingUICtrl.CloseUI"}));
    EXPECT_EQ(observer.seen, Strings{"bye"});
    // The dispatcher outlives this test body and the listener points at a local, so it comes off
    // before observer is destroyed.
    UICtrlDispatcher::Instance().RemoveListener(kCloseId, listener);
}

TEST_F(BaseUICtrlTest, RedDotDispatcherIsHeldBetweenInitAndDispose) {
    auto ctrl = std::make_shared<IdUICtrl>();
    Mgr().RegisterUICtrl("SettingUICtrl", ctrl);
    EXPECT_FALSE(ctrl->RedDotBound());
    Mgr().Init();
    EXPECT_TRUE(ctrl->RedDotBound());
    Mgr().DisposeAllModule();
    EXPECT_FALSE(ctrl->RedDotBound());
    EXPECT_FALSE(UICtrlDispatcher::Instance().HasListener(
        kOpenId, UICtrlDispatcher::Listener::Bind<&IdUICtrl::OpenUI>(ctrl.get())));
}

}  // namespace
}  // namespace tovrane::test
