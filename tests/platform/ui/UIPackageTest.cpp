/*
 * Loads package descriptors and checks both the lookups they feed, by name, id and URL, and the
 * object trees built from them. The usual path is that AddPackage reads a JSON descriptor,
 * CreateObject or CreateObjectFromURL finds an item in it, and the tree is compared with the
 * descriptor's values. Loaded packages are static state shared by the whole process, so a test
 * adds the ones it needs and the fixture drops them again. Failures are expected as a null, empty
 * or false result, mostly with a log line, and not as exceptions.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/Resources.h"
#include "platform/ui/Controller.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GGroup.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GProgressBar.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UIPackage.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class UIPackageTest : public UITest {};

TEST_F(UIPackageTest, LoadsADescriptorWithItsIdsAndURLs) {
    auto package = UIPackage::AddPackage("UITest");
    ASSERT_TRUE(package);
    EXPECT_EQ(package->id(), "uitest01");
    EXPECT_EQ(package->name(), "UITest");
    EXPECT_EQ(package->path(), "UI/UITest.json");
    EXPECT_EQ(package->items().size(), 8u);
    EXPECT_EQ(UIPackage::GetByName("UITest"), package);
    EXPECT_EQ(UIPackage::GetById("uitest01"), package);
    EXPECT_EQ(UIPackage::GetItemURL("UITest", "com_main"), "ui://uitest01main0");
    EXPECT_EQ(UIPackage::GetItemURL("UITest", "nothing"), "");
    EXPECT_EQ(UIPackage::NormalizeURL("ui://UITest/btn_ok"), "ui://uitest01btn0");
    EXPECT_EQ(UIPackage::NormalizeURL("ui://uitest01btn0"), "ui://uitest01btn0");
    EXPECT_EQ(UIPackage::NormalizeURL("https://example.org/a.png"), "https://example.org/a.png");
    auto star = UIPackage::GetItemByURL("ui://uitest01img0");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->type, PackageItemType::Image);
    EXPECT_EQ(star->file, "Atlas/UITest/icon_star");
    ASSERT_EQ(package->dependencies().size(), 1u);
    EXPECT_EQ(package->dependencies()[0].at("name"), "UIOther");
    // Also covers the lookup of 'nothing' above: an unknown item name gives an empty URL without
    // an error line.
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UIPackageTest, PathFormsNameTheSameFileAndALoadedNameIsNotReadAgain) {
    auto byName = UIPackage::AddPackage("UITest");
    EXPECT_EQ(UIPackage::AddPackage("UI/UITest"), byName);
    EXPECT_EQ(UIPackage::AddPackage("UI/UITest.json"), byName);
    // A count of one also means that UIOther, which UITest lists as a dependency, was not loaded
    // along with it. A test that needs it has to add it.
    EXPECT_EQ(UIPackage::GetPackages().size(), 1u);
}

TEST_F(UIPackageTest, CreateObjectBuildsTheTreeInDescriptorOrder) {
    auto main = CreateMain();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->name(), "com_main");
    EXPECT_EQ(main->resourceURL(), "ui://uitest01main0");
    EXPECT_EQ(main->size(), (Vector2{720, 1280}));
    ASSERT_EQ(main->numChildren(), 13);
    // Other tests fetch these children by index, so a change to their order in the descriptor
    // breaks those tests as well as this one.
    const char* names[] = {"bg",          "txt_title",  "btn_ok",   "img_star", "ldr_icon",
                           "pb_load",     "list_items", "in_name",  "rt_info",  "grp_a",
                           "txt_grouped", "btn_check",  "com_inner"};
    for (int i = 0; i < 13; ++i) EXPECT_EQ(main->GetChildAt(i)->name(), names[i]) << i;

    auto title = main->GetChildAt<GTextField>(1);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Hello");
    EXPECT_EQ(title->xy(), (Vector2{10, 10}));
    EXPECT_EQ(title->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(title->font(), "Impact");
    EXPECT_EQ(title->fontSize(), 30);

    auto button = main->GetChildAt<GButton>(2);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->resourceURL(), "ui://uitest01btn0");
    EXPECT_EQ(button->title(), "Play");
    // The button's title is shown by its child named "title", so both have to give the same text.
    EXPECT_EQ(button->GetChild<GTextField>("title")->text(), "Play");
    EXPECT_EQ(button->downEffect(), ButtonDownEffect::Scale);
    EXPECT_FLOAT_EQ(button->downEffectValue(), 0.9f);
    EXPECT_EQ(button->numChildren(), 3);
    EXPECT_EQ(button->GetControllerAt(0)->name(), "button");

    auto image = main->GetChildAt<GImage>(3);
    EXPECT_EQ(image->url(), "ui://uitest01img0");
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.5f);
    // Colour channels are fractions from 0 to 1, so an alpha of 64 out of 255 is expected as about
    // 0.251.
    EXPECT_FLOAT_EQ(image->color().a, 64.0f / 255.0f);

    auto loader = main->GetChildAt<GLoader>(4);
    EXPECT_EQ(loader->url(), "ui://uitest01img0");
    EXPECT_EQ(loader->fill(), LoaderFill::Scale);
    EXPECT_TRUE(loader->autoSize());

    auto bar = main->GetChildAt<GProgressBar>(5);
    EXPECT_DOUBLE_EQ(bar->max(), 100.0);
    EXPECT_DOUBLE_EQ(bar->value(), 40.0);  // the child's value overrides the item's 10
    EXPECT_EQ(bar->GetChildAt<GTextField>(1)->text(), "10%");

    auto list = main->GetChildAt<GList>(6);
    EXPECT_EQ(list->defaultItem(), "ui://uitest01item0");
    EXPECT_FLOAT_EQ(list->lineGap(), 10.0f);

    auto input = main->GetChildAt<GTextInput>(7);
    EXPECT_EQ(input->prompt(), "Name");
    EXPECT_EQ(input->maxLength(), 5);
    EXPECT_TRUE(input->password());
    EXPECT_TRUE(main->GetChildAt<GRichTextField>(8));
    // A grouped object stays a direct child of main: txt_grouped at index 10 refers to grp_a at
    // index 9 through group(), and both take up an index of their own.
    EXPECT_EQ(main->GetChildAt(10)->group(), main->GetChildAt<GGroup>(9));
    EXPECT_EQ(main->GetChildAt<GButton>(11)->mode(), ButtonMode::Check);

    auto inner = main->GetChildAt<GComponent>(12);
    EXPECT_EQ(inner->pivot(), (Vector2{0.5f, 0.5f}));
    EXPECT_EQ(inner->scale(), (Vector2{2, 2}));
    EXPECT_FLOAT_EQ(inner->alpha(), 0.5f);
    EXPECT_FALSE(inner->opaque());
    EXPECT_EQ(inner->GetChildAt<GTextField>(0)->text(), "inner");
    EXPECT_EQ(inner->GetTransitionAt(0)->name(), "spin");

    ASSERT_EQ(main->numControllers(), 2);
    EXPECT_EQ(main->GetControllerAt(0)->pageCount(), 3);
    EXPECT_EQ(main->GetController("c2")->GetPageName(1), "y");
    ASSERT_EQ(main->numTransitions(), 2);
    EXPECT_FLOAT_EQ(main->GetTransition("t0")->duration(), 0.5f);
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UIPackageTest, EveryCreationIsANewTree) {
    UIPackage::AddPackage("UITest");
    auto a = UIPackage::CreateObject("UITest", "com_main");
    auto b = UIPackage::CreateObjectFromURL("ui://uitest01main0");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Comparing a nested child as well shows that the whole tree is new: the btn_ok at index 2 is
    // not shared between the two.
    EXPECT_NE(a->As<GComponent>()->GetChildAt(2), b->As<GComponent>()->GetChildAt(2));
    // An image item can be created on its own, without a component around it.
    auto image = UIPackage::CreateObject("UITest", "icon_star");
    ASSERT_TRUE(image && image->As<GImage>());
    EXPECT_EQ(image->size(), (Vector2{64, 64}));
}

TEST_F(UIPackageTest, UnknownPackageOrComponentAnswersNoneWithAnErrorLine) {
    UIPackage::AddPackage("UITest");
    EXPECT_EQ(UIPackage::CreateObject("NoSuch", "com_main"), nullptr);
    EXPECT_TRUE(Logged("[UIPackage]CreateObject: no package 'NoSuch'"));
    EXPECT_EQ(UIPackage::CreateObject("UITest", "com_nothing"), nullptr);
    EXPECT_TRUE(Logged("[UIPackage]CreateObject: no item 'com_nothing' in package 'UITest'"));
    EXPECT_EQ(UIPackage::CreateObjectFromURL("ui://uitest01zzzz"), nullptr);
    EXPECT_TRUE(Logged("[UIPackage]CreateObjectFromURL: no loaded item at 'ui://uitest01zzzz'"));
    // The item exists, but a sound is not something CreateObject can build, so the call fails with
    // another message than an unknown name does.
    EXPECT_EQ(UIPackage::CreateObject("UITest", "click"), nullptr);
    EXPECT_TRUE(Logged("is a sound"));
    EXPECT_EQ(UIPackage::AddPackage("Missing"), nullptr);
    EXPECT_TRUE(Logged("[UIPackage]AddPackage: cannot read UI/Missing.json"));
}

TEST_F(UIPackageTest, PathsOutsideTheAssetsRootAreRefused) {
    // Covers a leading parent step, one in the middle, an absolute path, a drive path with a
    // backslash, an empty path and a line break inside the name.
    for (const char* bad : {"../UI/UITest", "UI/../../secret", "/etc/passwd", "C:\\x", "", "UI/a\nb"}) {
        // Emptied for each path, because the line logged for the first one would otherwise satisfy
        // Logged for all that follow.
        engine::LogSink::Instance().Clear();
        EXPECT_EQ(UIPackage::AddPackage(bad), nullptr) << bad;
        EXPECT_TRUE(Logged("[UIPackage]AddPackage: ")) << bad;
    }
}

TEST_F(UIPackageTest, RemovingAPackageLeavesMadeObjectsAlone) {
    UIPackage::AddPackage("UITest");
    auto main = UIPackage::CreateObject("UITest", "com_main");
    // Removal works by id here, while the second call below uses the name. That one returns false
    // because the package is already gone.
    EXPECT_TRUE(UIPackage::RemovePackage("uitest01"));
    EXPECT_EQ(UIPackage::GetByName("UITest"), nullptr);
    EXPECT_EQ(UIPackage::CreateObject("UITest", "com_main"), nullptr);
    EXPECT_EQ(main->resourceURL(), "ui://uitest01main0");
    EXPECT_FALSE(UIPackage::RemovePackage("UITest"));
    EXPECT_TRUE(Logged("[UIPackage]RemovePackage: no package 'UITest'"));
}

TEST_F(UIPackageTest, ChildrenFromAnotherPackage) {
    UIPackage::AddPackage("UITest");
    UIPackage::AddPackage("UIOther");
    auto ref = UIPackage::CreateObject("UIOther", "com_ref")->As<GComponent>();
    ASSERT_EQ(ref->numChildren(), 3);
    auto borrowed = ref->GetChildAt<GButton>(0);
    ASSERT_TRUE(borrowed);
    EXPECT_EQ(borrowed->title(), "OK");  // from its title child
    // A child from a package that is not loaded keeps its place as a plain object.
    auto missing = ref->GetChildAt(1);
    EXPECT_EQ(missing->name(), "com_missing");
    EXPECT_EQ(missing->TypeName(), "GObject");
    EXPECT_EQ(missing->xy(), (Vector2{5, 5}));
    EXPECT_TRUE(Logged("[UIPackage]UIOther/com_ref: child 'com_missing' names 'ui://nopkg000abc'"));
    EXPECT_EQ(ref->GetChildAt<GTextField>(2)->text(), "after");
    // A child of the wrong kind across packages is found when it is made.
    auto wrong = UIPackage::CreateObject("UIOther", "com_wrongkind")->As<GComponent>();
    EXPECT_EQ(wrong->GetChildAt<GProgressBar>(0), nullptr);
    EXPECT_TRUE(Logged("child of the wrong kind: 'pb_not' is a 'progressBar'"));
}

TEST_F(UIPackageTest, APictureWithoutASizeOfItsOwnTakesItsItemsSize) {
    UIPackage::AddPackage("UITest");
    // Both packages have to be loaded, since the picture at index 2 refers to an item outside
    // UIOther and takes its size from there.
    UIPackage::AddPackage("UIOther");
    auto pictures = UIPackage::CreateObject("UIOther", "com_pictures")->As<GComponent>();
    ASSERT_TRUE(pictures);
    EXPECT_EQ(pictures->GetChildAt<GImage>(0)->size(), (Vector2{120, 30}));
    EXPECT_EQ(pictures->GetChildAt<GImage>(0)->xy(), (Vector2{10, 20}));
    EXPECT_EQ(pictures->GetChildAt<GImage>(1)->size(), (Vector2{40, 50}));
    EXPECT_EQ(pictures->GetChildAt<GImage>(2)->size(), (Vector2{64, 64}));  // an item of another package
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(UIPackageTest, PackagesSharingAnIdAnswerByNameAndTheLaterByURL) {
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    const auto dir =
        std::filesystem::temp_directory_path() / ("tovrane_ui_same_id_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "UI");
    // The two descriptors agree in package id, item id and item name. Only the package name and
    // the text differ, so the text of a created object tells which package it came from.
    for (const char* name : {"First", "Second"}) {
        std::ofstream(dir / "UI" / (std::string(name) + ".json"))
            << R"({"id":"sameid00","name":")" << name
            << R"(","items":[{"id":"g0","type":"component","name":"com_gift","children":[{"type":"text","name":"who","text":")"
            << name << R"("}]}]})";
    }
    // Moves the assets root to the temporary folder. SetUp points it back at the test assets
    // before the next test.
    engine::Resources::SetRoot(dir.string());
    ASSERT_TRUE(UIPackage::AddPackage("First"));
    ASSERT_TRUE(UIPackage::AddPackage("Second"));
    auto text = [](const GObjectPtr& o) { return o->As<GComponent>()->GetChildAt<GTextField>(0)->text(); };
    EXPECT_EQ(text(UIPackage::CreateObject("First", "com_gift")), "First");
    // This URL fits both packages, as it holds only the shared package id and the item id g0. A
    // lookup by package name, as in the line above, has no such overlap.
    EXPECT_EQ(text(UIPackage::CreateObjectFromURL("ui://sameid00g0")), "Second");
    UIPackage::RemovePackage("Second");
    // Removing the later package makes the URL answer from the earlier one again, so First must
    // stay reachable by id after Second has taken that id over.
    EXPECT_EQ(text(UIPackage::CreateObjectFromURL("ui://sameid00g0")), "First");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tovrane::ui::test
