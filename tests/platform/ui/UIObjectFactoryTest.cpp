#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIObjectFactory.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

// Shaped like a generated binding: fields taken by index once the children exist.
class MainBinding : public GComponent {
public:
    static constexpr const char* URL = "ui://uitest01main0";
    std::shared_ptr<GTextField> title;
    std::shared_ptr<GButton> ok;
    std::shared_ptr<GProgressBar> load;
    std::shared_ptr<Controller> c2;
    std::shared_ptr<Transition> t0;
    int constructed = 0;
    // Starts at a count that numChildren() cannot report, so a hook that never ran is not mistaken
    // for one that ran on an empty component.
    int childrenSeen = -1;

    void ConstructFromResource() override {
        ++constructed;
        childrenSeen = numChildren();
        // The indexes follow the child order of com_main: 1 is txt_title, 2 is btn_ok, 5 is
        // pb_load. A child inserted ahead of them in the descriptor shifts them all.
        title = GetChildAt<GTextField>(1);
        ok = GetChildAt<GButton>(2);
        load = GetChildAt<GProgressBar>(5);
        c2 = GetControllerAt(1);
        t0 = GetTransitionAt(0);
    }
};

class OkBinding : public GButton {
public:
    std::shared_ptr<GTextField> titleText;
    std::shared_ptr<Controller> button;
    void ConstructFromResource() override {
        titleText = GetChildAt<GTextField>(1);
        button = GetControllerAt(0);
    }
};

// A second button class, so that a cast can tell which of two registrations was used.
class OtherOkBinding : public GButton {};

// Derives from GComponent and not from GButton, which makes it unfit for a button item.
class PlainBinding : public GComponent {};

TEST(UIObjectFactoryStandalone, ConstructFromResourceIsNotCalledForObjectsMadeInCode) {
    auto binding = std::make_shared<MainBinding>();
    EXPECT_EQ(binding->constructed, 0);
}

class UIObjectFactoryTest : public UITest {};

TEST_F(UIObjectFactoryTest, ABindingReceivesChildrenControllersAndTransitionsByIndex) {
    UIObjectFactory::SetPackageItemExtension<MainBinding>(MainBinding::URL);
    auto main = CreateMain();
    auto binding = std::dynamic_pointer_cast<MainBinding>(main);
    ASSERT_TRUE(binding);
    EXPECT_EQ(binding->constructed, 1);
    EXPECT_EQ(binding->childrenSeen, 13);
    ASSERT_TRUE(binding->title && binding->ok && binding->load && binding->c2 && binding->t0);
    EXPECT_EQ(binding->title->name(), "txt_title");
    EXPECT_EQ(binding->ok->title(), "Play");
    EXPECT_EQ(binding->c2->name(), "c2");
    EXPECT_EQ(binding->t0->name(), "t0");
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UIObjectFactoryTest, NestedBindingsAreMadeAsChildrenAndTheirHookRunsFirst) {
    UIObjectFactory::SetPackageItemExtension<OkBinding>("ui://uitest01btn0");
    UIObjectFactory::SetPackageItemExtension<MainBinding>(MainBinding::URL);
    auto main = std::dynamic_pointer_cast<MainBinding>(CreateMain());
    ASSERT_TRUE(main);
    // The field is typed GButton, so this cast is what shows that the child was made through its
    // own registration.
    auto ok = std::dynamic_pointer_cast<OkBinding>(main->ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->titleText->text(), "Play");
    EXPECT_EQ(ok->button->pageCount(), 2);
}

TEST_F(UIObjectFactoryTest, TheLastRegistrationOfAURLWins) {
    UIObjectFactory::SetPackageItemExtension<OkBinding>("ui://uitest01btn0");
    UIObjectFactory::SetPackageItemExtension<OtherOkBinding>("ui://uitest01btn0");
    // Still 1, because the second call replaces the entry for the same URL instead of adding one.
    EXPECT_EQ(UIObjectFactory::Count(), 1u);
    UIPackage::AddPackage("UITest");
    auto button = UIPackage::CreateObject("UITest", "btn_ok");
    EXPECT_TRUE(std::dynamic_pointer_cast<OtherOkBinding>(button));
}

TEST_F(UIObjectFactoryTest, ABindingOfTheWrongKindIsReportedAndThePlainKindMade) {
    UIObjectFactory::SetPackageItemExtension<PlainBinding>("ui://uitest01btn0");
    UIPackage::AddPackage("UITest");
    auto button = UIPackage::CreateObject("UITest", "btn_ok");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->As<GButton>());
    EXPECT_FALSE(std::dynamic_pointer_cast<PlainBinding>(button));
    EXPECT_TRUE(Logged(
        "[UIObjectFactory]the class registered for ui://uitest01btn0 (UITest/btn_ok) is not a 'button'"));
}

TEST_F(UIObjectFactoryTest, LookupsByIndexCheckTheKind) {
    auto main = CreateMain();
    EXPECT_FALSE(main->GetChildAt(1)->As<GButton>());
    EXPECT_EQ(ErrorCount(), 0u);  // As only asks
    // The typed lookup makes the same check as As but also logs the mismatch, which is why
    // ErrorCount is read before this call.
    EXPECT_EQ(main->GetChildAt<GButton>(1), nullptr);
    EXPECT_TRUE(
        Logged("[GComponent]child 1 of GComponent 'com_main' is a GTextField 'txt_title', not a GButton"));
    EXPECT_EQ(main->GetChildAt<GButton>(99), nullptr);
    EXPECT_TRUE(Logged("GetChildAt: index 99 out of range"));
    // com_main has two controllers, so 5 is past the end, and -1 is below the start. Both give
    // null rather than an exception.
    EXPECT_EQ(main->GetControllerAt(5), nullptr);
    EXPECT_EQ(main->GetTransitionAt(-1), nullptr);
    EXPECT_TRUE(main->GetChildAt<GTextField>(8));  // rich text is a text field
}

}  // namespace
}  // namespace tovrane::ui::test
