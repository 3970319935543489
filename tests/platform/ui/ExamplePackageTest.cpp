// The example package shipped under assets/UI stays loadable and keeps the indices its guide shows.
#include "platform/engine/Resources.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GList.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class ExamplePackageTest : public UITest {};

TEST_F(ExamplePackageTest, LoadsFromTheAssetsFolder) {
    engine::Resources::SetRoot(
        (std::filesystem::path(TestAssetsRoot()) / "../../../assets").lexically_normal().string());
    auto package = UIPackage::AddPackage("Example");
    ASSERT_TRUE(package);
    EXPECT_EQ(UIPackage::GetItemURL("Example", "com_example"), "ui://ex4mp1e0w0");
    auto content = UIPackage::CreateObject("Example", "com_example")->As<GComponent>();
    ASSERT_TRUE(content);
    EXPECT_EQ(content->GetChildAt<GButton>(2)->title(), "Close");
    EXPECT_TRUE(content->GetChildAt<GList>(3));
    EXPECT_TRUE(content->GetChildAt<GProgressBar>(4));
    EXPECT_EQ(content->GetControllerAt(0)->GetPageName(1), "list");
    EXPECT_EQ(ErrorCount(), 0u);
}

}  // namespace
}  // namespace tovrane::ui::test
