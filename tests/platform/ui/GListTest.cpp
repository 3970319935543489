/*
 * Checks a list against the test package, first as a plain list whose items come from and go back
 * to a pool, then as a virtual list that keeps just enough children to fill the view. The
 * fixture's renderer writes each index it is given into a log and into the item's title, so a test
 * can tell which data index a child stands for. In virtual mode child index and item index differ,
 * and the tests convert between them after each scroll.
 */
#include <vector>

#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

// The test list is 300 x 400 with a gap of 10; its default item is a 300 x 100 radio button.
class GListTest : public UITest {
protected:
    // The base set-up runs first because CreateMain needs what it prepares. The renderer must be
    // in place before SetNumItems, or items would appear untitled and unlogged.
    void SetUp() override {
        UITest::SetUp();
        main_ = CreateMain();
        list_ = main_->GetChildAt<GList>(6);
        list_->itemRenderer = [this](int index, GObject& item) {
            rendered_.push_back(index);
            item.As<GButton>()->SetTitle("item " + std::to_string(index));
        };
    }
    static std::string Title(const GObjectPtr& item) { return item->As<GButton>()->title(); }

    std::shared_ptr<GComponent> main_;
    std::shared_ptr<GList> list_;
    std::vector<int> rendered_;
};

TEST_F(GListTest, NumItemsMakesAndRendersItemsFromThePool) {
    list_->SetNumItems(3);
    ASSERT_EQ(list_->numChildren(), 3);
    EXPECT_EQ(rendered_, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Title(list_->GetChildAt(2)), "item 2");
    // One item height plus one gap: 100 + 10.
    EXPECT_EQ(list_->GetChildAt(1)->y(), 110.0f);
    GObject* second = list_->GetChildAt(1).get();
    list_->SetNumItems(1);
    // Going from three items to one returns two to the pool, and growing back to three empties it
    // again.
    EXPECT_EQ(list_->pool().Count(), 2u);
    list_->SetNumItems(3);
    EXPECT_EQ(list_->pool().Count(), 0u);
    // Either position is accepted, so the order in which the pool hands items out is not fixed by
    // this test.
    EXPECT_TRUE(list_->GetChildAt(1).get() == second || list_->GetChildAt(2).get() == second);
    EXPECT_TRUE(list_->AddItemFromPool());
    // An item added by hand counts as well: 3 + 1.
    EXPECT_EQ(list_->numItems(), 4);
    EXPECT_EQ(list_->AddItemFromPool("ui://uitest01nothing"), nullptr);
    EXPECT_TRUE(Logged("[GList]'list_items' cannot make an item of 'ui://uitest01nothing'"));
}

TEST_F(GListTest, VirtualListKeepsOnlyTheItemsInView) {
    list_->SetVirtual();
    ASSERT_TRUE(list_->isVirtual());
    list_->SetNumItems(1000);
    EXPECT_EQ(list_->numItems(), 1000);
    EXPECT_EQ(list_->numChildren(), 5);  // ceil(400 / 110) + 1
    EXPECT_EQ(Title(list_->GetChildAt(0)), "item 0");
    rendered_.clear();
    list_->ScrollToView(500);
    EXPECT_FLOAT_EQ(list_->scrollPosition(), 500 * 110.0f);
    EXPECT_EQ(list_->ChildIndexToItemIndex(0), 500);
    // With item 500 as child 0, item 502 is child 502 - 500 = 2, while item 3 has no child and
    // gives -1.
    EXPECT_EQ(list_->ItemIndexToChildIndex(502), 2);
    EXPECT_EQ(list_->ItemIndexToChildIndex(3), -1);
    EXPECT_EQ(Title(list_->GetChildAt(0)), "item 500");
    EXPECT_EQ(list_->GetChildAt(0)->y(), 0.0f);
    // The log was cleared before the scroll, so a first entry of 500 shows that the items passed
    // over were not rendered on the way.
    EXPECT_EQ(rendered_.front(), 500);
    list_->ScrollToView(999);  // the end of the content stops the scroll
    EXPECT_FLOAT_EQ(list_->scrollPosition(), 1000 * 110.0f - 10.0f - 400.0f);
    EXPECT_EQ(Title(list_->GetChildAt(list_->numChildren() - 1)), "item 999");
    list_->ScrollToView(1000);
    EXPECT_TRUE(Logged("[GList]'list_items': ScrollToView index 1000 out of range (1000 items)"));
    // Two items need 2 * 110 - 10 = 210, less than the 400 in view, so the old scroll position
    // cannot stand and falls back to 0.
    list_->SetNumItems(2);
    EXPECT_EQ(list_->numChildren(), 2);
    EXPECT_FLOAT_EQ(list_->scrollPosition(), 0.0f);
}

TEST_F(GListTest, ClickingAnItemSelectsItAndTellsTheList) {
    GRoot::Instance()->AddChild(main_);
    list_->SetVirtual();
    list_->SetNumItems(50);
    list_->ScrollToView(10);
    std::vector<int> clicked;
    list_->onClickItem.AddFunction([&](EventContext& context) {
        EXPECT_EQ(context.sender, list_.get());
        clicked.push_back(list_->ChildIndexToItemIndex(list_->GetChildIndex(context.item)));
    });
    // The list is at (0, 100); its second item in view starts 110 below its top.
    GRoot::Instance()->TouchBegin({50, 100 + 110 + 20});
    GRoot::Instance()->TouchEnd({50, 100 + 110 + 20});
    // The touch is 130 below the list's top, 20 into the second child; with item 10 at the top
    // that child is item 11.
    EXPECT_EQ(clicked, (std::vector<int>{11}));
    EXPECT_EQ(list_->selectedIndex(), 11);
    EXPECT_TRUE(list_->GetChildAt<GButton>(1)->selected());
    EXPECT_FALSE(list_->GetChildAt<GButton>(0)->selected());
    list_->ScrollToView(0);  // the selection follows the item, not the child
    EXPECT_FALSE(list_->GetChildAt<GButton>(1)->selected());
    // Item 11 is now the first child, and the selected look comes back with it.
    list_->ScrollToView(11);
    EXPECT_TRUE(list_->GetChildAt<GButton>(0)->selected());
}

TEST_F(GListTest, VirtualNeedsADefaultItem) {
    GList bare;
    bare.SetVirtual();
    EXPECT_FALSE(bare.isVirtual());
    EXPECT_TRUE(Logged("cannot be virtual without a default item"));
}

TEST_F(GListTest, DisposingTheListDisposesItsItemsAndPool) {
    list_->SetNumItems(3);
    list_->SetNumItems(1);
    // The extra reference keeps the item alive, so it can still be asked after the list has let go
    // of it.
    auto kept = list_->GetChildAt(0);
    list_->Dispose();
    EXPECT_TRUE(kept->isDisposed());
    EXPECT_EQ(list_->pool().Count(), 0u);
}

}  // namespace
}  // namespace tovrane::ui::test
