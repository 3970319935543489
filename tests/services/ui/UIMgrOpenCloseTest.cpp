/*
 * Exercises the life of a window under the UI manager, from construction through opening, display
 * and sub-windows to closing and bulk closing. Windows are made either by a controller that
 * answers open and close ids sent through the dispatcher, or directly with MakeUI. Hooks and app
 * messages append their names to the shared UIEvents list, and a test clears that list just before
 * the step it measures, so a comparison covers that step and its exact order. State checks on the
 * window, its layer and the manager's lists then show what the step left behind.
 */
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/Window.h"
#include "tests/services/ui/UITestSupport.h"

namespace tovrane {
namespace {

using test::TestUI;
using test::UIEvents;
using test::Strings;
using test::UIMgrFixture;

// Adds nothing to the fixture; the subclass gives these tests a suite name of their own while they
// share its set-up and helpers.
class UIMgrOpenCloseTest : public UIMgrFixture {};

TEST_F(UIMgrOpenCloseTest, LayerContainersAreNamedAndSortedOnTheRoot) {
    auto root = ui::GRoot::Instance();
    for (std::int32_t i = 0; i < UILayerNames::Count; ++i) {
        ui::Window* layer = mgr().GetLayer(static_cast<UILayer>(i));
        // A fatal check, because the next lines dereference the pointer; a missing container ends
        // the test here instead of crashing it.
        ASSERT_NE(layer, nullptr);
        EXPECT_EQ(layer->name(), UILayerNames::Names[static_cast<std::size_t>(i)]);
        // The order grows by 100 per layer index, so index 2 has sorting order 200 and the gap
        // leaves room between neighbouring layers.
        EXPECT_EQ(layer->sortingOrder(), i * 100);
        EXPECT_EQ(layer->parent(), root.get());
    }
    // None lies outside the loop's range (it prints as -1 in the log) and yields a null container,
    // so callers must check the result.
    EXPECT_EQ(mgr().GetLayer(UILayer::None), nullptr);
    // Higher layers sit above lower ones on the root, whatever else is shown.
    EXPECT_LT(root->GetChildIndex(mgr().GetLayer(UILayer::Normal)), root->GetChildIndex(mgr().GetLayer(UILayer::Highest)));
    EXPECT_EQ(UILayerNames::FromName("Popup"), UILayer::Popup);
    // The lookup is case-sensitive, and a name it doesn't know comes back as None.
    EXPECT_EQ(UILayerNames::FromName("popup"), UILayer::None);
}

TEST_F(UIMgrOpenCloseTest, OpeningByTheControllersIdCreatesAndOpensTheWindow) {
    auto& ctrl = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI);
    // The payload is wrapped as std::string on purpose: a bare literal would be stored as const
    // char*, and the any_cast<std::string> below would then return null.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPauseUI, std::any(std::string("hello")));

    ASSERT_TRUE(ctrl.ui);
    TestUI& w = *ctrl.ui;
    // Ids start at 1 and the manager's counter equals the id given last, so a counter of 0 means
    // that nothing has been opened yet.
    EXPECT_EQ(w.openId, 1u);
    EXPECT_EQ(mgr().GetCurrUIOpenCumsumId(), 1u);
    EXPECT_EQ(w.uiResName, "com_x");
    EXPECT_EQ(w.uiObjectName, "(TestUI)com_x");
    EXPECT_EQ(w.uiComponent->name(), "com_x");
    // For the default object kind the object and the component are one and the same; the cast just
    // brings both pointers to the base type for comparison.
    EXPECT_EQ(w.uiObject, std::static_pointer_cast<ui::GObject>(w.uiComponent));
    EXPECT_EQ(w.layerIndex, UILayer::Normal);
    ui::Window* normal = mgr().GetLayer(UILayer::Normal);
    ASSERT_GT(normal->numChildren(), 0);
    // A new window goes to the end of its layer's children, which puts it in front of the older
    // ones; its index is therefore the child count minus one.
    EXPECT_EQ(normal->children().back(), w.uiComponent);
    EXPECT_EQ(w.GetLayerFromParent(), UILayer::Normal);
    EXPECT_EQ(w.GetIndexInLayer(), normal->numChildren() - 1);
    EXPECT_TRUE(w.isOpen);
    EXPECT_FALSE(w.isDisplay);  // until Display is called
    EXPECT_FALSE(w.isClose);
    EXPECT_EQ(*std::any_cast<std::string>(&w.openData), "hello");
    EXPECT_EQ(*std::any_cast<std::string>(&w.lastOpenData), "hello");
    // Sized to the root.
    EXPECT_EQ(w.uiComponent->size(), ui::GRoot::Instance()->size());
    // The order is part of the contract: the construction hooks come before OnCreate, listeners
    // are added after OnOpen, and the opened message goes out last, when the window is ready for
    // whoever hears it.
    EXPECT_EQ(UIEvents(), (Strings{"A.OnConstruct", "A.SetUIConfig", "A.OnInit", "A.OnCreate", "A.OnOpenBefore",
                                   "A.OnOpen", "A.AddListener", "A.AddServerListener", "AppMsg.UIOpened:A"}));
    EXPECT_EQ(mgr().GetDynamicUI("TestUI"), &w);
    EXPECT_TRUE(mgr().IsExistUI("TestUI"));
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);

    // A second controller's window is the second ever created.
    auto& other = MakeCtrl("B", UICtrlMsg::OpenTopUI, UICtrlMsg::CloseTopUI, {}, "com_y");
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTopUI);
    ASSERT_TRUE(other.ui);
    EXPECT_EQ(other.ui->openId, 2u);
    EXPECT_EQ(normal->children().back(), other.ui->uiComponent);
    EXPECT_EQ(mgr().GetDynamicUI("TestUI"), &w);  // the oldest of that name
}

TEST_F(UIMgrOpenCloseTest, ClosingRunsTheCloseStepsAndDropsComponentAndReferences) {
    auto& ctrl = MakeCtrl("A", UICtrlMsg::OpenPauseUI, UICtrlMsg::ClosePauseUI);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPauseUI);
    // A second owner: the controller drops its pointer on close, and without this copy the closed
    // window's fields could not be read afterwards.
    std::shared_ptr<TestUI> w = ctrl.ui;
    // Held weakly so that the test itself does not keep the component alive; a shared copy would
    // make the expired() check below fail.
    std::weak_ptr<ui::GComponent> component = w->uiComponent;
    w->assetLoader();  // made on first use
    ASSERT_TRUE(w->hasAssetLoader());
    UIEvents().clear();

    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ClosePauseUI);
    EXPECT_FALSE(ctrl.ui);
    // Listeners go before OnClose runs, and the closed message follows OnDispose, so its receivers
    // hear of a window already torn down.
    EXPECT_EQ(UIEvents(), (Strings{"A.RemoveListener", "A.RemoveServerListener", "A.OnClose", "A.OnDispose",
                                   "AppMsg.UIClosed:A"}));
    EXPECT_TRUE(w->isClose);
    EXPECT_FALSE(w->isOpen);
    EXPECT_FALSE(w->uiComponent);
    EXPECT_FALSE(w->uiObject);
    EXPECT_FALSE(w->hasAssetLoader());
    EXPECT_EQ(w->uiMgr, nullptr);
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    EXPECT_EQ(mgr().GetLayer(UILayer::Normal)->numChildren(), 0);
    // The toolkit object is disposed and nobody holds it any more.
    EXPECT_TRUE(component.expired());

    // One cycle per object: opening or closing it again does nothing.
    ASSERT_FALSE(w->isOpen);
    UIEvents().clear();
    w->Open();
    w->Close();
    EXPECT_TRUE(UIEvents().empty());
    // The refused Open used up no id, which is why the replacement window below gets 2 and not 3.
    EXPECT_EQ(mgr().GetCurrUIOpenCumsumId(), 1u);
    // The controller makes a new object for the next showing.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenPauseUI);
    ASSERT_TRUE(ctrl.ui);
    EXPECT_NE(ctrl.ui, w);
    EXPECT_EQ(ctrl.ui->openId, 2u);
}

TEST_F(UIMgrOpenCloseTest, RefusedOpensRunNoHook) {
    // No name: the error line, nothing listed, no hook after the construction ones.
    auto nameless = MakeUI("N");
    // Cleared after MakeUI has run the construction hooks, so the window is valid in all but its
    // name when Open checks it.
    nameless->uiName.clear();
    UIEvents().clear();
    nameless->Open();
    EXPECT_TRUE(LogContains("[UIMgr]Create TestUI UIWindowTest/com_x UI Name Is Null"));
    EXPECT_TRUE(UIEvents().empty());
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    // The id is given out after the checks pass; a refused open leaves the counter where it was.
    EXPECT_EQ(mgr().GetCurrUIOpenCumsumId(), 0u);

    // A missing component in the package.
    auto missing = MakeUI("M", {}, "com_missing");
    UIEvents().clear();
    missing->Open();
    EXPECT_TRUE(LogContains("[UIMgr]Create TestUI UIWindowTest/com_missing UI Component Is Null"));
    EXPECT_TRUE(UIEvents().empty());

    // A layer with no container.
    auto nowhere = MakeUI("L", [](UIConfiglike& c) { c.layer = UILayer::None; });
    UIEvents().clear();
    nowhere->Open();
    EXPECT_TRUE(LogContains("[UIMgr]Create TestUI UIWindowTest/com_x UI Layer Is Invalid: -1"));
    EXPECT_TRUE(UIEvents().empty());

    // Made without the factory: its hooks never ran, so it is not opened.
    auto bypass = std::make_shared<TestUI>(nullptr, "X");
    bypass->Open();
    EXPECT_TRUE(LogContains("[BaseUI]Open TestUI Not Made By UIFactory"));
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    EXPECT_EQ(mgr().GetCurrUIOpenCumsumId(), 0u);

    // A window never opened: Close finds nothing.
    auto idle = MakeUI("I");
    UIEvents().clear();
    idle->Close();
    EXPECT_TRUE(UIEvents().empty());
}

TEST_F(UIMgrOpenCloseTest, AWindowAlreadyOpenOrClosingIsNotOpenedAgain) {
    // The close animation matters for the second half: it keeps the window in its closing state
    // long enough to try another Open.
    auto w = MakeUI("A", [](UIConfiglike& c) { c.isCloseAnim = true; });
    w->Open();
    auto component = w->uiComponent;
    UIEvents().clear();
    w->Open();
    EXPECT_TRUE(LogContains("[UIMgr]Open TestUI Refused: Already Opened Once"));
    EXPECT_TRUE(UIEvents().empty());
    // The same pointer as before shows that the second Open did not build a new component over the
    // live one.
    EXPECT_EQ(w->uiComponent, component);
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);
    EXPECT_EQ(mgr().GetLayer(UILayer::Normal)->numChildren(), 1);
    // Closing, its animation still running: not opened again either.
    w->Close();
    w->Open();
    // The window leaves the open list as soon as closing starts, not when the animation ends.
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    // Three calls to Open, one id: just the first got through.
    EXPECT_EQ(mgr().GetCurrUIOpenCumsumId(), 1u);
}

TEST_F(UIMgrOpenCloseTest, AWindowClosingItselfWhileCreatedStopsItsOpen) {
    // The raycast flag is set so that an open which carried on after the close would show up as a
    // block count left above zero.
    auto w = MakeUI("A", [](UIConfiglike& c) { c.isBlockWorldRaycast = true; });
    // Captures by reference: a copy of the shared pointer stored inside the window's own callback
    // would make the window own itself and never be freed.
    w->onCreateAction = [&] { w->Close(); };
    UIEvents().clear();
    w->Open();
    // After OnCreate the open stops: no OnOpenBefore, OnOpen or AddListener. The remove hooks run
    // all the same, so a window's RemoveListener must cope with listeners that were never added.
    EXPECT_EQ(UIEvents(), (Strings{"A.OnCreate", "A.RemoveListener", "A.RemoveServerListener", "A.OnClose",
                                   "A.OnDispose", "AppMsg.UIClosed:A"}));
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    EXPECT_TRUE(mgr().normalUIStack.empty());
    EXPECT_EQ(mgr().worldRaycastBlockCount(), 0);
}

TEST_F(UIMgrOpenCloseTest, OpenRequestsBeforeStartUpAreDroppedSilently) {
    mgr().DisposeBefore();  // clears the start-up flag
    ASSERT_FALSE(mgr().IsStartUp());
    // Emptied here so that the final log check sees nothing from set-up or from DisposeBefore.
    engine::LogSink::Instance().Clear();
    auto w = MakeUI("A");
    UIEvents().clear();
    w->Open();
    EXPECT_TRUE(UIEvents().empty());
    EXPECT_FALSE(w->uiComponent);
    EXPECT_FALSE(LogContains("[UIMgr]"));
}

TEST_F(UIMgrOpenCloseTest, ConstructionResetsTheConfigBeforeTheWindowFillsIt) {
    auto w = MakeUI("A", [](UIConfiglike& c) {
        // What the record holds when SetUIConfig gets it: the defaults.
        EXPECT_EQ(c.layer, UILayer::Normal);
        EXPECT_EQ(c.maskColor, (engine::Color{0.0f, 0.0f, 0.0f, 0.65f}));
        EXPECT_FALSE(c.isMask || c.isUpdate || c.isOpenAnim || c.isCloseAnim || c.isBlockWorldRaycast);
        c.layer = UILayer::Popup;
    });
    EXPECT_TRUE(w->isConstructed());
    EXPECT_EQ(w->uiConfig.layer, UILayer::Popup);
    EXPECT_EQ(w->uiConfig.packageName, "UIWindowTest");
    EXPECT_EQ(w->uiMgr, &mgr());
    // All three hooks have run before Open is called; MakeUI alone brings the window to the
    // constructed state.
    EXPECT_EQ(UIEvents(), (Strings{"A.OnConstruct", "A.SetUIConfig", "A.OnInit"}));
    w->Open();
    EXPECT_EQ(w->uiComponent->parent(), mgr().GetLayer(UILayer::Popup));
    EXPECT_EQ(w->GetLayerFromParent(), UILayer::Popup);
}

TEST_F(UIMgrOpenCloseTest, WindowKindWrapsTheComponentAndDisposesTheWrapper) {
    auto w = MakeUI("W", [](UIConfiglike& c) { c.objectKind = UIObjectKind::Window; });
    w->Open();
    ASSERT_TRUE(w->uiWindow);
    // Weak for the same reason as elsewhere: expired() below can hold only if no owner, the test
    // included, is left.
    std::weak_ptr<ui::Window> wrapper = w->uiWindow;
    EXPECT_EQ(w->uiWindow->contentPane(), w->uiComponent);
    // The component still ends on its layer, as every window's does.
    EXPECT_EQ(w->uiComponent->parent(), mgr().GetLayer(UILayer::Normal));
    w->Close();
    EXPECT_FALSE(w->uiWindow);
    EXPECT_TRUE(wrapper.expired());
}

TEST_F(UIMgrOpenCloseTest, HideAndDisplayToggleTheComponentAndTellEveryone) {
    auto w = MakeUI("A");
    w->Open();
    UIEvents().clear();
    w->Hide();
    EXPECT_FALSE(w->isDisplay);
    EXPECT_FALSE(w->uiComponent->visible());
    w->Display(std::any(7));
    EXPECT_TRUE(w->isDisplay);
    EXPECT_TRUE(w->uiComponent->visible());
    EXPECT_EQ(*std::any_cast<int>(&w->lastDisplayData), 7);
    // Display data replaces openData as well as filling lastDisplayData, so code reading openData
    // after a Display sees the newer value, here 7.
    EXPECT_EQ(*std::any_cast<int>(&w->openData), 7);
    // The window's own hook runs before the message to others, both for hiding and for displaying.
    EXPECT_EQ(UIEvents(), (Strings{"A.OnHide", "AppMsg.UIHidden:A", "A.OnDisplay", "AppMsg.UIDisplayed:A"}));
    // Hidden windows stay open.
    w->Hide();
    EXPECT_TRUE(mgr().IsExistUI("TestUI"));
}

TEST_F(UIMgrOpenCloseTest, PushButtonsGetThePressEffectExceptObtnAndTheirOwnChildren) {
    auto w = MakeUI("A");
    w->Open();
    auto& c = *w->uiComponent;
    auto push = c.GetChild<ui::GButton>("btn_close");
    ASSERT_TRUE(push);
    EXPECT_EQ(push->downEffect(), ui::ButtonDownEffect::Scale);
    EXPECT_FLOAT_EQ(push->downEffectValue(), 0.9f);
    // The pivot moves to the middle so the press scales about the centre. It isn't used as the
    // anchor, since that would shift the button by half its size.
    EXPECT_EQ(push->pivot(), (ui::Vector2{0.5f, 0.5f}));
    EXPECT_FALSE(push->pivotAsAnchor());
    EXPECT_EQ(push->xy(), (ui::Vector2{300.0f, 300.0f}));  // not moved

    auto keep = c.GetChild<ui::GButton>("obtn_keep");
    // The obtn_ button keeps its own value, 0.7 and not 0.9, and its pivot stays at the corner.
    EXPECT_FLOAT_EQ(keep->downEffectValue(), 0.7f);
    EXPECT_EQ(keep->pivot(), (ui::Vector2{0.0f, 0.0f}));

    // A check button is walked into; a push button is not.
    auto inCheck = c.GetChild<ui::GComponent>("btn_tick")->GetChild<ui::GButton>("btn_inCheck");
    EXPECT_EQ(inCheck->downEffect(), ui::ButtonDownEffect::Scale);
    auto inPush = c.GetChild<ui::GComponent>("btn_outer")->GetChild<ui::GButton>("btn_inPush");
    EXPECT_EQ(inPush->downEffect(), ui::ButtonDownEffect::None);
    auto inPanel = c.GetChild<ui::GComponent>("com_panel")->GetChild<ui::GButton>("btn_inPanel");
    EXPECT_EQ(inPanel->downEffect(), ui::ButtonDownEffect::Scale);
}

TEST_F(UIMgrOpenCloseTest, SubWindowsHangInTheirWindowAndGoWithIt) {
    auto w = MakeUI("A");
    w->Open();
    // This overload takes no package and uses the parent window's; the last argument decides
    // whether the component is stretched to the root or keeps its own 300 by 200.
    auto full = w->OpenSubUI("Sub", "com_sub", true);
    auto small = w->OpenSubUI("Small", "UIWindowTest", "com_sub", false);
    ASSERT_TRUE(full && small);
    EXPECT_EQ(full->uiName, "Sub");
    EXPECT_EQ(full->packageName, "UIWindowTest");
    EXPECT_EQ(full->assetName, "com_sub");
    EXPECT_EQ(full->uiResName, "com_sub");
    EXPECT_EQ(full->uiObjectName, "(Sub)com_sub");
    EXPECT_EQ(full->uiComponent->size(), ui::GRoot::Instance()->size());
    EXPECT_EQ(small->uiComponent->size(), (ui::Vector2{300.0f, 200.0f}));
    EXPECT_EQ(w->uiComponent->children().back(), small->uiObject);
    ASSERT_TRUE(w->subUIList);
    EXPECT_EQ(w->subUIList->size(), 2u);
    // A sub-window's component is not on a layer.
    EXPECT_EQ(UILayerNames::FromName(small->uiComponent->parent()->name()), UILayer::None);

    // Held strongly, unlike the weak pointers above, because isDisposed() and parent() are read
    // after the sub-window has gone.
    auto smallComponent = small->uiComponent;
    w->CloseSubUI(small);
    EXPECT_EQ(w->subUIList->size(), 1u);
    EXPECT_TRUE(smallComponent->isDisposed());
    EXPECT_EQ(smallComponent->parent(), nullptr);

    auto fullComponent = full->uiComponent;
    w->Close();
    EXPECT_TRUE(fullComponent->isDisposed());
    // The list itself is released, not merely emptied, so it has to be checked for null before
    // use.
    EXPECT_FALSE(w->subUIList);

    // Opening a sub-window in a window that is not open is refused.
    EXPECT_FALSE(MakeUI("B")->OpenSubUI("Sub", "com_sub", false));
}

TEST_F(UIMgrOpenCloseTest, BulkClosesTakeTheNewestFirst) {
    auto a = MakeUI("A");
    auto b = MakeUI("B", {}, "com_y");
    auto c = MakeUI("C");
    a->Open();
    b->Open();
    c->Open();
    UIEvents().clear();
    mgr().CloseAllUI();
    Strings closes;
    for (const auto& e : UIEvents()) {
        // The suffix match picks one event per window and leaves out the listener, dispose and
        // message entries between them.
        if (e.ends_with(".OnClose")) closes.push_back(e);
    }
    EXPECT_EQ(closes, (Strings{"C.OnClose", "B.OnClose", "A.OnClose"}));
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 0);
    EXPECT_TRUE(ui::UIPackage::GetByName("UIWindowTest"));  // only DisposeAllUI drops packages

    auto d = MakeUI("D");
    d->Open();
    mgr().DisposeAllUI();
    EXPECT_TRUE(d->isClose);
    EXPECT_FALSE(ui::UIPackage::GetByName("UIWindowTest"));
    // The package is read again for the next window.
    auto e = MakeUI("E");
    e->Open();
    EXPECT_TRUE(e->isOpen);
}

TEST_F(UIMgrOpenCloseTest, SwitchSceneClosesOnlyFlaggedWindows) {
    const auto flagged = [](UIConfiglike& c) { c.isSwitchSceneClose = true; };
    auto a = MakeUI("A");
    auto b = MakeUI("B", flagged);
    auto c = MakeUI("C");
    auto d = MakeUI("D", flagged);
    for (auto* w : {a.get(), b.get(), c.get(), d.get()}) w->Open();
    // A hook that closes more than itself: the walk must re-read the list.
    d->onCloseAction = [&] { c->Close(); };

    mgr().SwitchSceneCloseAllUI();
    EXPECT_TRUE(a->isOpen);
    EXPECT_FALSE(a->isClose);
    EXPECT_TRUE(b->isClose);
    EXPECT_TRUE(c->isClose);  // closed by D's hook
    EXPECT_TRUE(d->isClose);
    // Four opened, B and D closed by their flag and C by the hook, which leaves A.
    EXPECT_EQ(mgr().GetExistDynamicUICount(), 1);

    // Nothing flagged: nothing closes.
    UIEvents().clear();
    mgr().SwitchSceneCloseAllUI();
    EXPECT_TRUE(UIEvents().empty());
    EXPECT_TRUE(a->isOpen);
}

TEST_F(UIMgrOpenCloseTest, OnlyUpdateWindowsGetAFrameUpdateWhileOpen) {
    auto ticking = MakeUI("T", [](UIConfiglike& c) { c.isUpdate = true; });
    auto still = MakeUI("S");
    ticking->Open();
    still->Open();
    StepFrames(3, 0.02f);
    EXPECT_EQ(ticking->updates, 3);
    EXPECT_EQ(still->updates, 0);
    // Windows without the flag are not put on the update list at all, so they cost nothing per
    // frame.
    EXPECT_EQ(mgr().updateUIList.size(), 1u);
    ticking->Close();
    EXPECT_TRUE(mgr().updateUIList.empty());
    StepFrames(2, 0.02f);
    // Still 3 after two more frames: closing took the window off the list, though the test keeps
    // the object alive.
    EXPECT_EQ(ticking->updates, 3);
}

}  // namespace
}  // namespace tovrane
