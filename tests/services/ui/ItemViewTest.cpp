/*
 * Checks how item views are built around a component and torn down again. A small binding stands
 * for the cell, and the view classes write the hooks they receive into one shared call list, which
 * the tests compare with the expected order. ItemViews::Create constructs a view and has its first
 * hooks run before it returns; SetData stores a value and leads to Refresh. The control dispatcher
 * is shared too, so a view that has added its listener must remove it or be disposed before its
 * test ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "platform/engine/Log.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UIObjectFactory.h"
#include "platform/ui/UIPackage.h"
#include "services/ui/BaseItemView.h"
#include "services/ui/BaseListItem.h"
#include "services/ui/UIItemData.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// The generated binding of UIServices/com_cell.
class CellBinding : public ui::GComponent {
public:
    // SetUp registers the class under this URL, so the package makes com_cell as a CellBinding,
    // the type the views look for.
    static constexpr const char* URL = "ui://uisvc001c0";
    std::shared_ptr<ui::GTextField> txtName;
    std::shared_ptr<ui::GButton> btnGo;
    void ConstructFromResource() override {
        // Children are taken by position and not by name: swapping the two in the document breaks
        // both fields even if their names stay.
        txtName = GetChildAt<ui::GTextField>(0);
        btnGo = GetChildAt<ui::GButton>(1);
    }
};

// The list is built on the first call and outlives a test, which is why SetUp and some tests clear
// it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class CellView : public BaseItemView<CellBinding> {
public:
    explicit CellView(const ui::GObjectPtr& component) : BaseItemView(component) {}
    // The view is null when the component was of another type, so that case is recorded as
    // "InitView:none". With com_cell the entry is "InitView:txt_name", which also shows that the
    // children are bound before this hook runs.
    void InitView() override { Calls().push_back(view ? "InitView:" + view->txtName->name() : "InitView:none"); }
    void AddListeners() override {
        Calls().push_back("AddListeners");
        ctrlDispatcher->AddListener(CtrlMsgId{7}, CtrlDispatcher::Listener::Bind<&CellView::OnCtrl>(this));
    }
    // Builds the same id, method and object as AddListeners, so that the removal matches. It
    // records nothing, so no expected list has an entry for it.
    void RemoveListeners() override {
        ctrlDispatcher->RemoveListener(CtrlMsgId{7}, CtrlDispatcher::Listener::Bind<&CellView::OnCtrl>(this));
    }
    void Refresh() override { Calls().push_back("Refresh"); }
    void OnCtrl(const std::any&) { Calls().push_back("OnCtrl"); }
};

struct Card {
    std::string title;
};

class CardItem : public BaseListItem<CellBinding, Card> {
public:
    CardItem() = default;
    CardItem(BaseUI* parent, const ui::GComponentPtr& component) : BaseListItem(parent, component) {}
    void Init() override {
        BaseListItem::Init();
        Calls().push_back("Init");
    }
    void Dispose() override {
        // The base goes first because it calls RemoveListeners; the list therefore reads
        // "RemoveListeners", then "Dispose".
        BaseListItem::Dispose();
        Calls().push_back("Dispose");
    }
    void AddListeners() override {
        Calls().push_back("AddListeners");
        ctrl().AddListener(CtrlMsgId{7}, CtrlDispatcher::Listener::Bind<&CardItem::OnCtrl>(this));
    }
    void RemoveListeners() override {
        Calls().push_back("RemoveListeners");
        // A test sets leaveListener to keep the listener registered on purpose and see what
        // Dispose does about it.
        if (!leaveListener) ctrl().RemoveListener(CtrlMsgId{7}, CtrlDispatcher::Listener::Bind<&CardItem::OnCtrl>(this));
    }
    // Data is a pointer here and may be null, which gives "Refresh:none" instead of a title.
    void Refresh() override { Calls().push_back(data ? "Refresh:" + data->title : "Refresh:none"); }
    void OnCtrl(const std::any&) { Calls().push_back("OnCtrl"); }
    static CtrlDispatcher& ctrl() { return CtrlDispatcher::Instance(); }
    bool leaveListener = false;
};

// Takes its data as a std::any, where CardItem has a shared pointer to a Card.
class PanelItem : public UIItemData<CellBinding> {
public:
    explicit PanelItem(const ui::GComponentPtr& component) : UIItemData(component) {}
    void Refresh() override { Calls().push_back("Refresh"); }
};

class ItemViewTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(UseSharedAssets());
        Calls().clear();
        ui::UIObjectFactory::SetPackageItemExtension<CellBinding>(CellBinding::URL);
        ASSERT_TRUE(ui::UIPackage::AddPackage("UIServices"));
    }
    void TearDown() override {
        ui::UIPackage::RemoveAllPackages();
        EngineFixture::TearDown();
    }
    static ui::GComponentPtr Make(const char* name) {
        return ui::UIPackage::CreateObject("UIServices", name)->As<ui::GComponent>();
    }
};

TEST_F(ItemViewTest, BaseItemViewRunsInitViewThenInitEventsOnce) {
    auto view = ItemViews::Create<CellView>(Make("com_cell"));
    ASSERT_TRUE(view && view->view);
    // Both hooks have run by the time Create returns, in this order and once each.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InitView:txt_name", "AddListeners"}));
    EXPECT_EQ(view->uiCtrlDispatcher, &UICtrlDispatcher::Instance());

    view->SetData(std::string("x"));
    // Id 7 is the one AddListeners used, so "OnCtrl" at the end of the list proves the listener is
    // in place.
    CtrlDispatcher::Instance().Dispatch(CtrlMsgId{7});
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InitView:txt_name", "AddListeners", "Refresh", "OnCtrl"}));
    // any_cast needs the exact type, so the text is passed as a std::string; a std::any made from
    // a bare "x" would hold a const char*.
    EXPECT_EQ(std::any_cast<std::string>(view->data), "x");
    view->RemoveListeners();
}

TEST_F(ItemViewTest, AComponentOfAnotherBindingLeavesTheViewEmpty) {
    engine::LogSink::Instance().Clear();
    // No binding is registered for com_card, so it comes as a plain GComponent. CellView is still
    // made and gets both hooks, with a null view.
    auto view = ItemViews::Create<CellView>(Make("com_card"));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->view, nullptr);
    EXPECT_TRUE(LogContains("[BaseItemView]Component com_card (GComponent) is not a CellBinding"));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"InitView:none", "AddListeners"}));
    view->RemoveListeners();

    // A cell view is not made at all.
    EXPECT_EQ(ItemViews::Create<CardItem>(nullptr, Make("com_card")), nullptr);
    EXPECT_TRUE(LogContains("[UIItemData]Component com_card (GComponent) is not a CellBinding"));
}

TEST_F(ItemViewTest, ListItemsInitAndDisposeAroundTheirListeners) {
    auto item = ItemViews::Create<CardItem>(nullptr, Make("com_cell"));
    ASSERT_TRUE(item && item->view);
    EXPECT_EQ(item->index, -1);
    EXPECT_EQ(item->gComponent, item->view);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AddListeners", "Init"}));

    // Each SetData refreshes, a null one included: the first call adds "Refresh:gift" and the
    // second "Refresh:none".
    item->SetData(std::make_shared<Card>(Card{"gift"}));
    item->SetData(nullptr);
    EXPECT_EQ(item->data, nullptr);
    item->Dispose();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AddListeners", "Init", "Refresh:gift", "Refresh:none",
                                                 "RemoveListeners", "Dispose"}));
    EXPECT_FALSE(engine::ListenerHolders::AnyHolds(item.get()));

    // Without a component: only the index and Init.
    Calls().clear();
    // Having no component is not the same as having a wrong one: this cell is made and gets its
    // hooks, while com_card above gave null.
    auto bare = ItemViews::Create<CardItem>();
    EXPECT_EQ(bare->index, -1);
    EXPECT_EQ(bare->view, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"AddListeners", "Init"}));

    // A listener the cell forgot goes with it, reported.
    bare->leaveListener = true;
    engine::LogSink::Instance().Clear();
    // RemoveListeners skips the removal this time, yet no listener may be left for the cell after
    // Dispose.
    bare->Dispose();
    EXPECT_FALSE(engine::ListenerHolders::AnyHolds(bare.get()));
    // Only the report depends on this constant; the removal itself is checked either way.
    if (engine::ListenerHolders::kReportLeftovers) {
        EXPECT_TRUE(LogContains("still holds a listener of disposed CardItem"));
    }

    auto panel = ItemViews::Create<PanelItem>(Make("com_cell"));
    // An empty std::any is still a value that was set, so Refresh runs for it.
    panel->SetData(std::any{});
    EXPECT_FALSE(panel->data.has_value());
    EXPECT_EQ(Calls().back(), "Refresh");
    panel->Dispose();
}

}  // namespace
}  // namespace tovrane
