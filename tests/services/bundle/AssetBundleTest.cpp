#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/AssetBundle.h"
#include "services/bundle/AssetBundleLoader.h"
#include "services/bundle/AssetBundleMgr.h"
#include "services/bundle/ResDirTable.h"
#include "tests/support/BundleWriter.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::test {
namespace {

namespace fs = std::filesystem;

TEST(AssetBundleNameTest, FolderRulesNameTheBundle) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"Prefab/UI/Main", "Prefab/UI.bytes"},
        {"Prefab/Main", "Prefab/Prefab.bytes"},
        {"Atlas/common/btn", "Atlas/common.bytes"},
        {"DynamicFont/Arial", "DynamicFont/DynamicFont.bytes"},
        {"Shader/UI/Blur", "shared/staticshared.bytes"},
        {"EffectLib/x", "shared/effectlibshared.bytes"},
        {"Audio/bgm/main", "Audio/bgm/main.bytes"},
        {"Effect/fire/a", "Effect/fire/a.bytes"},
        {"Unknown/x", std::nullopt},
        {"NoFolder", std::nullopt},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(AssetBundleNameUtil::GetABName(path), name) << path;
    EXPECT_EQ(AssetBundleNameUtil::GetAssetName("Prefab/UI/Main"), "Main");
}

TEST(AssetBundleManifestTest, RefusesLoopsAndUnknownDependencies) {
    std::string error;
    EXPECT_FALSE(engine::AssetBundleManifest::Parse("a=b\nb=c\nc=a\n", &error));
    EXPECT_NE(error.find("loop"), std::string::npos);
    EXPECT_FALSE(engine::AssetBundleManifest::Parse("a=a\n", &error));
    EXPECT_FALSE(engine::AssetBundleManifest::Parse("a=zz\n", &error));
    EXPECT_FALSE(engine::AssetBundleManifest::Parse("a=\na=\n", &error));
    auto m = engine::AssetBundleManifest::Parse("a=b,c\nb=c\nc=\n");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->GetAllDependencies("a"), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(m->GetAllDependencies("c"), (std::vector<std::string>{}));
}

// A bundle's data asset is outside input: read by the checked reader, nesting past its limit refused.
TEST(AssetBundleDecodeTest, DataAssetsAreReadByTheCheckedReader) {
    const std::string deep = std::string(600, '[') + std::string(600, ']');
    EXPECT_FALSE(AssetBundleLoader::Decode({"deep", "asset", deep}, AssetClass::None));
    EXPECT_FALSE(AssetBundleLoader::Decode({"broken", "asset", "{\"a\":"}, AssetClass::None));
    auto good = AssetBundleLoader::Decode({"good", "asset", R"({"a":[1,2]})"}, AssetClass::DataAsset);
    ASSERT_TRUE(good.As<DataAsset>());
    EXPECT_EQ(good.As<DataAsset>()->data["a"][1], 2);
}

class AssetBundleTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
        root_ = fs::path(engine::Application::persistentDataPath()) / "www/Windows";
    }
    void Manifest(const std::string& text) {
        WriteBundle(root_ / "Windows", {{"AssetBundleManifest", "txt", text}});
    }
    void Bundle(const std::string& name, const std::vector<BundleAsset>& assets) {
        WriteBundle(root_ / name, assets);
    }
    AssetBundleMgr* Init() {
        auto* mgr = AssetBundleMgr::Instance();
        mgr->Init();
        bool done = false;
        mgr->InitAssetBundle([&] { done = true; });
        EXPECT_TRUE(done);  // before returning
        return mgr;
    }
    int Refs(const std::string& name) {
        auto it = AssetBundleMgr::Instance()->loadedABs.find(name);
        return it == AssetBundleMgr::Instance()->loadedABs.end() ? -1 : it->second.refCount;
    }
    fs::path root_;
};

TEST_F(AssetBundleTest, NamesAreLowerCasedAndUnknownOnesRefusedUntouched) {
    Manifest("atlas/common.bytes=\n");
    Bundle("atlas/common.bytes", {{"btn", "txt", "hello"}});
    auto* mgr = Init();
    EXPECT_EQ(mgr->GetCheckABPakName("Atlas/Common.bytes"), "atlas/common.bytes");
    auto* loader = AssetBundleLoader::Instance();
    const auto opens = engine::AssetBundle::OpenCount();
    bool called = false;
    loader->LoadTextData("Nope/x.bytes", "btn", [&](std::shared_ptr<TextAsset> t) { called = !t; });
    EXPECT_TRUE(called);  // at once, with none
    EXPECT_EQ(engine::AssetBundle::OpenCount(), opens);
    EXPECT_TRUE(LogContains("[AssetBundleMgr]GetCheckABPakName Error:nope/x.bytes"));
    auto text = loader->SyncLoadTextData("Atlas/Common.bytes", "btn");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");
}

TEST_F(AssetBundleTest, RequestsOfOneBundleOpenItOnceAndCompleteInOrder) {
    Manifest("prefab/ui.bytes=\n");
    Bundle("prefab/ui.bytes", {{"a", "txt", "A"}, {"b", "txt", "B"}, {"c", "txt", "C"}});
    Init();
    auto* loader = AssetBundleLoader::Instance();
    const auto opens = engine::AssetBundle::OpenCount();
    std::vector<std::string> order;
    auto record = [&](std::shared_ptr<TextAsset> t) { order.push_back(t ? t->text : "none"); };
    loader->LoadTextData("Prefab/UI.bytes", "a", record);
    loader->LoadTextData("Prefab/UI.bytes", "b", record);
    for (int i = 0; i < 20 && order.size() < 1; ++i) Step(0.02f);
    ASSERT_EQ(order.size(), 1u);
    loader->LoadTextData("Prefab/UI.bytes", "c", record);  // joins the running routine
    StepFrames(10, 0.02f);
    EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(engine::AssetBundle::OpenCount(), opens + 1);
    EXPECT_EQ(Refs("prefab/ui.bytes"), 3);
    EXPECT_TRUE(AssetBundleMgr::Instance()->loadReqs.empty());

    loader->LoadTextData("Prefab/UI.bytes", "missing", record);  // a new routine finds it loaded
    StepFrames(5, 0.02f);
    EXPECT_EQ(order.back(), "none");
    EXPECT_EQ(Refs("prefab/ui.bytes"), 4);  // a missing asset still takes its reference
    EXPECT_EQ(engine::AssetBundle::OpenCount(), opens + 1);
    EXPECT_TRUE(LogContains("[AssetBundleLoader]Loaded Asset Is Null:prefab/ui.bytes->missing"));
}

TEST_F(AssetBundleTest, DependenciesAreCountedAndReleasedTogether) {
    Manifest("a.bytes=b.bytes,c.bytes\nb.bytes=c.bytes\nc.bytes=\n");
    Bundle("a.bytes", {{"x", "txt", "X"}});
    Bundle("b.bytes", {});
    Bundle("c.bytes", {});
    for (bool sync : {false, true}) {
        auto* mgr = Init();
        std::shared_ptr<TextAsset> got;
        AssetBundleLoader::Instance()->LoadTextData(
            "a.bytes", "x", [&](std::shared_ptr<TextAsset> t) { got = t; }, sync);
        if (!sync) StepFrames(10, 0.02f);
        ASSERT_TRUE(got) << sync;
        EXPECT_EQ(Refs("a.bytes"), 1) << sync;
        EXPECT_EQ(Refs("b.bytes"), 1) << sync;
        EXPECT_EQ(Refs("c.bytes"), 2) << sync;
        mgr->UnloadAB("a.bytes", false);
        EXPECT_TRUE(mgr->loadedABs.empty()) << sync;
        EXPECT_TRUE(mgr->abDependencies.empty()) << sync;
    }
}

TEST_F(AssetBundleTest, ResidentBundleStaysUntilUnloadAll) {
    Manifest("atlas/common.bytes=\n");
    Bundle("atlas/common.bytes",
           {{"btn", "png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03", 24)}});
    auto* mgr = Init();
    auto tex = AssetBundleLoader::Instance()->SyncLoadTexture("atlas/common.bytes", "btn");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 2);
    mgr->UnloadAB("atlas/common.bytes", true);
    EXPECT_EQ(Refs("atlas/common.bytes"), 0);  // resident: still loaded at 0
    mgr->UnloadAllLoadedAB();
    EXPECT_EQ(Refs("atlas/common.bytes"), -1);
    EXPECT_TRUE(LogContains("[AssetBundleMgr]UnloadAllLoadedAB"));
}

TEST_F(AssetBundleTest, ABundleThatCannotOpenRegistersNothingAndAnswersNone) {
    Manifest("a.bytes=b.bytes\nb.bytes=\n");
    Bundle("a.bytes", {{"x", "txt", "X"}});  // b.bytes is missing
    auto* mgr = Init();
    int answers = 0;
    auto cb = [&](std::shared_ptr<TextAsset> t) { answers += t ? 100 : 1; };
    AssetBundleLoader::Instance()->LoadTextData("a.bytes", "x", cb);
    AssetBundleLoader::Instance()->LoadTextData("a.bytes", "x", cb);
    StepFrames(10, 0.02f);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(LogContains("[AssetBundleLoader]OnGetAssetBundle Error: Dependency Incomplete a.bytes"));
    EXPECT_FALSE(mgr->loadedABs.contains("b.bytes"));
    EXPECT_TRUE(mgr->loadReqs.empty());
    EXPECT_FALSE(AssetBundleLoader::Instance()->SyncLoadTextData("a.bytes", "x"));
    EXPECT_TRUE(LogContains("[AssetBundleLoader]SyncGetAssetBundle Error: a.bytes"));
}

TEST_F(AssetBundleTest, ALoopingManifestIsRefused) {
    Manifest("a.bytes=b.bytes\nb.bytes=a.bytes\n");
    auto* mgr = Init();
    EXPECT_TRUE(mgr->allABNames.empty());
    EXPECT_TRUE(LogContains("[AssetBundleMgr]LoadManifest Error: dependency loop"));
    EXPECT_FALSE(AssetBundleLoader::Instance()->SyncLoadTextData("a.bytes", "x"));
}

TEST_F(AssetBundleTest, LeadingBlockIsSkippedByTheKeyLength) {
    Manifest("");
    const fs::path file = fs::path(engine::Application::streamingAssetsPath()) /
                          "_AssetBundles/Android/assets/_res/assetbundle/x.bytes";
    WriteBundle(file, {{"k", "txt", "v"}},
                std::string(std::string(AssetBundleMgr::kLeadKeyDefault).size(), '#'));
    auto* mgr = Init();
    auto bundle = mgr->OpenLeadBlockBundle("x.bytes");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Find("k")->data, "v");
    EXPECT_FALSE(engine::AssetBundle::LoadFromFile(file.string()));  // not without the skip
}

}  // namespace
}  // namespace tovrane::test
