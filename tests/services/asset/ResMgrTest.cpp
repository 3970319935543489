/*
 * Exercises the manager that owns the kept cache, the scene cache and the shared loader, together
 * with the start-up and unloading steps around them. Assets put into a cache are found by path and
 * type, and the first one added under a path wins. Loaders ask the manager's caches first, so a
 * hit is neither delayed nor recorded. Templates are shared while clones are new on each request.
 * Steps that span frames, such as the permanent load and the unused-asset sweep, finish only after
 * Step().
 */
#include "services/asset/ResMgr.h"

#include <any>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/SceneManager.h"
#include "platform/ui/UIPackage.h"
#include "services/asset/AssetLoader.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using test::AssetFixture;

class ResMgrTest : public AssetFixture {};

TEST_F(ResMgrTest, CachedPathThroughALoaderCallsBackAtOnceAndRecordsNothing) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    // Loaded directly through the manager, so the loader under test starts with an empty record.
    auto tmpl = res().SyncLoadObject("Prefab/Coin");
    res().AddCachedAsset("Prefab/Coin", tmpl);
    AssetLoader loader;
    engine::GameObject* got = nullptr;
    loader.LoadTemplate("Prefab/Coin", [&](engine::GameObject* g) { got = g; }, false);
    // An asynchronous request, yet no frame step is needed: the hit calls back inside the call
    // with the cached template itself.
    EXPECT_EQ(got, tmpl.As<engine::GameObject>());
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(ResMgrTest, CloneGivesANewCopyEveryTimeTemplateTheSameOne) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    engine::GameObject* a = res().SyncLoadClone("Prefab/Coin");
    engine::GameObject* b = res().SyncLoadAndInstantiate("Prefab/Coin");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name(), "Coin(Clone)");
    EXPECT_TRUE(a->activeInHierarchy());
    // The copy takes over the child and its inactive state; being cloned does not switch the child
    // on.
    EXPECT_EQ(a->childCount(), 1);
    EXPECT_FALSE(a->GetChild(0)->activeSelf());
    EXPECT_EQ(res().SyncLoadTemplate("Prefab/Coin"), res().SyncLoadTemplate("Prefab/Coin"));
    // The template is kept out of the active hierarchy, so code that wants a live object has to
    // ask for a clone.
    EXPECT_FALSE(res().SyncLoadTemplate("Prefab/Coin")->activeInHierarchy());  // templates get no notices

    std::vector<engine::GameObject*> clones;
    res().LoadClone("Prefab/Coin", [&](engine::GameObject* g) { clones.push_back(g); });
    res().LoadClone("Prefab/Coin", [&](engine::GameObject* g) { clones.push_back(g); });
    Step(0.016f);
    ASSERT_EQ(clones.size(), 2u);
    // Two requests for one path in a row are not merged into one object; each callback gets its
    // own copy.
    EXPECT_NE(clones[0], clones[1]);
}

TEST_F(ResMgrTest, ACachedTemplateGivesANewCopyPerInstanceLoadAndItselfPerTemplateLoad) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    auto tmpl = res().SyncLoadObject("Prefab/Coin");
    res().AddCachedAsset("Prefab/Coin", tmpl);
    AssetLoader loader;
    std::vector<engine::GameObject*> copies, templates;
    for (int i = 0; i < 2; ++i) {
        // Instance and template loads alternate on one path, which shows that the kind of request,
        // not the cache entry, decides whether a copy is made.
        loader.LoadInstance("Prefab/Coin", [&](engine::GameObject* g) { copies.push_back(g); });
        loader.LoadTemplate("Prefab/Coin", [&](engine::GameObject* g) { templates.push_back(g); });
    }
    copies.push_back(loader.SyncLoadInstance("Prefab/Coin"));
    ASSERT_EQ(copies.size(), 3u);
    for (auto* c : copies) {
        ASSERT_NE(c, nullptr);
        // Handing out the cached template here would let a caller change what later copies are
        // made from.
        EXPECT_NE(c, tmpl.As<engine::GameObject>());
    }
    EXPECT_NE(copies[0], copies[1]);
    EXPECT_NE(copies[1], copies[2]);
    EXPECT_EQ(templates, (std::vector<engine::GameObject*>(2, tmpl.As<engine::GameObject>())));
    // Copying a cached template still counts as a hit, so the loader has nothing to release.
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(ResMgrTest, DisposeDropsBothCachesAndTheSharedLoader) {
    WriteAsset("Texture/bg.png", "");
    // Gives the shared loader a record, so that the empty list at the end means something.
    ResMgr::GetSharedLoader().SyncLoadTexture("Texture/bg");
    ASSERT_EQ(ResMgr::GetSharedLoader().loadedPaths().size(), 1u);
    auto tex = Asset::From(std::make_shared<engine::Texture>());
    res().AddCachedAsset("Texture/a", tex);
    res().AddDynamicAsset("Texture/b", tex);
    // Taken before Dispose, so the checks that follow look at the disposed manager and not at
    // whichever one res() gives.
    ResMgr* old = ResMgr::Instance();
    old->Dispose();
    EXPECT_FALSE(old->HasCachedAsset("Texture/a"));
    EXPECT_FALSE(old->HasDynamicAsset("Texture/b"));
    res().Init();  // the fixture's tear-down disposes this one
    // After Init the shared loader is usable again and starts without the old record.
    EXPECT_TRUE(ResMgr::GetSharedLoader().loadedPaths().empty());
    EXPECT_FALSE(ResMgr::GetSharedLoader().isDisposed());
}

TEST_F(ResMgrTest, UnloadAssetMakesTheNextLoadReadTheFileAgain) {
    WriteAsset("Material/Glow.mat", R"({"renderQueue":3000})");
    auto first = res().SyncLoadMaterial("Material/Glow");
    ASSERT_NE(first, nullptr);
    // Repeated loads share one object until it is unloaded; this is the baseline for the
    // inequality below.
    EXPECT_EQ(res().SyncLoadMaterial("Material/Glow"), first);
    res().UnloadAsset(Asset::From(first));
    auto second = res().SyncLoadMaterial("Material/Glow");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
}

TEST_F(ResMgrTest, SecondAddCachedAssetKeepsTheFirst) {
    auto first = Asset::From(std::make_shared<engine::Texture>(engine::Texture{"a"}));
    auto second = Asset::From(std::make_shared<engine::Texture>(engine::Texture{"b"}));
    res().AddCachedAsset("Texture/x", first);
    res().AddCachedAsset("Texture/x", second);
    // A second add under the same path is ignored, not treated as a replacement. To change an
    // entry it has to be removed first.
    EXPECT_EQ(res().GetCachedAsset<engine::Texture>("Texture/x")->name, "a");
    EXPECT_EQ(res().GetCachedAsset<engine::AudioClip>("Texture/x"), nullptr);  // another type: none
    res().AddDynamicAsset("Texture/y", first);
    res().AddDynamicAsset("Texture/y", second);
    EXPECT_EQ(res().GetDynamicAsset<engine::Texture>("Texture/y")->name, "a");
    // Lists the kept cache only: Texture/y went into the scene cache and does not appear.
    EXPECT_EQ(res().GetCachedAssetPaths(), (std::vector<std::string>{"Texture/x"}));
}

TEST_F(ResMgrTest, RemovingAnUncachedPathLogsAndChangesNothing) {
    res().AddCachedAsset("Texture/x", Asset::From(std::make_shared<engine::Texture>()));
    res().RemoveCachedAsset("Texture/none");
    EXPECT_TRUE(LogContains("[ResMgr]Del Cache Asset Is Null:Texture/none"));
    // The failed removal leaves the other entry alone.
    EXPECT_TRUE(res().HasCachedAsset("Texture/x"));
    res().RemoveCachedAsset("Texture/x");
    EXPECT_FALSE(res().HasCachedAsset("Texture/x"));
}

TEST_F(ResMgrTest, ASceneSwitchEmptiesTheSceneCacheOnly) {
    engine::SceneManager::SetBuildScenes({"0_Main", "1_Lobby"});
    engine::SceneManager::LoadScene("0_Main");
    // One texture goes into both caches, so the different outcome is due to the cache and not to
    // the asset.
    auto tex = Asset::From(std::make_shared<engine::Texture>());
    res().AddDynamicAsset("Texture/scene", tex);
    res().AddCachedAsset("Texture/kept", tex);
    engine::SceneManager::LoadScene("1_Lobby");
    EXPECT_FALSE(res().HasDynamicAsset("Texture/scene"));
    EXPECT_TRUE(res().HasCachedAsset("Texture/kept"));
}

TEST_F(ResMgrTest, StartUpStepsSendTheirMessages) {
    WriteAsset("Shader/UI.shader", "Shader \"UI\" {}");
    std::vector<std::uint32_t> heard;
    auto listen = [&](AppMsgId id) {
        // The id is captured by value because the listener outlives this call; heard is captured
        // by reference and must outlive the listener, which is why the dispatcher is disposed
        // before the test ends.
        AppDispatcher::Instance().AddListener(id, AppDispatcher::Listener::FromLambda([&heard, id](const std::any&) { heard.push_back(id); }));
    };
    listen(AppMsg::AssetsInitEnd);
    listen(AppMsg::PermanentAssetsInitEnd);
    int handlerRuns = 0;
    ResMgr::AddPermanentAssetsHandler([&] { ++handlerRuns; });
    res().InitAssets();
    res().SetPermanentAssets({{"Shader/UI", AssetKind::Shader}});
    res().InitPermanentAssets();
    // Through the preload pipeline: over frames.
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{7}));
    StepFrames(4, 0.016f);
    // The handlers are static and refer to a local counter, so they are cleared here rather than
    // left for later tests.
    ResMgr::ClearPermanentAssetsHandlers();
    AppDispatcher::Instance().Dispose();
    EXPECT_EQ(heard, (std::vector<std::uint32_t>{7, 8}));
    EXPECT_EQ(handlerRuns, 1);
    ASSERT_NE(res().GetCachedAsset<engine::Shader>("Shader/UI"), nullptr);
    EXPECT_EQ(res().GetCachedAsset<engine::Shader>("Shader/UI")->name, "UI");
}

TEST_F(ResMgrTest, UnloadUnusedForgetsOnlyWhatNobodyHolds) {
    WriteAsset("Texture/held.png", "");
    WriteAsset("Texture/free.png", "");
    auto held = res().SyncLoadTexture("Texture/held");
    // A weak pointer observes the texture without holding it. That it has not expired on the next
    // line shows the store keeps a reference of its own.
    std::weak_ptr<engine::Texture> freeOne = res().SyncLoadTexture("Texture/free");
    EXPECT_FALSE(freeOne.expired());
    auto op = res().UnloadUnusedAssets(false);
    // The sweep is an operation over frames: it is pending after the call and done one step later.
    EXPECT_FALSE(op->isDone());
    Step(0.016f);
    EXPECT_TRUE(op->isDone());
    // With false, only unused assets are dropped; the web cache and garbage collection counters
    // stay at 0.
    EXPECT_EQ(AssetStore::webCacheClears(), 0);
    EXPECT_EQ(AssetStore::garbageCollections(), 0);
    // The held texture is still known to the store, so loading it again gives the same object and
    // not a second copy.
    EXPECT_EQ(res().SyncLoadTexture("Texture/held"), held);
    EXPECT_TRUE(freeOne.expired());
    // With true, both extra clean-ups run, and they have run by the time the call returns.
    res().UnloadUnusedAssets(true);
    EXPECT_EQ(AssetStore::webCacheClears(), 1);
    EXPECT_EQ(AssetStore::garbageCollections(), 1);
}

TEST_F(ResMgrTest, LowMemoryNoticeReachesTheManager) {
    engine().SendLowMemory();
    Step(0.016f);
    // The notice leads to the thorough form of unloading, with both clean-ups run once.
    EXPECT_EQ(AssetStore::webCacheClears(), 1);
    EXPECT_EQ(AssetStore::garbageCollections(), 1);
}

// A game pointed at another resources folder (`tovrane --assets DIR`) takes its windows from there
// too, not from an "assets" folder that happens to sit in the working folder.
TEST_F(ResMgrTest, UIPackagesComeFromTheResourcesFolder) {
    WriteAsset("UI/Pick.json", R"({"id":"pick0001","name":"Pick","items":[
        {"id":"c0","type":"component","name":"com_pick","size":[10,10],"children":[]}]})");
    // The first argument is the package's name and the second its path in the resources folder,
    // without the extension.
    res().AddUIPackage("Pick", "UI/Pick");
    auto package = ui::UIPackage::GetByName("Pick");
    ASSERT_TRUE(package);
    EXPECT_TRUE(ui::UIPackage::CreateObject("Pick", "com_pick"));
    // The toolkit's folder (where its image files are found) is that same folder.
    EXPECT_EQ(ui::UIPackage::assetsRoot(), assetsDir().string());
    // Packages are registered globally, so they are removed here to keep them from later tests.
    ui::UIPackage::RemoveAllPackages();
}

}  // namespace
}  // namespace tovrane
