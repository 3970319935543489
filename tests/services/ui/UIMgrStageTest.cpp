// The stage half of the window manager: roots, layers, common packages, fonts, the UI language and
// moving objects between layers.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/launch/AppSetting.h"
#include "framework/launch/FrameRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Stage.h"
#include "platform/ui/UIConfig.h"
#include "platform/ui/UIStrings.h"
#include "platform/ui/Window.h"
#include "services/asset/AssetStore.h"
#include "services/asset/ResourcesLoader.h"
#include "tests/services/ui/UITestSupport.h"
#include "tests/support/DeviceLanguage.h"
#include "tests/support/TestPaths.h"

namespace tovrane {
namespace {

using test::Strings;

// The manager made but not initialised, so each test arranges what Init reads first.
class UIStageTest : public test::EngineFixture {
protected:
    // UseLanguageTable is static, so its value is saved before a test body can change it and
    // TearDown puts it back. The manager is left uninitialised: a test first registers packages,
    // fonts or files, then calls Start().
    void SetUp() override {
        EngineFixture::SetUp();
        savedUseTable_ = AppSetting::UseLanguageTable;
    }
    // The base teardown runs first, while the packages are still loaded. Packages, assets root,
    // strings and fonts live in process-wide registries, so whatever is left in them would be
    // visible to the next test.
    void TearDown() override {
        AppSetting::UseLanguageTable = savedUseTable_;
        EngineFixture::TearDown();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetAssetsRoot("assets");
        ui::UIStrings::Instance().Clear();
        ui::UIFontRegistry::Instance().Clear();
    }

    UIMgr& mgr() { return *UIMgr::Instance(); }
    // Init comes before StartUp, as in UIMgrFixture. Anything Init has to read must be written or
    // registered before this call.
    void Start() {
        mgr().Init();
        mgr().StartUp();
    }
    // The second argument is the part before the first underscore: "zh_CN" also passes "zh".
    // Without an underscore find gives npos and substr keeps the whole code.
    static void DeviceLanguage(std::string code) {
        test::SetDeviceLanguage(code, code.substr(0, code.find('_')));
    }
    // The list is written as raw text, so a case can pass an empty or malformed one. Each language
    // file holds a single string, so a loaded language shows up as a count of 1. The default "en"
    // gets no file.
    void WriteLanguages(const std::string& list) {
        WriteAsset("Data/MultiLanguage/#MultiLanguageInfo.txt", list);
        WriteAsset("Data/MultiLanguage/zh_CN.txt", R"({"tips.title":"提示"})");
        WriteAsset("Data/MultiLanguage/fr.txt", R"({"tips.title":"Astuce"})");
    }

private:
    bool savedUseTable_ = false;
};

// The frame root has to be in place before Start(), because the UI root and the cache root are
// expected as its children.
TEST_F(UIStageTest, InitBuildsTheRootsTheStageAndElevenSortedLayers) {
    auto* frame = engine::GameObject::Create(std::string(FrameRoot::FrameRootName));
    FrameRoot::frameRoot = frame;
    Start();

    EXPECT_TRUE(LogContains("[UIMgr]InitUIMgr"));
    EXPECT_TRUE(LogContains("[UIMgr]StandardResolution: (720, 1280)"));
    engine::GameObject* ui = FrameRoot::uiRoot.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->name(), "[UI]");
    EXPECT_EQ(ui->parent(), frame);
    EXPECT_EQ(ui->layer(), engine::LayerMask::NameToLayer("UI"));
    const engine::Vector3 at = ui->transform().position();
    EXPECT_FLOAT_EQ(at.x, 10000.0f);
    EXPECT_FLOAT_EQ(at.y, 10000.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    EXPECT_NE(ui->GetComponent<ui::UIConfig>(), nullptr);
    ASSERT_NE(FrameRoot::uiCacheRoot.Get(), nullptr);
    EXPECT_EQ(FrameRoot::uiCacheRoot.Get()->name(), "[UICache]");
    EXPECT_EQ(FrameRoot::uiCacheRoot.Get()->parent(), frame);
    // Two different parents are in play: the cache root is the stage's holder, while the stage's
    // own object hangs under the UI root.
    EXPECT_EQ(ui::Stage::holder(), FrameRoot::uiCacheRoot.Get());
    ASSERT_NE(ui::Stage::Instance(), nullptr);
    EXPECT_EQ(ui::Stage::Instance()->gameObject()->parent(), ui);

    EXPECT_FALSE(ui::UIConfig::bringWindowToFrontOnClick);
    EXPECT_TRUE(ui::UIConfig::enhancedTextOutlineEffect);
    EXPECT_FLOAT_EQ(ui::UIConfig::modalLayerColor.a, 0.5f);
    EXPECT_FLOAT_EQ(mgr().GetUIContentScaleFactor(), 1.0f);
    // Half of the 720 x 1280 standard resolution on each axis, at content scale 1.
    EXPECT_FLOAT_EQ(mgr().uiCenter().x, 360.0f);
    EXPECT_FLOAT_EQ(mgr().uiCenter().y, 640.0f);

    Strings names;
    std::vector<int> orders;
    // The enum values 0 to 10 are the layers, and each sorting order is the value times 100:
    // System is 10, so 1000. A layer inserted in the middle shifts the names and orders after it,
    // and the bound of 11 must grow with it.
    for (int i = 0; i < 11; ++i) {
        ui::Window* layer = mgr().GetLayer(static_cast<UILayer>(i));
        ASSERT_NE(layer, nullptr);
        names.push_back(layer->name());
        orders.push_back(layer->sortingOrder());
        EXPECT_TRUE(layer->isShowing());
    }
    EXPECT_EQ(names, (Strings{"Background", "Bottom", "Normal", "Top", "FullScreen", "Popup", "Highest", "Animation",
                              "Tips", "Loading", "System"}));
    EXPECT_EQ(orders, (std::vector<int>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    // On the root the containers stand in layer order, whatever else is shown.
    auto root = ui::GRoot::Instance();
    EXPECT_LT(root->GetChildIndex(mgr().GetLayer(UILayer::Normal)), root->GetChildIndex(mgr().GetLayer(UILayer::System)));
    // None has no container, so code that takes a layer from outside must expect null here.
    EXPECT_EQ(mgr().GetLayer(UILayer::None), nullptr);
}

// A000_common is registered twice, alone and in a list, and is kept once. The order of first
// registration is preserved.
TEST_F(UIStageTest, CommonPackagesAreKeptOnceAndLoadedAtInit) {
    mgr().RegisterCommonPackage("A000_common");
    mgr().RegisterCommonPackages({"A000_common", "A001_common_newMakeup"});
    // Registering only notes the names. The root must point at the source assets before Start(),
    // because Init is what loads them.
    ui::UIPackage::SetAssetsRoot(test::SourceAssetsDir().string());
    EXPECT_EQ(mgr().commonPackageList, (Strings{"A000_common", "A001_common_newMakeup"}));
    ui::UIPackage::AddPackage("C505_tips");  // removed by Init: only the common packages stay
    Start();
    EXPECT_TRUE(ui::UIPackage::GetByName("A000_common"));
    EXPECT_TRUE(ui::UIPackage::GetByName("A001_common_newMakeup"));
    EXPECT_FALSE(ui::UIPackage::GetByName("C505_tips"));

    // The argument differs from the package's name, yet A000_common is the one that goes. Being a
    // common package doesn't protect it from an explicit removal, and the other common package
    // stays loaded, which the dereference below relies on.
    mgr().RemoveUIPackage("rdsdz34z");
    EXPECT_FALSE(ui::UIPackage::GetByName("A000_common"));
    EXPECT_TRUE(UIMgr::GetUIPackageDependencies(*ui::UIPackage::GetByName("A001_common_newMakeup")).empty());
}

TEST_F(UIStageTest, FontsRegisterByNameAliasAndSkipWhatIsMissing) {
    // An empty file is enough to get a font registered. Impact has no file, and that alone makes
    // its lookup fail.
    WriteAsset("DynamicFont/Ink Free.ttf", "");
    WriteAsset("DynamicFont/framd.ttf", "");
    mgr().RegisterDefaultFont("Ink Free");
    mgr().RegisterFont({"framd", "Impact"});  // no Impact in the assets
    Start();
    EXPECT_EQ(mgr().defaultFontName, "Ink Free");
    EXPECT_EQ(ui::UIFontRegistry::Instance().defaultFont(), "Ink Free");
    ASSERT_TRUE(mgr().GetFont("Ink Free"));
    ASSERT_TRUE(mgr().GetFont("framd"));
    EXPECT_FALSE(mgr().GetFont("Impact"));

    // A mapped name is a second key to the same font object. Mapping to a font that isn't there
    // leaves the new name without a font.
    mgr().RegisterMapFont("Title", "framd");
    EXPECT_EQ(mgr().GetFont("Title"), mgr().GetFont("framd"));
    mgr().RegisterMapFont("Nothing", "Impact");
    EXPECT_FALSE(mgr().GetFont("Nothing"));
    // The first argument is the name asked for, the second the font that answers. Asking for
    // Impact now gives framd, and the font keeps its own name. A replacement that is itself
    // missing leaves the lookup empty.
    mgr().RegisterReplaceFont("Impact", "framd");
    ASSERT_TRUE(mgr().GetFont("Impact"));
    EXPECT_EQ(mgr().GetFont("Impact")->name, "framd");
    mgr().RegisterReplaceFont("Body", "Missing");
    EXPECT_FALSE(mgr().GetFont("Body"));
}

// Device and list agree on zh_CN and its file exists, so the switch alone keeps the language
// empty. It blocks the explicit call as well as the choice made at start.
TEST_F(UIStageTest, LanguageSwitchOffLoadsNothing) {
    AppSetting::UseLanguageTable = false;
    WriteLanguages(R"(["en", "zh_CN"])");
    DeviceLanguage("zh_CN");
    Start();
    EXPECT_EQ(UIMgr::CurrentUILanguage(), "");
    mgr().SetSwitchLanguage("zh_CN");
    EXPECT_EQ(UIMgr::CurrentUILanguage(), "");
    EXPECT_EQ(ui::UIStrings::Instance().Count(), 0u);
}

// Each row gives the device code, the raw list, the language expected and the number of strings
// loaded. In the first row zh_CN is listed and its one-string file gives 1; sv_SE matches nothing
// listed, so "en" stays with 0.
TEST_F(UIStageTest, InitialLanguageFollowsTheDevice) {
    AppSetting::UseLanguageTable = true;
    struct Case {
        std::string device, list, language;
        std::size_t strings;
    };
    const Case cases[] = {
        {"zh_CN", R"(["en", "zh_CN"])", "zh_CN", 1},
        {"en_US", R"(["en", "zh_CN"])", "en", 0},  // the default language loads no file
        {"sv_SE", R"(["en", "zh_CN"])", "en", 0},
        {"zh_CN", "", "en", 0},                    // no list: the default stays
        {"zh_CN", "not json", "en", 0},
        {"zh_CN", "[]", "en", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device + " " + c.list);
        WriteLanguages(c.list);
        AssetStore::Clear();  // the store keeps what it read
        DeviceLanguage(c.device);
        // Strings and stage language are static and outlive a row. Without this reset the string
        // loaded by the first row could be counted in the second.
        ui::UIStrings::Instance().Clear();
        ui::Stage::SetLanguage({});
        // Called directly, without Start(), so the language can be worked out again for each row
        // on one manager.
        mgr().InitLanguage();
        EXPECT_EQ(UIMgr::CurrentUILanguage(), c.language);
        EXPECT_EQ(ui::UIStrings::Instance().Count(), c.strings);
    }
}

TEST_F(UIStageTest, SwitchLanguageLoadsAListedLanguageAndRefreshesOpenWindows) {
    AppSetting::UseLanguageTable = true;
    WriteLanguages(R"(["en", "zh_CN", "fr"])");
    DeviceLanguage("en_US");
    Start();
    // The "en" call further down is skipped only if "en" is already current, so the test stops
    // here otherwise.
    ASSERT_EQ(UIMgr::CurrentUILanguage(), "en");
    // The window's package beside the language files: packages and resources share one root.
    std::ifstream package(test::TestAssetsDir() / "UI" / "UIWindowTest.json");
    WriteAsset("UI/UIWindowTest.json", std::string(std::istreambuf_iterator<char>(package), {}));
    // The event list is static and this fixture doesn't clear it, so hooks of earlier tests could
    // spoil the counts.
    test::UIEvents().clear();
    auto window = UIFactory::Create<test::TestUI>(nullptr, "A");
    window->Open();

    // Three requests are refused: the current default, an unlisted code and a blank. The hook
    // count of 0 shows that open windows aren't refreshed for them.
    mgr().SetSwitchLanguage("en");  // current and default: nothing
    mgr().SetSwitchLanguage("de");  // not listed
    mgr().SetSwitchLanguage(" ");
    EXPECT_EQ(UIMgr::CurrentUILanguage(), "en");
    EXPECT_EQ(std::count(test::UIEvents().begin(), test::UIEvents().end(), "A.OnSwitchLanguage"), 0);

    mgr().SetSwitchLanguage("fr");
    EXPECT_EQ(UIMgr::CurrentUILanguage(), "fr");
    EXPECT_EQ(*ui::UIStrings::Instance().Find("tips.title"), "Astuce");
    mgr().SetSwitchLanguage("fr");  // current but not the default: loaded again
    // One hook for the switch to "fr" and one for the repeated request.
    EXPECT_EQ(std::count(test::UIEvents().begin(), test::UIEvents().end(), "A.OnSwitchLanguage"), 2);
    window->Close();
}

// Moving an object to a layer remembers its parent, child index and local position. Resetting
// restores all three and drops the entry.
TEST_F(UIStageTest, ObjectsMovedToALayerKeepTheirPlaceAndGoBack) {
    Start();
    auto holder = std::make_shared<ui::GComponent>();
    holder->SetXY(100.0f, 200.0f);
    mgr().SetUILayerAddTop(holder, UILayer::Normal);
    auto a = std::make_shared<ui::GGraph>();
    auto b = std::make_shared<ui::GGraph>();
    auto c = std::make_shared<ui::GGraph>();
    holder->AddChild(a);
    holder->AddChild(b);
    holder->AddChild(c);
    b->SetXY(10.0f, 20.0f);

    // The holder stands at (100, 200) and b at (10, 20) inside it, so on the layer b gets (110,
    // 220) and stays where it was on screen.
    mgr().SetGObjectUILayer(UILayer::Top, {b});
    ui::Window* top = mgr().GetLayer(UILayer::Top);
    EXPECT_EQ(b->parent(), top);
    EXPECT_FLOAT_EQ(b->x(), 110.0f);
    EXPECT_FLOAT_EQ(b->y(), 220.0f);
    // A second move keeps the first origin.
    mgr().SetGObjectUILayer(UILayer::System, {b});
    // Back in the holder, not in Top, at index 1 between a and c and with its local position.
    mgr().ResetGObjectUILayer({b});
    EXPECT_EQ(b->parent(), holder.get());
    EXPECT_EQ(holder->GetChildIndex(b.get()), 1);
    EXPECT_FLOAT_EQ(b->x(), 10.0f);
    EXPECT_FLOAT_EQ(b->y(), 20.0f);

    // Fewer children now than the old index: the end.
    mgr().SetGObjectUILayer(UILayer::Top, {c});
    holder->RemoveChild(a.get());
    holder->RemoveChild(b.get());
    mgr().ResetGObjectUILayer({c, a});  // a has no entry: left alone
    // c was taken from index 2, but a and b have since left the holder. The index is cut to the
    // child count, so c lands at 0.
    EXPECT_EQ(c->parent(), holder.get());
    EXPECT_EQ(holder->GetChildIndex(c.get()), 0);
    EXPECT_EQ(a->parent(), nullptr);

    // Adding at the bottom inserts at index 0 and pushes the holder to 1.
    mgr().SetUILayerAddBottom(std::make_shared<ui::GComponent>(), UILayer::Normal);
    EXPECT_EQ(mgr().GetLayer(UILayer::Normal)->GetChildIndex(holder.get()), 1);
    mgr().SetUILayerAddTop(ui::GComponentPtr{}, UILayer::Normal);  // nothing given: nothing done

    auto panel = std::make_shared<ui::GComponent>();
    panel->SetSize(360.0f, 320.0f);
    mgr().SetGObjectPosCenter(*panel);
    // Half of the space left over: (720 - 360) / 2 = 180 and (1280 - 320) / 2 = 480.
    EXPECT_FLOAT_EQ(panel->x(), 180.0f);
    EXPECT_FLOAT_EQ(panel->y(), 480.0f);
    // Each axis is scaled by itself, 720 / 360 = 2 and 1280 / 320 = 4, so the proportions aren't
    // kept.
    mgr().SetGObjectFullScreen(*panel);
    EXPECT_FLOAT_EQ(panel->scale().x, 2.0f);
    EXPECT_FLOAT_EQ(panel->scale().y, 4.0f);
}

}  // namespace
}  // namespace tovrane
