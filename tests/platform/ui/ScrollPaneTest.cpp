#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GTree.h"
#include "platform/ui/ScrollPane.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

// com_scroll is a 300 x 400 view over a 1400 high content, with a 100 x 40 button at y 900.
class ScrollPaneTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        com_ = CreateFeature("com_scroll");
        ASSERT_TRUE(com_);
        pane_ = com_->scrollPane();
        ASSERT_NE(pane_, nullptr);
    }
    void Step(float dt) { GRoot::Instance()->Update(dt); }

    std::shared_ptr<GComponent> com_;
    ScrollPane* pane_ = nullptr;
};

TEST_F(ScrollPaneTest, PositionAndFractionMoveTheContentWithinItsBounds) {
    EXPECT_EQ(pane_->direction(), ScrollDirection::Vertical);
    EXPECT_FALSE(pane_->bounceBackEffect());
    EXPECT_FLOAT_EQ(pane_->contentHeight(), 1400.0f);
    EXPECT_FLOAT_EQ(pane_->scrollingPosY(), 1000.0f);
    EXPECT_TRUE(pane_->vtScrollBarShown());
    EXPECT_FALSE(pane_->hzScrollBarShown());
    pane_->SetPercY(0.5f);
    EXPECT_FLOAT_EQ(pane_->posY(), 500.0f);
    EXPECT_FLOAT_EQ(pane_->percY(), 0.5f);
    pane_->SetPosY(5000.0f);
    EXPECT_FLOAT_EQ(pane_->posY(), 1000.0f);
    EXPECT_TRUE(pane_->isBottomMost());
    pane_->SetPosX(50.0f);  // vertical only
    EXPECT_FLOAT_EQ(pane_->posX(), 0.0f);

    // Seen through the view, the far button is where the position puts it, for drawing and for touches.
    pane_->SetPosY(800.0f);
    auto far = com_->GetChild("btn_far");
    GRoot::Instance()->AddChild(com_);
    EXPECT_EQ(far->LocalToRoot({0, 0}), (Vector2{0, 100}));
    EXPECT_EQ(GRoot::Instance()->HitTestScreen({10, 110}), far.get());
    pane_->SetPosY(400.0f);  // the button is below the view now: out of sight, out of touch
    EXPECT_EQ(far->LocalToRoot({0, 0}), (Vector2{0, 500}));
    EXPECT_EQ(GRoot::Instance()->HitTestScreen({10, 510}), nullptr);

    // Into view: only as far as needed, or to the start of the view.
    pane_->ScrollTop();
    pane_->ScrollToView(*far);
    EXPECT_FLOAT_EQ(pane_->posY(), 540.0f);
    pane_->ScrollToView(*far, false, true);
    EXPECT_FLOAT_EQ(pane_->posY(), 900.0f);
}

TEST_F(ScrollPaneTest, AnimatedScrollsRunOnTheFrameClock) {
    int ended = 0;
    int moved = 0;
    pane_->onScrollEnd.AddFunction([&] { ++ended; });
    pane_->onScroll.AddFunction([&] { ++moved; });
    pane_->SetPosY(300.0f, true);
    EXPECT_FLOAT_EQ(pane_->posY(), 0.0f);
    Step(0.15f);
    EXPECT_GT(pane_->posY(), 150.0f);  // eased out: more than half-way at half time
    EXPECT_LT(pane_->posY(), 300.0f);
    Step(0.15f);
    EXPECT_FLOAT_EQ(pane_->posY(), 300.0f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(moved, 2);
}

TEST_F(ScrollPaneTest, DraggingScrollsAndIsNoClick) {
    auto root = GRoot::Instance();
    root->AddChild(com_);
    auto far = com_->GetChildAt<GButton>(1);
    int clicks = 0;
    far->onClick.AddFunction([&](EventContext&) { ++clicks; });
    pane_->SetPosY(700.0f);  // the button shows at y 200
    root->TouchBegin({10, 210});
    root->TouchMove({10, 205});  // within the threshold: still a press
    EXPECT_FLOAT_EQ(pane_->posY(), 700.0f);
    root->TouchMove({10, 110});
    EXPECT_FLOAT_EQ(pane_->posY(), 800.0f);
    EXPECT_TRUE(pane_->isDragged());
    root->TouchMove({10, -500});  // no bounce: stops at the end
    EXPECT_FLOAT_EQ(pane_->posY(), 1000.0f);
    root->TouchEnd({10, -500});
    EXPECT_EQ(clicks, 0);

    // A press without a drag is a click; with dragging off nothing moves.
    pane_->SetPosY(700.0f);
    root->TouchBegin({10, 210});
    root->TouchEnd({10, 210});
    EXPECT_EQ(clicks, 1);
    pane_->SetTouchEffect(false);
    root->TouchBegin({10, 210});
    root->TouchMove({10, 10});
    root->TouchEnd({10, 10});
    EXPECT_FLOAT_EQ(pane_->posY(), 700.0f);
}

TEST_F(ScrollPaneTest, APageModeListSettlesOnAPageAndBouncesBackFromItsEdge) {
    auto root = GRoot::Instance();
    root->AddChild(com_);
    com_->scrollPane()->SetTouchEffect(false);
    auto list = com_->GetChild<GList>("list_pages");  // 300 wide, in a row; the list stands at the top
    list->SetNumItems(4);
    ScrollPane& pane = *list->scrollPane();
    EXPECT_TRUE(pane.pageMode());
    EXPECT_FALSE(pane.hzScrollBarShown());
    EXPECT_FLOAT_EQ(pane.contentWidth(), 1200.0f);
    root->TouchBegin({250, 50});
    root->TouchMove({50, 50});
    EXPECT_FLOAT_EQ(pane.posX(), 200.0f);
    root->TouchEnd({50, 50});
    Step(0.3f);
    EXPECT_FLOAT_EQ(pane.posX(), 300.0f);
    EXPECT_EQ(pane.currentPageX(), 1);
    EXPECT_FLOAT_EQ(list->GetChildAt(1)->x(), 0.0f);  // the list lays its items out at the position

    // Pulled past the start with bounce: half the finger's way, then back on release.
    root->TouchBegin({50, 50});
    root->TouchMove({290, 50});
    EXPECT_FLOAT_EQ(pane.posX(), 60.0f);
    root->TouchMove({490, 50});
    EXPECT_FLOAT_EQ(pane.posX(), -40.0f);
    root->TouchEnd({490, 50});
    Step(0.3f);
    EXPECT_FLOAT_EQ(pane.posX(), 0.0f);
    pane.SetCurrentPageX(3);
    EXPECT_FLOAT_EQ(pane.posX(), 900.0f);
}

TEST_F(ScrollPaneTest, ALoopingListWrapsAround) {
    auto list = com_->GetChild<GList>("list_loop");  // 250 high, items 100
    ASSERT_TRUE(list->isLooping());
    std::vector<int> rendered;
    list->itemRenderer = [&](int index, GObject& item) {
        rendered.push_back(index);
        item.As<GComponent>()->GetChild<GTextField>("title")->SetText(std::to_string(index));
    };
    list->SetNumItems(5);
    EXPECT_EQ(list->numChildren(), 4);
    rendered.clear();
    list->scrollPane()->SetPosY(450.0f);
    EXPECT_EQ(rendered, (std::vector<int>{4, 0, 1, 2}));
    EXPECT_FLOAT_EQ(list->GetChildAt(0)->y(), -50.0f);
    EXPECT_EQ(list->ChildIndexToItemIndex(1), 0);
    EXPECT_EQ(list->ItemIndexToChildIndex(2), 3);
    list->scrollPane()->SetPosY(-100.0f);  // before the first is the last
    EXPECT_FLOAT_EQ(list->scrollPosition(), 400.0f);
    EXPECT_EQ(list->ChildIndexToItemIndex(0), 4);
    list->ScrollToView(1);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 100.0f);
}

TEST_F(ScrollPaneTest, ATreeShowsTheNodesOfOpenFolders) {
    auto tree = com_->GetChild<GTree>("tree_files");
    ASSERT_TRUE(tree);
    EXPECT_FLOAT_EQ(tree->indent(), 20.0f);
    tree->treeNodeRender = [](GTreeNode& node, GObject& item) {
        item.As<GComponent>()->GetChild<GTextField>("title")->SetText(node.text);
    };
    auto folder = std::make_shared<GTreeNode>(true);
    folder->text = "folder";
    auto leaf = std::make_shared<GTreeNode>();
    leaf->text = "leaf";
    auto deep = std::make_shared<GTreeNode>();
    deep->text = "deep";
    tree->rootNode().AddChild(folder);
    folder->AddChild(leaf);
    leaf->AddChild(deep);
    EXPECT_EQ(tree->numChildren(), 1);
    deep->ExpandToRoot();
    ASSERT_EQ(tree->numChildren(), 3);
    EXPECT_EQ(deep->level(), 2);
    EXPECT_FLOAT_EQ(deep->cell()->x(), 40.0f);
    EXPECT_EQ(tree->GetChildAt(2)->As<GComponent>()->GetChild<GTextField>("title")->text(), "deep");
    tree->CollapseAll();
    EXPECT_EQ(tree->numChildren(), 1);
    EXPECT_EQ(deep->cell(), nullptr);
    deep->AddChild(folder);  // into its own subtree: refused
    EXPECT_EQ(folder->parent(), &tree->rootNode());
}

}  // namespace
}  // namespace tovrane::ui::test
