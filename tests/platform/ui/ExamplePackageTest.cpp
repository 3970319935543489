// The example package shipped under assets/UI stays loadable and keeps the indices its guide shows.
#include "platform/engine/Resources.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class ExamplePackageTest : public UITest {};

TEST_F(ExamplePackageTest, LoadsFromTheAssetsFolder) {
    // The path climbs from the test assets to the shipped ones. lexically_normal folds the dots as
    // text, without looking at the disk.
    engine::Resources::SetRoot(
        (std::filesystem::path(TestAssetsRoot()) / "../../../assets").lexically_normal().string());
    auto package = UIPackage::AddPackage("Example");
    ASSERT_TRUE(package);
    EXPECT_EQ(UIPackage::GetItemURL("Example", "com_example"), "ui://ex4mp1e0w0");
    // The numbers used from here on are positions in the component's child list, so reordering the
    // children in the package breaks these checks and the guide together.
    auto content = UIPackage::CreateObject("Example", "com_example")->As<GComponent>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetChildAt<GButton>(2)->title(), "Close");
    EXPECT_TRUE(content->GetChildAt<GList>(3));
    EXPECT_TRUE(content->GetChildAt<GProgressBar>(4));
    EXPECT_EQ(content->GetControllerAt(0)->GetPageName(1), "list");
    // One of each part: gears, a keyframed transition, relations, scrolling, templates, rich text, fonts.
    EXPECT_FALSE(content->GetChildAt(3)->visible());
    // Child 3 is visible only on this page: hidden before the switch, shown after it.
    content->GetControllerAt(0)->SetSelectedPage("list");
    EXPECT_TRUE(content->GetChildAt(3)->visible());
    EXPECT_EQ(content->GetTransition("show")->itemCount(), 4u);
    EXPECT_TRUE(content->GetChildAt<GList>(3)->isVirtual());
    EXPECT_TRUE(content->GetChildAt<GList>(11)->isLooping());
    EXPECT_EQ(content->GetChildAt<GRichTextField>(7)->displayText(), "Collect coins for rewards");
    EXPECT_EQ(content->GetChildAt<GTextField>(8)->displayText(), "0 / 100");
    EXPECT_TRUE(UIFontRegistry::Instance().GetFont("ui://ex4mp1e0f0"));
    // Resizing the component shows its relations at work: child 0 fills the new size, and child 2
    // moves to x = 920, which is 160 short of the right edge.
    content->SetSize(1080, 1920);
    EXPECT_EQ(content->GetChildAt(0)->size(), (Vector2{1080, 1920}));
    EXPECT_EQ(content->GetChildAt(2)->x(), 920.0f);
    // Comes last, after loading, the page change and the resize have all had the chance to report
    // an error.
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace tovrane::ui::test
