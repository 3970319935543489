#include "platform/ui/Relations.h"
#include "platform/ui/Window.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class RelationsTest : public UITest {};

TEST_F(RelationsTest, ChildrenKeepTheirSidesWhenTheParentOrASiblingChanges) {
    auto com = CreateFeature("com_rel");
    ASSERT_TRUE(com);
    auto bg = com->GetChild("bg");
    auto close = com->GetChild("btn_close");
    auto mid = com->GetChild("mid");
    auto label = com->GetChild("label");
    com->SetSize(600, 500);
    EXPECT_EQ(bg->size(), (Vector2{600, 500}));
    EXPECT_EQ(close->xy(), (Vector2{550, 10}));   // the right margin of 10 holds; the top does not move
    EXPECT_EQ(close->size(), (Vector2{40, 40}));
    EXPECT_EQ(mid->xy(), (Vector2{250, 200}));    // still centred
    EXPECT_EQ(label->xy(), (Vector2{250, 310}));  // follows mid, its sibling
    com->SetSize(400, 300);
    EXPECT_EQ(close->xy(), (Vector2{350, 10}));
    EXPECT_EQ(label->xy(), (Vector2{150, 210}));
    // A removed relation no longer pulls.
    label->RemoveRelation(mid.get(), RelationType::Left);
    mid->SetXY(0, 100);
    EXPECT_EQ(label->xy(), (Vector2{150, 210}));
}

TEST_F(RelationsTest, AWindowSizedToTheRootFollowsTheScreenWithItsPivotKept) {
    auto root = GRoot::Instance();
    root->SetScreenSize(1440, 2560);
    root->SetContentScaleFactor(720, 1280);
    EXPECT_FLOAT_EQ(root->contentScaleFactor(), 2.0f);
    auto window = std::make_shared<Window>();
    window->SetPivot(0.5f, 0.5f, true);
    window->SetXY(360, 640);
    window->MakeFullScreen();
    EXPECT_EQ(window->size(), (Vector2{720, 1280}));
    EXPECT_EQ(window->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(window->LocalToRoot({0, 0}), (Vector2{0, 0}));  // the pivot stayed at the root's centre
    window->Show();
    window->AddRelation(root.get(), RelationType::Width);
    window->AddRelation(root.get(), RelationType::Height);
    window->AddRelation(root.get(), RelationType::Center);
    root->SetScreenSize(1440, 3200);  // a taller phone: the scale stays 2 and the root grows
    EXPECT_EQ(root->size(), (Vector2{720, 1600}));
    EXPECT_EQ(window->size(), (Vector2{720, 1600}));
    EXPECT_EQ(window->xy(), (Vector2{360, 640}));  // centre relation: the root's left edge never moves
}

TEST_F(RelationsTest, TiesThatLeadBackDoNotChaseEachOther) {
    auto parent = std::make_shared<GComponent>();
    auto a = std::make_shared<GObject>();
    auto b = std::make_shared<GObject>();
    parent->AddChild(a);
    parent->AddChild(b);
    a->AddRelation(b.get(), RelationType::Left);
    b->AddRelation(a.get(), RelationType::Left);
    a->SetXY(10, 0);
    EXPECT_EQ(b->x(), 10.0f);
    EXPECT_EQ(a->x(), 10.0f);
    a->AddRelation(a.get(), RelationType::Width);
    EXPECT_TRUE(Logged("[Relations]"));
    // A target that goes takes its ties with it.
    parent->RemoveChild(b.get());
    b.reset();
    a->SetXY(20, 0);
    EXPECT_EQ(a->x(), 20.0f);
}

}  // namespace
}  // namespace tovrane::ui::test
