/*
 * Exercises the root object that maps the screen to UI coordinates, finds what a touch hits, sends
 * touch events up the tree and keeps windows in order. A touch is given in screen units, divided
 * by the content scale factor and then tested against the tree from the top down. The tests share
 * one root instance, so each sets the screen size or scale it depends on, or works with
 * coordinates that the default set-up satisfies. Listeners append to a log, and the order of its
 * entries is what is checked.
 */
#include <vector>

#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Window.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class GRootTest : public UITest {
protected:
    // Makes a plain rectangle to touch; x and y are relative to whichever parent it is added to.
    static std::shared_ptr<GGraph> Box(const char* name, float x, float y, float w, float h) {
        auto g = std::make_shared<GGraph>();
        g->SetName(name);
        g->SetXY(x, y);
        g->SetSize(w, h);
        return g;
    }
    // The sorting order stands for the window's layer: a higher number is drawn and found later in
    // the root's children.
    static std::shared_ptr<Window> LayerWindow(const char* name, int order) {
        auto w = std::make_shared<Window>();
        w->SetName(name);
        w->SetSortingOrder(order);
        return w;
    }
};

// The width ratio is sw / 720 and the height ratio sh / 1280. MatchWidthOrHeight takes the
// smaller, so the whole design fits: 1080 x 2400 gives 1.5 and 1.875, hence 1.5. The other two
// modes take their own side's ratio even when it is the larger.
TEST_F(GRootTest, ContentScaleForADesignResolution) {
    struct Case {
        float sw, sh;
        ScreenMatchMode mode;
        float factor;
    };
    const Case cases[] = {
        {1080, 1920, ScreenMatchMode::MatchWidthOrHeight, 1.5f},
        {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 1.5f},  // a tall phone fits by width
        {1440, 1920, ScreenMatchMode::MatchWidthOrHeight, 1.5f},  // a tablet fits by height
        {1440, 1920, ScreenMatchMode::MatchWidth, 2.0f},
        {1080, 2560, ScreenMatchMode::MatchHeight, 2.0f},
    };
    auto root = GRoot::Instance();
    for (const auto& c : cases) {
        root->SetScreenSize(c.sw, c.sh);
        root->SetContentScaleFactor(720, 1280, c.mode);
        EXPECT_FLOAT_EQ(root->contentScaleFactor(), c.factor) << c.sw << "x" << c.sh;
        // The root covers the screen in design units, so it may exceed the design size on one
        // side: 1080 x 2400 at 1.5 is 720 x 1600.
        EXPECT_FLOAT_EQ(root->width(), c.sw / c.factor);
        EXPECT_FLOAT_EQ(root->height(), c.sh / c.factor);
    }
    root->SetContentScaleFactor(0, 1280);
    EXPECT_TRUE(Logged("[GRoot]SetContentScaleFactor: design resolution 0x1280 is not positive"));
}

TEST_F(GRootTest, HitTestFindsTheTopmostTouchableVisibleObject) {
    auto root = GRoot::Instance();
    root->SetScreenSize(1440, 2560);
    root->SetContentScaleFactor(720, 1280);  // factor 2
    auto panel = std::make_shared<GComponent>();
    panel->SetSize(720, 1280);
    root->AddChild(panel);
    auto under = Box("under", 0, 0, 100, 100);
    auto over = Box("over", 50, 50, 100, 100);
    panel->AddChild(under);
    panel->AddChild(over);
    EXPECT_EQ(root->HitTestScreen({120, 120}), over.get());  // screen (120,120) is root (60,60)
    // Screen (40,40) is root (20,20), outside the upper box, which starts at 50.
    EXPECT_EQ(root->HitTestScreen({40, 40}), under.get());
    over->SetVisible(false);
    EXPECT_EQ(root->HitTestScreen({120, 120}), under.get());
    under->SetTouchable(false);
    EXPECT_EQ(root->HitTestScreen({120, 120}), nullptr);  // the panel is not opaque
    panel->SetOpaque(true);
    EXPECT_EQ(root->HitTestScreen({120, 120}), panel.get());
    // Ignore takes the panel itself out of the hit test although it is still opaque.
    panel->SetInputRouting(InputRouting::Ignore);
    EXPECT_EQ(root->HitTestScreen({120, 120}), nullptr);
    panel->SetTouchable(false);
    // The upper box is visible and touchable again and lies under the point, so the null result
    // must come from its parent.
    over->SetVisible(true);
    EXPECT_EQ(root->HitTestScreen({120, 120}), nullptr);  // untouchable hides the whole subtree
}

TEST_F(GRootTest, AHiddenGroupHidesItsMembersFromTouches) {
    auto main = CreateMain();
    GRoot::Instance()->AddChild(main);
    auto grouped = main->GetChildAt(10);  // at (500, 10), 100 x 20
    EXPECT_EQ(GRoot::Instance()->HitTestScreen({510, 15}), grouped.get());
    // Child 9 is the group of child 10; the member's own visible flag is never changed here.
    main->GetChildAt(9)->SetVisible(false);
    // Something else may lie under the same point, so the test asks just that the member is no
    // longer found.
    EXPECT_NE(GRoot::Instance()->HitTestScreen({510, 15}), grouped.get());
}

TEST_F(GRootTest, EventsBubbleUpUntilStoppedAndClickNeedsBothEnds) {
    auto root = GRoot::Instance();
    auto panel = std::make_shared<GComponent>();
    panel->SetName("panel");
    panel->SetSize(400, 400);
    panel->SetOpaque(true);
    root->AddChild(panel);
    auto a = Box("a", 0, 0, 100, 100);
    auto b = Box("b", 200, 0, 100, 100);
    panel->AddChild(a);
    panel->AddChild(b);
    std::vector<std::string> log;
    // The returned listener copies the label but refers to the log, so the log must outlive the
    // dispatching below.
    auto record = [&](const char* what) {
        return [&log, what](EventContext& c) { log.push_back(std::string(what) + ":" + c.sender->name()); };
    };
    // The casts give the braced list one element type, which the range loop needs to deduce it.
    for (GObject* o : {static_cast<GObject*>(panel.get()), static_cast<GObject*>(a.get()),
                       static_cast<GObject*>(b.get())}) {
        o->onTouchBegin.AddFunction(record("begin"));
        o->onTouchEnd.AddFunction(record("end"));
        o->onClick.AddFunction(record("click"));
    }
    root->TouchBegin({10, 10});
    root->TouchEnd({20, 20});
    EXPECT_EQ(log, (std::vector<std::string>{"begin:a", "begin:panel", "end:a", "end:panel", "click:a",
                                             "click:panel"}));
    // The target stays readable after the touch has ended.
    EXPECT_EQ(root->touchTarget(), a);
    EXPECT_TRUE(root->IsTouchOnUI());

    log.clear();
    root->TouchBegin({10, 10});
    root->TouchEnd({210, 10});  // released on a sibling: the click goes to what holds both
    // The end event still goes to where the touch began, not to the box under the release point.
    EXPECT_EQ(log, (std::vector<std::string>{"begin:a", "begin:panel", "end:a", "end:panel", "click:panel"}));

    log.clear();
    // This listener is added after the recorder, so "click:a" is logged and the panel then gets no
    // click; begin and end are not affected.
    a->onClick.AddFunction([](EventContext& c) { c.StopPropagation(); });
    // Stop routing ends all three events at the box itself, without a listener having to stop
    // them.
    b->SetInputRouting(InputRouting::Stop);
    root->TouchBegin({10, 10});
    root->TouchEnd({10, 10});
    root->TouchBegin({210, 10});
    root->TouchEnd({210, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"begin:a", "begin:panel", "end:a", "end:panel", "click:a",
                                             "begin:b", "end:b", "click:b"}));

    // The point is beyond the 400 x 400 panel, and the root alone does not count as UI.
    root->TouchBegin({1000, 1000});
    EXPECT_FALSE(root->IsTouchOnUI());
}

TEST_F(GRootTest, AListenerMayDisposeWhatWasTouched) {
    auto root = GRoot::Instance();
    auto panel = std::make_shared<GComponent>();
    panel->SetSize(100, 100);
    root->AddChild(panel);
    auto a = Box("a", 0, 0, 100, 100);
    panel->AddChild(a);
    // The listener drops the test's own references while the click is still being delivered, so
    // the dispatch has to hold what it goes on using. The click would next go up to the panel,
    // which is disposed by then.
    a->onClick.AddFunction([&](EventContext&) {
        panel->Dispose();
        panel.reset();
        a.reset();
    });
    root->TouchBegin({5, 5});
    root->TouchEnd({5, 5});
    EXPECT_EQ(root->numChildren(), 0);
}

TEST_F(GRootTest, WindowsShowHideAndStaySortedByLayer) {
    auto root = GRoot::Instance();
    auto popup = LayerWindow("Popup", 500);
    auto normal = LayerWindow("Normal", 200);
    auto background = LayerWindow("Background", 0);
    // The windows are shown from the highest layer to the lowest, so an order by time of showing
    // would fail the checks below.
    popup->Show();
    normal->Show();
    background->Show();
    ASSERT_EQ(root->numChildren(), 3);
    EXPECT_EQ(root->GetChildAt(0), background);
    EXPECT_EQ(root->GetChildAt(2), popup);
    EXPECT_TRUE(normal->isShowing());
    normal->Hide();
    EXPECT_FALSE(normal->isShowing());
    // Hiding takes the window out of the root's children instead of just making it invisible.
    EXPECT_EQ(root->numChildren(), 2);
}

TEST_F(GRootTest, ModalLayerSitsBelowTheTopmostModalWindow) {
    auto root = GRoot::Instance();
    auto pane = std::make_shared<GComponent>();
    pane->SetSize(300, 200);
    auto first = std::make_shared<Window>();
    first->SetContentPane(pane);
    // The window takes its size from the content pane.
    EXPECT_EQ(first->size(), (Vector2{300, 200}));
    EXPECT_EQ(first->contentPane(), pane);
    auto second = std::make_shared<Window>();
    first->SetModal(true);
    first->Show();
    second->Show();
    EXPECT_TRUE(root->hasModalWindow());
    // The children are now modal layer, first, second: the layer goes directly below the modal
    // window, and the later non-modal window stays above both.
    EXPECT_EQ(root->GetChildIndex(root->modalLayer().get()), 0);
    EXPECT_EQ(root->GetChildAt(1), first);
    first->BringToFront();
    // After the move the order is second, modal layer, first, so the layer now also covers the
    // second window.
    EXPECT_EQ(root->GetChildAt(2), first);
    EXPECT_EQ(root->GetChildAt(1), root->modalLayer());
    EXPECT_EQ(root->modalLayer()->size(), root->size());
    first->Hide();
    EXPECT_FALSE(root->hasModalWindow());
    // Disposing reaches the pane even though the window is already off the root.
    first->Dispose();
    EXPECT_TRUE(pane->isDisposed());
}

}  // namespace
}  // namespace tovrane::ui::test
