// A new feature window built as the recipe in the architecture notes says: one descriptor, one
// binding, one holding controller with its own pairs, and the feature's own logic.
#include <any>
#include <string>

#include "framework/message/ids/CtrlMsg.h"
#include "platform/ui/GTextField.h"
#include "services/module/ModuleFactory.h"
#include "services/ui/HeldWindowCtrl.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/C505_tips.h"
#include "services/ui/binder/UIBinderRegistry.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

// Declared ahead because the two types name each other: the window's base takes the controller as
// a template argument, and the controller's base takes the window.
class NoticeUICtrl;

// The window: what it is, as data; the rest is its logic.
class NoticeUI : public UIWindow<NoticeUI, C505_tips::TipsUIBinding, NoticeUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "TopUI", .layer = UILayer::Top, .isMask = true};

    using UIWindow::UIWindow;

    // Holds the text built in OnOpen even when the view has no text field to show it.
    std::string shown;

protected:
    void OnOpen(const std::any& data) override;
};

// The controller: its ids and its own (message, handler) pairs.
class NoticeUICtrl : public HeldWindowCtrl<NoticeUI> {
public:
    // The message ids stand here and not in the window, so opening and closing run through the
    // controller, which then holds the window until the close message.
    NoticeUICtrl() : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenTopUI, .closeMsgId = UICtrlMsg::CloseTopUI}) {}

    int opened = 0;
    int refreshes = 0;

protected:
    void Listen(Subscriptions& on) override {
        // A pair added through the list is undone by Dispose, so the controller needs no matching
        // removal code of its own.
        on.To<&NoticeUICtrl::OnRefresh>(*ctrlDispatcher, CtrlMsg::RefreshBasicInfo, this);
    }

private:
    void OnRefresh(const std::any& /*param*/) { ++refreshes; }
};

// Defined after NoticeUICtrl because the increment of ctrl->opened needs the complete controller
// type.
void NoticeUI::OnOpen(const std::any& data) {
    // The pointer form of any_cast gives null for an empty value or another type instead of
    // throwing. A bare "hello" literal would be stored as const char* and fall back to "Notice",
    // which is why the test wraps it in std::string.
    const auto* text = std::any_cast<std::string>(&data);
    shown = text ? "Notice: " + *text : "Notice";
    if (view && view->content && view->content->text) view->content->text->SetText(shown);
    if (ctrl) ++ctrl->opened;
}

class WindowRecipeTest : public test::UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
        UIBinderRegistry::BindAllPackages();
    }
};

TEST_F(WindowRecipeTest, OneDescriptorOneBindingAndItsOwnLogic) {
    EXPECT_TRUE(ModuleFactory::RegisterUIType<NoticeUI>());
    EXPECT_FALSE(ModuleFactory::IsPlaceholder(ModuleKind::UIType, "TopUI"));

    NoticeUICtrl ctrl;
    ctrl.Init();
    // The payload travels from the dispatcher through the controller to OnOpen, so "hello" ends up
    // as "Notice: hello" in the bound text field.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTopUI, std::any(std::string("hello")));
    NoticeUI* window = ctrl.Held();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->uiName, "TopUI");
    EXPECT_EQ(window->uiConfig.packageName, "C505_tips");
    EXPECT_EQ(window->uiConfig.assetName, "com_tips");
    EXPECT_TRUE(window->uiConfig.isMask);
    EXPECT_EQ(window->GetLayerFromParent(), UILayer::Top);
    EXPECT_EQ(window->ctrl, &ctrl);
    ASSERT_TRUE(window->view && window->view->content && window->view->content->text);
    EXPECT_EQ(window->view->content->text->text(), "Notice: hello");
    EXPECT_EQ(ctrl.opened, 1);

    // OnOpen counts each run while a controller is set, so a count still at 1 shows that the held
    // window was not opened again.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTopUI, std::any(std::string("again")));
    EXPECT_EQ(ctrl.opened, 1) << "one at a time";
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RefreshBasicInfo);
    EXPECT_EQ(ctrl.refreshes, 1);

    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseTopUI);
    EXPECT_EQ(ctrl.Held(), nullptr);
    EXPECT_FALSE(mgr().IsExistUI("TopUI"));

    // Teardown removes exactly what the list added.
    ctrl.Dispose();
    // Both messages are sent again after Dispose. The counters must stay at 1, and the open id
    // must have no listener left in the shared dispatcher.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RefreshBasicInfo);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTopUI);
    EXPECT_EQ(ctrl.refreshes, 1);
    EXPECT_EQ(ctrl.opened, 1);
    EXPECT_FALSE(UICtrlDispatcher::Instance().HasListeners(UICtrlMsg::OpenTopUI));
}

}  // namespace
}  // namespace tovrane
