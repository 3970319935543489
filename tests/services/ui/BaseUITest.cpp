/*
 * Exercises the common behaviour of windows: finding their message ids, closing themselves, wiring
 * buttons, reporting their layer, switching language, and cleaning up listeners and assets.
 * Windows come from the fixture's helpers or from UIFactory, with or without a controller, and
 * most tests open one and then look at its component, its controller or the shared event list.
 * That list and the log outlive single steps, so they are cleared right before the step under
 * test.
 */
#include <string>
#include <vector>

#include "platform/engine/ListenerHolders.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"
#include "services/asset/DynamicAssetLoader.h"
#include "tests/services/ui/UITestSupport.h"

namespace tovrane {
namespace {

using test::TestUI;
using test::UIEvents;
using test::UIMgrFixture;

class BaseUITest : public UIMgrFixture {
public:
    // Raised by OnButtonClick, which is bound to the fixture object itself.
    int clicks = 0;
    void OnButtonClick() { ++clicks; }
};

// An answer of 0 means "not known yet" and must not be cached, or a controller that learns its id
// later would never be heard.
TEST_F(BaseUITest, MessageIdsAreCachedOnceTheControllerAnswersOne) {
    auto& ctrl = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI);
    ctrl.answerIds = false;  // answers 0 first
    auto w = UIFactory::Create<TestUI>(&ctrl, "A");
    EXPECT_EQ(w->GetOpenMsgId(), 0u);
    EXPECT_EQ(w->GetOpenMsgId(), 0u);
    EXPECT_EQ(ctrl.openIdAsks, 2);  // 0 is asked again
    ctrl.answeredOpenId = UICtrlMsg::OpenTopUI;
    EXPECT_EQ(w->GetOpenMsgId(), UICtrlMsg::OpenTopUI);
    EXPECT_EQ(w->GetOpenMsgId(), UICtrlMsg::OpenTopUI);
    // Two asks answered 0 and the third gave the id. The call after that was served from uiConfig,
    // so the count stays at 3.
    EXPECT_EQ(ctrl.openIdAsks, 3);
    EXPECT_EQ(w->uiConfig.openMsgId, UICtrlMsg::OpenTopUI);

    // Without a controller: 0, and CloseSelf does nothing.
    auto orphan = MakeUI("O");
    EXPECT_EQ(orphan->GetOpenMsgId(), 0u);
    EXPECT_EQ(orphan->GetCloseMsgId(), 0u);
    orphan->Open();
    // With no controller and no id there is nothing to send the request to, so the window stays
    // open.
    orphan->CloseSelf();
    EXPECT_TRUE(orphan->isOpen);
    EXPECT_FALSE(orphan->isClose);
}

TEST_F(BaseUITest, CloseSelfWithoutIdsCallsTheControllersClose) {
    auto& ctrl = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI);
    ctrl.OpenUI({});
    // Switched off only after opening, so the window finds no close id and has to fall back to the
    // controller's own close.
    ctrl.answerIds = false;
    // Taken before closing, because the controller's handle is empty afterwards and the window is
    // still asked for its state.
    auto w = ctrl.ui;
    w->CloseSelf();
    EXPECT_FALSE(ctrl.ui);
    EXPECT_TRUE(w->isClose);
}

TEST_F(BaseUITest, AddClickToAllButtonsLeavesEachButtonWithOneRegistration) {
    auto w = MakeUI("A");
    w->Open();
    const auto callback = BaseUI::ClickCallback::Bind<&BaseUITest::OnButtonClick>(this);
    // The same callback is added twice; a count of 1 on each button below shows that the second
    // call replaced or skipped the first registration.
    w->AddClickToAllButtons(callback);
    w->AddClickToAllButtons(callback);
    auto& c = *w->uiComponent;
    for (const char* name : {"btn_close", "obtn_keep", "btn_tick", "btn_outer"}) {
        auto button = c.GetChild<ui::GButton>(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(button->onClick.Count(), 1u) << name;
    }
    // Buttons inside plain child components too.
    auto inPanel = c.GetChild<ui::GComponent>("com_panel")->GetChild<ui::GButton>("btn_inPanel");
    EXPECT_EQ(inPanel->onClick.Count(), 1u);
    // The close button sits at (300, 300) in a 100 × 40 button.
    Click(310.0f, 310.0f);
    // A doubled registration would make this 2.
    EXPECT_EQ(clicks, 1);
}

TEST_F(BaseUITest, LayerHelpersAnswerNoneOffALayer) {
    auto w = MakeUI("A", [](UIConfiglike& c) { c.layer = UILayer::Tips; });
    // The component exists only once the window is open, so before that there is no parent to ask.
    EXPECT_EQ(w->GetLayerFromParent(), UILayer::None);  // no component yet
    EXPECT_EQ(w->GetIndexInLayer(), -1);
    w->Open();
    EXPECT_EQ(w->GetLayerFromParent(), UILayer::Tips);
    EXPECT_EQ(w->GetIndexInLayer(), 0);
    // Moved under something that is no layer.
    auto holder = std::make_shared<ui::GComponent>();
    holder->SetName("Holder");
    holder->AddChild(w->uiComponent);
    EXPECT_EQ(w->GetLayerFromParent(), UILayer::None);
    // The index is the place among the children of whatever parent there is, here 0 inside Holder.
    // It does not prove that the window is on a layer, so ask GetLayerFromParent for that.
    EXPECT_EQ(w->GetIndexInLayer(), 0);
}

TEST_F(BaseUITest, RefreshLanguageReappliesTextsOnlyWhileOpen) {
    auto w = MakeUI("A");
    w->Open();
    auto title = w->uiComponent->GetChild<ui::GTextField>("txt_title");
    ASSERT_TRUE(title);
    UIEvents().clear();
    w->RefreshLanguage();
    EXPECT_EQ(title->text(), "Window X");
    // Comparing the whole list shows that the hook ran once and that nothing else was recorded.
    EXPECT_EQ(UIEvents(), std::vector<std::string>{"A.OnSwitchLanguage"});
    w->Close();
    UIEvents().clear();
    w->RefreshLanguage();
    EXPECT_TRUE(UIEvents().empty());
    // Nothing to do on none or a disposed component.
    BaseUI::ReapplyTexts(nullptr);
}

// Adds a listener and forgets to remove it.
class ForgetfulUI : public TestUI {
public:
    using TestUI::TestUI;
    // Empty because only the registration matters; the message is never sent here.
    void OnTips(const std::any&) {}

protected:
    void AddListener() override {
        // The listener is bound to this window's address, so it must not stay in the dispatcher
        // after the window is gone.
        AppDispatcher::Instance().AddListener(AppMsg::ShowTips, AppDispatcher::Listener::Bind<&ForgetfulUI::OnTips>(this));
    }
};

TEST_F(BaseUITest, DestructionDropsListenersTheWindowForgot) {
    auto w = UIFactory::Create<ForgetfulUI>(nullptr, "F");
    w->Open();
    ASSERT_TRUE(engine::ListenerHolders::AnyHolds(w.get()));
    w->Close();
    // The test still holds the window here, so its listener was dropped during Close and not by
    // the end of the object.
    EXPECT_FALSE(engine::ListenerHolders::AnyHolds(w.get()));
    // The report of leftovers depends on a build constant, but dropping them does not, so only the
    // log line is conditional.
    if (engine::ListenerHolders::kReportLeftovers) {
        EXPECT_TRUE(LogContains("[Teardown]AppDispatcher still holds a listener of disposed ForgetfulUI"));
    }
    // A window that removes its own listeners leaves no such line.
    engine::LogSink::Instance().Clear();
    // The clear above is needed because the forgotten listener may already have left a Teardown
    // line, which would match the check below.
    auto tidy = MakeUI("T");
    tidy->Open();
    tidy->Close();
    EXPECT_FALSE(LogContains("[Teardown]"));
}

TEST_F(BaseUITest, DynamicAssetLoaderKeepsItsLoadsForTheScene) {
    WriteAsset("Data/Tips.txt", "tip text");
    engine::Resources::SetRoot(assetsDir());
    // The root is set first, so that the manager starts on the test's own folder.
    ResMgr::Instance()->Init();
    auto w = MakeUI("A");
    DynamicAssetLoader& loader = w->assetLoader();
    // The window hands out the same loader each time, so its record of loaded paths covers the
    // whole window.
    EXPECT_EQ(&loader, &w->assetLoader());
    auto text = loader.SyncLoadTextAsset("Data/Tips");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "tip text");
    EXPECT_EQ(loader.loadedPaths(), std::vector<std::string>{"Data/Tips"});
    EXPECT_TRUE(ResMgr::Instance()->HasDynamicAsset("Data/Tips"));
    // Answered from the scene's cache, not loaded or recorded again.
    EXPECT_EQ(loader.SyncLoadTextAsset("Data/Tips"), text);
    EXPECT_EQ(loader.loadedPaths().size(), 1u);
    // Release empties the loader's own record only. The asset belongs to the scene's cache, so the
    // next check still finds it there.
    loader.Release();
    EXPECT_TRUE(loader.loadedPaths().empty());
    EXPECT_TRUE(ResMgr::Instance()->HasDynamicAsset("Data/Tips"));
    engine::Resources::SetRoot("");
}

}  // namespace
}  // namespace tovrane
