#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/Time.h"
#include "platform/ui/GGraph.h"
#include "tests/services/ui/UITestSupport.h"

namespace tovrane {
namespace {

using test::TestUI;
using test::UIEvents;
using test::Strings;
using test::UIMgrFixture;

class UIMgrStackTest : public UIMgrFixture {};

TEST_F(UIMgrStackTest, MasksComeFromThePoolWithTheConfiguredColour) {
    const engine::Color pauseColor{0.0f, 0.0f, 0.0f, 0.92156863f};
    auto a = MakeUI("A", [&](UIConfiglike& c) {
        c.isMask = true;
        c.maskColor = pauseColor;
    });
    a->Open();
    ASSERT_TRUE(a->uiMask);
    auto mask = a->uiMask;
    EXPECT_EQ(a->uiComponent->GetChildAt(0), std::static_pointer_cast<ui::GObject>(mask));
    EXPECT_EQ(mask->name(), "UIMask");
    EXPECT_EQ(mask->color(), (ui::Color{0.0f, 0.0f, 0.0f, 0.92156863f}));
    EXPECT_FLOAT_EQ(mask->alpha(), 1.0f);  // a new mask keeps the object alpha 1
    EXPECT_EQ(mask->shape(), ui::GraphShape::Rect);
    EXPECT_EQ(mask->size(), (ui::Vector2{5000.0f, 5000.0f}));
    EXPECT_TRUE(mask->pivotAsAnchor());
    EXPECT_EQ(mask->xy(), mgr().uiCenter());
    EXPECT_EQ(mgr().uiCenter(), (ui::Vector2{360.0f, 640.0f}));

    a->Close();
    EXPECT_FALSE(a->uiMask);
    EXPECT_EQ(mgr().maskPoolCount(), 1);
    EXPECT_FALSE(mask->visible());
    EXPECT_FALSE(mask->isDisposed());  // given back before the component went

    // The pooled mask is reused: fill colour, and the colour's alpha as object alpha too.
    auto b = MakeUI("B", [](UIConfiglike& c) { c.isMask = true; });
    b->Open();
    EXPECT_EQ(b->uiMask, mask);
    EXPECT_EQ(mgr().maskPoolCount(), 0);
    EXPECT_EQ(mask->color(), (ui::Color{0.0f, 0.0f, 0.0f, 0.65f}));
    EXPECT_FLOAT_EQ(mask->alpha(), 0.65f);
    EXPECT_TRUE(mask->visible());

    // Two masks at once: the second is new.
    auto c = MakeUI("C", [](UIConfiglike& cfg) { cfg.isMask = true; });
    c->Open();
    EXPECT_NE(c->uiMask, mask);
}

TEST_F(UIMgrStackTest, AClickOnTheMaskClosesTheWindowOnlyWhenAsked) {
    auto& closing = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI, [](UIConfiglike& c) {
        c.isMask = true;
        c.isClickMaskClose = true;
    });
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPauseUI);
    ASSERT_TRUE(closing.ui);
    auto w = closing.ui;
    // The window's content leaves the corner free: the mask is what is under it.
    ASSERT_EQ(ui::GRoot::Instance()->HitTestScreen({5.0f, 5.0f}), w->uiMask.get());
    Click(5.0f, 5.0f);
    EXPECT_FALSE(closing.ui);  // through the controller's close id
    EXPECT_TRUE(w->isClose);
    EXPECT_EQ(mgr().maskPoolCount(), 1);

    auto& staying = MakeCtrl("B", UICtrlMsg::OpenTopUI, UICtrlMsg::CloseTopUI, [](UIConfiglike& c) { c.isMask = true; });
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTopUI);
    ASSERT_TRUE(staying.ui);
    // The pooled mask lost the old window's click listener.
    EXPECT_TRUE(staying.ui->uiMask->onClick.IsEmpty());
    Click(5.0f, 5.0f);
    EXPECT_TRUE(staying.ui);
    EXPECT_TRUE(staying.ui->isOpen);
}

TEST_F(UIMgrStackTest, NormalStackKeepsOneEntryPerPackageAndAsset) {
    auto first = MakeUI("A");
    auto second = MakeUI("B");
    first->Open();
    second->Open();
    ASSERT_EQ(mgr().normalUIStack.size(), 1u);
    EXPECT_EQ(mgr().GetNowBaseUI(), first.get());
    // The second was never pushed: closing it leaves the stack and answers true.
    EXPECT_TRUE(mgr().RemoveNormalBaseUI(*second));
    second->Close();
    EXPECT_EQ(mgr().normalUIStack.size(), 1u);
    first->Close();
    EXPECT_TRUE(mgr().normalUIStack.empty());
    EXPECT_EQ(mgr().GetNowBaseUI(), nullptr);

    // Other layers never enter the stack.
    auto popup = MakeUI("P", [](UIConfiglike& c) { c.layer = UILayer::Popup; });
    popup->Open();
    EXPECT_FALSE(mgr().AddNormalBaseUI(*popup));
    EXPECT_TRUE(mgr().normalUIStack.empty());

    // A Normal window closed under another one of other names stays in the stack.
    auto x = MakeUI("X");
    auto y = MakeUI("Y", {}, "com_y");
    x->Open();
    y->Open();
    EXPECT_EQ(mgr().GetNowBaseUI(), y.get());
    EXPECT_EQ(mgr().GetBeforeBaseUI(), x.get());
    x->Close();
    EXPECT_EQ(mgr().normalUIStack.size(), 2u);
    y->Close();
    EXPECT_EQ(mgr().normalUIStack.size(), 1u);
    EXPECT_EQ(mgr().GetNowBaseUI(), x.get());
}

TEST_F(UIMgrStackTest, BackNavigationGoesThroughTheControllersIds) {
    auto& a = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI);
    auto& b = MakeCtrl("B", UICtrlMsg::OpenTopUI, UICtrlMsg::CloseTopUI, {}, "com_y");
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPauseUI);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTopUI);
    ASSERT_EQ(mgr().normalUIStack.size(), 2u);
    Strings heard;
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::OpenPauseUI, UICtrlDispatcher::Listener::FromLambda(
                                                                          [&](const std::any&) { heard.push_back("OpenA"); }));
    mgr().OpenBeforeNormalUI();
    EXPECT_FALSE(b.ui);  // closed by its close id
    EXPECT_EQ(heard, Strings{"OpenA"});
    EXPECT_TRUE(a.ui);  // its controller already holds it and ignores the second open
    EXPECT_EQ(mgr().GetNowBaseUI(), a.ui.get());
    // Nothing before the only window: no message.
    mgr().OpenBeforeNormalUI();
    EXPECT_EQ(heard, Strings{"OpenA"});
    mgr().CloseNowNormalUI();
    EXPECT_FALSE(a.ui);
}

TEST_F(UIMgrStackTest, QueuedWindowsShowOneAtATime) {
    auto a = MakeUI("A");
    auto b = MakeUI("B", {}, "com_y");
    auto c = MakeUI("C");
    a->OpenSequence(std::any(1));
    b->OpenSequence(std::any(2));
    c->OpenSequence(std::any(3));
    EXPECT_TRUE(a->isOpen);
    EXPECT_EQ(*std::any_cast<int>(&a->lastOpenData), 1);
    EXPECT_FALSE(b->isOpen);
    EXPECT_FALSE(c->isOpen);
    ASSERT_EQ(mgr().uiSequenceList.size(), 3u);

    // A queued window that is not first, opened and destroyed directly: the queue neither shows
    // the next nor loses an entry.
    c->Open();
    c->Close();
    EXPECT_FALSE(b->isOpen);
    EXPECT_EQ(mgr().uiSequenceList.size(), 3u);

    a->Close();
    EXPECT_TRUE(b->isOpen);
    EXPECT_EQ(*std::any_cast<int>(&b->lastOpenData), 2);
    EXPECT_EQ(mgr().uiSequenceList.size(), 2u);
    EXPECT_EQ(mgr().uiSequenceList.front()->ui, b);

    // Windows opened directly do not advance the queue.
    auto direct = MakeUI("D");
    direct->Open();
    direct->Close();
    EXPECT_EQ(mgr().uiSequenceList.size(), 2u);

    // Removing a window drops its entries without advancing.
    mgr().RemoveUISequence(*c);
    EXPECT_EQ(mgr().uiSequenceList.size(), 1u);
    mgr().ClearUISequence();
    EXPECT_TRUE(mgr().uiSequenceList.empty());
    // Entries are recycled: a new queue entry comes from the pool.
    auto e = MakeUI("E");
    e->OpenSequence();
    EXPECT_TRUE(e->isOpen);
}

TEST_F(UIMgrStackTest, BlockingWindowsSwitchTheWorldsRaycastOffWhileAnyIsOpen) {
    CameraMgr& camera = *CameraMgr::Instance();
    camera.Init();
    auto* caster = camera.mainCamera()->gameObject()->AddComponent<engine::Physics2DRaycaster>();
    camera.SetRaycaster2D(caster);
    const auto blocking = [](UIConfiglike& c) { c.isBlockWorldRaycast = true; };
    auto a = MakeUI("A", blocking);
    auto b = MakeUI("B", blocking);
    auto plain = MakeUI("P");
    UIEvents().clear();

    a->Open();
    EXPECT_FALSE(caster->enabled());
    EXPECT_EQ(mgr().worldRaycastBlockCount(), 1);
    // After the open message, as the open steps go.
    EXPECT_EQ(UIEvents().back(), "AppMsg.CameraRaycastChanged:off");
    EXPECT_EQ(UIEvents()[UIEvents().size() - 2], "AppMsg.UIOpened:A");
    b->Open();
    plain->Open();
    plain->Close();
    EXPECT_EQ(mgr().worldRaycastBlockCount(), 2);
    a->Close();
    EXPECT_FALSE(caster->enabled());
    EXPECT_FALSE(camera.raycastEnabled());
    b->Close();
    EXPECT_TRUE(caster->enabled());
    EXPECT_TRUE(camera.raycastEnabled());
    EXPECT_EQ(mgr().worldRaycastBlockCount(), 0);
}

class UIMgrAnimTest : public UIMgrFixture {
protected:
    void SetUp() override {
        UIMgrFixture::SetUp();
        // A paused game: the window animations still run.
        engine::Time::SetTimeScale(0.0f);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        UIMgrFixture::TearDown();
    }
};

TEST_F(UIMgrAnimTest, OpenAndCloseScaleOnUnscaledTimeAndEndInTheirHooks) {
    auto& ctrl = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI, [](UIConfiglike& c) {
        c.isOpenAnim = true;
        c.isCloseAnim = true;
    });
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPauseUI);
    std::shared_ptr<TestUI> w = ctrl.ui;
    ASSERT_TRUE(w);
    EXPECT_EQ(w->uiComponent->pivot(), (ui::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(w->uiComponent->scale(), (ui::Vector2{0.65f, 0.65f}));
    EXPECT_FALSE(w->openTween.expired());
    StepFrames(2, 0.05f);
    EXPECT_GT(w->uiComponent->scale().x, 0.65f);
    EXPECT_LT(w->uiComponent->scale().x, 1.2f);
    StepFrames(10, 0.05f);
    EXPECT_EQ(w->uiComponent->scale(), (ui::Vector2{1.0f, 1.0f}));
    EXPECT_TRUE(w->openTween.expired());
    EXPECT_EQ(UIEvents().back(), "A.OnOpenAnimEnd");

    UIEvents().clear();
    std::weak_ptr<TestUI> weak = w;
    auto component = w->uiComponent;
    w.reset();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ClosePauseUI);
    // Closed, but not destroyed until the animation ends; the animation holds the window.
    EXPECT_EQ(UIEvents(), (Strings{"A.RemoveListener", "A.RemoveServerListener", "A.OnClose"}));
    ASSERT_FALSE(weak.expired());
    EXPECT_TRUE(weak.lock()->isClose);
    EXPECT_FALSE(component->isDisposed());
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    StepFrames(12, 0.05f);
    EXPECT_EQ(UIEvents(), (Strings{"A.RemoveListener", "A.RemoveServerListener", "A.OnClose", "A.OnCloseAnimEnd",
                                   "A.OnDispose", "AppMsg.UIClosed:A"}));
    EXPECT_EQ(component->scale(), (ui::Vector2{0.65f, 0.65f}));
    EXPECT_TRUE(component->isDisposed());
    EXPECT_TRUE(weak.expired());
}

TEST_F(UIMgrAnimTest, ClosingDuringTheOpenAnimationStopsItAndShrinksFromWhereItIs) {
    auto w = MakeUI("A", [](UIConfiglike& c) {
        c.isOpenAnim = true;
        c.isCloseAnim = true;
    });
    w->Open();
    StepFrames(3, 0.05f);
    auto open = w->openTween.lock();
    ASSERT_TRUE(open);
    const ui::Vector2 midway = w->uiComponent->scale();
    ASSERT_GT(midway.x, 0.65f);
    auto component = w->uiComponent;
    w->Close();
    EXPECT_FALSE(open->IsActive());
    EXPECT_TRUE(w->openTween.expired());
    EXPECT_EQ(component->scale(), midway);  // the close starts from here
    StepFrames(12, 0.05f);
    EXPECT_EQ(component->scale(), (ui::Vector2{0.65f, 0.65f}));
    for (const auto& e : UIEvents()) EXPECT_NE(e, "A.OnOpenAnimEnd");
    EXPECT_TRUE(w->isClose);
    EXPECT_FALSE(w->uiComponent);
}

TEST_F(UIMgrAnimTest, WithoutTheFlagsNoAnimationRuns) {
    auto w = MakeUI("A");
    w->Open();
    EXPECT_EQ(w->uiComponent->scale(), (ui::Vector2{1.0f, 1.0f}));
    EXPECT_TRUE(w->openTween.expired());
    w->Close();
    EXPECT_FALSE(w->uiComponent);  // destroyed at once
}

}  // namespace
}  // namespace tovrane
