/*
 * Checks how a GComponent keeps its children: their order, their link to the parent, disposal and
 * the mapping of coordinates, plus the page selection of a Controller. Children are shared
 * pointers, so a test can hold one and look at it after it has left its parent or the parent is
 * gone. Refused calls return null or leave the state alone, and the tests read the log for the
 * reason.
 */
#include "platform/ui/Controller.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class GComponentTest : public UITest {
protected:
    static GObjectPtr Named(const char* name, int order = 0) {
        auto o = std::make_shared<GObject>();
        o->SetName(name);
        o->SetSortingOrder(order);
        return o;
    }
    // Joins the children's names from bottom to top, so an order can be compared as a short string
    // such as "abNMH".
    static std::string Order(const GComponent& c) {
        std::string s;
        for (const auto& child : c.children()) s += child->name();
        return s;
    }
};

TEST_F(GComponentTest, AddInsertRemoveAndFindByName) {
    auto c = std::make_shared<GComponent>();
    c->AddChild(Named("a"));
    c->AddChild(Named("c"));
    c->AddChildAt(Named("b"), 1);
    EXPECT_EQ(Order(*c), "abc");
    EXPECT_EQ(c->GetChild("b")->parent(), c.get());
    EXPECT_EQ(c->GetChildIndex(c->GetChild("c").get()), 2);
    // Removing only detaches the child. It is handed back alive and could be added elsewhere.
    auto b = c->RemoveChildAt(1);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(b->isDisposed());
    EXPECT_EQ(Order(*c), "ac");
    c->SetChildIndex(c->GetChild("c").get(), 0);
    EXPECT_EQ(Order(*c), "ca");
    // Only 0 to 2 would be valid with two children. The call adds nothing and returns null.
    EXPECT_EQ(c->AddChildAt(Named("x"), 9), nullptr);
    EXPECT_TRUE(Logged("[GComponent]AddChildAt: index 9 out of range"));
    c->RemoveChildren(true);
    EXPECT_EQ(c->numChildren(), 0);
}

TEST_F(GComponentTest, AChildMovesToItsNewParentAndCannotHoldItsAncestor) {
    auto a = std::make_shared<GComponent>();
    auto b = std::make_shared<GComponent>();
    a->AddChild(b);
    auto leaf = Named("leaf");
    a->AddChild(leaf);
    // Adding to a new parent takes the leaf out of the old one first, so a is left with b alone.
    b->AddChild(leaf);
    EXPECT_EQ(a->numChildren(), 1);
    EXPECT_EQ(leaf->parent(), b.get());
    // b is already inside a, so this would close a loop in the tree. It is refused, as is adding a
    // component to itself.
    EXPECT_EQ(b->AddChild(a), nullptr);
    EXPECT_EQ(a->AddChild(a), nullptr);
    EXPECT_TRUE(Logged("cannot be put inside itself"));
    EXPECT_EQ(a->AddChild(nullptr), nullptr);
}

TEST_F(GComponentTest, SortingOrderKeepsHigherOrdersOnTop) {
    auto c = std::make_shared<GComponent>();
    c->AddChild(Named("H", 600));
    c->AddChild(Named("N", 200));
    c->AddChild(Named("a"));
    c->AddChildAt(Named("b"), 3);  // a plain child cannot go above the sorted ones
    c->AddChild(Named("M", 200));
    // Children without an order stay below the sorted ones, so the index 3 asked for b becomes 1.
    // Among equal orders the later one goes on top, which puts M above N.
    EXPECT_EQ(Order(*c), "abNMH");
    // Raising the order of a child moves it at once, here past H with its 600.
    c->GetChild("a")->SetSortingOrder(900);
    EXPECT_EQ(Order(*c), "bNMHa");
    // An index cannot take a child out of its own order: M gets as low as its order of 200 allows,
    // just below N but still above the plain b.
    c->SetChildIndex(c->GetChild("M").get(), 0);
    EXPECT_EQ(Order(*c), "bMNHa");
}

TEST_F(GComponentTest, DisposeLeavesTheParentAndDisposesTheSubtree) {
    auto root = std::make_shared<GComponent>();
    auto box = std::make_shared<GComponent>();
    auto leaf = Named("leaf");
    root->AddChild(box);
    box->AddChild(leaf);
    int clicks = 0;
    leaf->onClick.AddFunction([&](EventContext&) { ++clicks; });
    auto transition = std::make_shared<Transition>("t", 1.0f);
    box->AddTransition(transition);
    bool done = false;
    transition->Play([&] { done = true; });
    box->Dispose();
    EXPECT_TRUE(box->isDisposed());
    EXPECT_TRUE(leaf->isDisposed());
    EXPECT_EQ(root->numChildren(), 0);
    // Disposing also drops the listeners, throughout the subtree.
    EXPECT_TRUE(leaf->onClick.IsEmpty());
    EXPECT_FALSE(transition->playing());
    EXPECT_FALSE(done);  // disposing drops a running play without completing it
    // A disposed component cannot be added again.
    EXPECT_EQ(root->AddChild(box), nullptr);
    box->Dispose();  // twice is harmless
}

TEST_F(GComponentTest, ChildrenOutliveADestroyedParentSafely) {
    auto leaf = Named("leaf");
    {
        auto c = std::make_shared<GComponent>();
        c->AddChild(leaf);
    }
    // The component died with its last pointer at the end of the block, while the test still holds
    // the leaf. Its parent link has to be cleared by then, or the next call would follow a
    // dangling pointer.
    EXPECT_EQ(leaf->parent(), nullptr);
    leaf->RemoveFromParent();
}

TEST_F(GComponentTest, CoordinatesThroughTheTree) {
    auto outer = std::make_shared<GComponent>();
    outer->SetXY(100, 50);
    outer->SetSize(200, 200);
    outer->SetScale(2, 2);
    auto inner = Named("inner");
    inner->SetXY(10, 10);
    inner->SetSize(20, 20);
    outer->AddChild(inner);
    auto parentOfAll = std::make_shared<GComponent>();
    parentOfAll->AddChild(outer);
    // The outer scale applies to the inner position before the outer position is added: 100 + 10 *
    // 2 = 120 and 50 + 10 * 2 = 70.
    EXPECT_EQ(inner->LocalToRoot({0, 0}), (Vector2{120, 70}));
    EXPECT_EQ(inner->RootToLocal({120, 70}), (Vector2{0, 0}));
    // With true the pivot is also the anchor, so the position names the middle of the 20 by 20
    // object instead of its corner. The local point (10, 10) is that middle.
    inner->SetPivot(0.5f, 0.5f, true);
    EXPECT_EQ(inner->LocalToParent({10, 10}), (Vector2{10, 10}));  // the anchor sits at the position
}

TEST_F(GComponentTest, ControllerSelectionAndChangedEvent) {
    Controller c("c1", {"up", "down", "over"});
    EXPECT_EQ(c.selectedIndex(), 0);
    EXPECT_EQ(c.selectedPage(), "up");
    std::vector<int> seen;
    // The listener reads the index from the controller, which shows that the selection has already
    // changed when the event fires.
    c.onChanged.AddFunction([&](Controller& changed) { seen.push_back(changed.selectedIndex()); });
    c.SetSelectedPage("over");
    c.SetSelectedIndex(2);  // same page: no event
    c.SetSelectedIndex(1);
    EXPECT_EQ(seen, (std::vector<int>{2, 1}));
    EXPECT_EQ(c.previousIndex(), 2);
    // Neither a page past the end nor an unknown name changes the selection, which stays at 1;
    // each leaves a line in the log.
    c.SetSelectedIndex(3);
    c.SetSelectedPage("gone");
    EXPECT_EQ(c.selectedIndex(), 1);
    EXPECT_TRUE(Logged("[Controller]'c1': page index 3 out of range (3 pages)"));
    EXPECT_TRUE(Logged("[Controller]'c1': no page 'gone'"));
    Controller empty("e", {});
    // Without pages there is nothing to select, so the index is -1 and the page name is empty.
    EXPECT_EQ(empty.selectedIndex(), -1);
    EXPECT_EQ(empty.selectedPage(), "");
}

}  // namespace
}  // namespace tovrane::ui::test
