/*
 * Checks how loads are answered by two caches keyed by path, one emptied on a scene switch and one
 * kept, before they reach ResourcesLoader. A loader writes down in loadedPaths() the paths it had
 * to load itself, while a hit leaves the list alone, so the tests read that list to tell a hit
 * from a load. The caches sit behind res() and are shared, which lets one loader hit what another
 * has loaded. The pool tests rest on the same scene cache, because a pool takes its template
 * through it. An asynchronous miss needs Step() to deliver; synchronous loads and hits answer
 * inside the call.
 */
#include "services/asset/DynamicAssetLoader.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "services/asset/AssetLoader.h"
#include "services/asset/ResourcesLoader.h"
#include "services/asset/SpawnPoolMgr.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using test::AssetFixture;

// TEST_F uses the fixture class as the suite name, so an empty subclass gives these tests a suite
// of their own on the shared set-up.
class DynamicAssetLoaderTest : public AssetFixture {};

TEST_F(DynamicAssetLoaderTest, LooksInTheSceneCacheThenTheKeptCacheThenLoads) {
    WriteAsset("Texture/a.png", "");
    // Two separate objects under one path, with a file on disk as the third candidate: comparing
    // pointers then tells which source answered.
    auto kept = Asset::From(std::make_shared<engine::Texture>());
    auto scene = Asset::From(std::make_shared<engine::Texture>());
    res().AddCachedAsset("Texture/a", kept);
    DynamicAssetLoader loader;
    EXPECT_EQ(Asset::From(loader.SyncLoadTexture("Texture/a")), kept);
    // Added after the kept entry, so the changed answer below can only come from the scene cache
    // being asked first.
    res().AddDynamicAsset("Texture/a", scene);
    EXPECT_EQ(Asset::From(loader.SyncLoadTexture("Texture/a")), scene);
    std::shared_ptr<engine::Texture> async;
    loader.LoadTexture("Texture/a", [&](auto t) { async = t; }, false);
    EXPECT_EQ(Asset::From(async), scene);  // a hit answers before the call returns
    EXPECT_TRUE(loader.loadedPaths().empty());
    // Each typed getter looks in its own cache only; the kept texture is still reachable although
    // the scene entry hides it from the loads.
    EXPECT_EQ(loader.GetDynamicAsset<engine::Texture>("Texture/a"), scene.As<engine::Texture>());
    EXPECT_EQ(loader.GetCacheAsset<engine::Texture>("Texture/a"), kept.As<engine::Texture>());
}

TEST_F(DynamicAssetLoaderTest, TwoWindowsLoadingOneTemplateLoadItOnceAndASceneSwitchEmptiesTheCache) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    engine::SceneManager::SetBuildScenes({"0_Main", "1_Lobby"});
    engine::SceneManager::LoadScene("0_Main");
    DynamicAssetLoader first, second;
    engine::GameObject* a = first.SyncLoadTemplate("Prefab/Coin");
    // A snapshot after the first load. The same size further down shows that neither the second
    // template load nor the instance added a resource to ResourcesLoader.
    const auto found = ResourcesLoader::Instance()->loadedResources().size();
    engine::GameObject* b = second.SyncLoadTemplate("Prefab/Coin");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    // The record belongs to the loader that missed. The second one hit the shared cache, so it has
    // nothing to release.
    EXPECT_EQ(first.loadedPaths(), std::vector<std::string>{"Prefab/Coin"});
    EXPECT_TRUE(second.loadedPaths().empty());
    // A copy of the scene's template for Instance, every time.
    engine::GameObject* copy = second.SyncLoadInstance("Prefab/Coin");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, a);
    EXPECT_EQ(ResourcesLoader::Instance()->loadedResources().size(), found);

    engine::SceneManager::LoadScene("1_Lobby");
    EXPECT_FALSE(res().HasDynamicAsset("Prefab/Coin"));
    // With the cache emptied by the switch, it is now the second loader that misses, and the path
    // lands in its list.
    second.SyncLoadTemplate("Prefab/Coin");
    EXPECT_EQ(second.loadedPaths(), std::vector<std::string>{"Prefab/Coin"});
}

// Counts lines, not occurrences: the comparison adds 0 or 1 per line. It reads the whole log each
// time, so results are cumulative, as in the 1 and then 2 of the failed load test.
int CountLines(std::string_view text) {
    int n = 0;
    for (const auto& line : engine::LogSink::Instance().Lines()) n += line.text.find(text) != std::string::npos;
    return n;
}

TEST_F(DynamicAssetLoaderTest, AFailedSynchronousLoadIsCachedAsNoneUntilTheSceneSwitch) {
    engine::SceneManager::SetBuildScenes({"0_Main", "1_Lobby"});
    engine::SceneManager::LoadScene("0_Main");
    const char* missed = "[ResourcesLoader]Load Asset Is Null:Prefab/Gone";
    DynamicAssetLoader first, second;
    EXPECT_EQ(first.SyncLoadTemplate("Prefab/Gone"), nullptr);
    // The failure is itself an entry: the path counts as present although its value is null, and
    // this is what stops the second loader from reading again.
    EXPECT_TRUE(res().HasDynamicAsset("Prefab/Gone"));
    EXPECT_EQ(second.SyncLoadTemplate("Prefab/Gone"), nullptr);
    EXPECT_EQ(second.SyncLoadInstance("Prefab/Gone"), nullptr);
    // A non-null start value that is never dereferenced. Starting from nullptr, the check below
    // would pass even if the callback had not run.
    engine::GameObject* async = reinterpret_cast<engine::GameObject*>(1);
    second.LoadTemplate("Prefab/Gone", [&](engine::GameObject* go) { async = go; }, false);
    EXPECT_EQ(async, nullptr);  // answered from the cache, before the call returns
    EXPECT_EQ(CountLines(missed), 1);  // read and logged once
    // A failed load is recorded like a successful one, by the loader that issued it.
    EXPECT_EQ(first.loadedPaths(), std::vector<std::string>{"Prefab/Gone"});
    EXPECT_TRUE(second.loadedPaths().empty());

    engine::SceneManager::LoadScene("1_Lobby");
    EXPECT_FALSE(res().HasDynamicAsset("Prefab/Gone"));
    second.SyncLoadTemplate("Prefab/Gone");
    // The switch dropped the stored none, so the file was looked for once more and the count goes
    // from 1 to 2.
    EXPECT_EQ(CountLines(missed), 2);
}

TEST_F(DynamicAssetLoaderTest, AMissingAssetOfTheKeptCacheIsLoadedOnceAndReleasedQuietly) {
    AssetLoader loader;
    // The first call loads and stores the none in the kept cache; the next two calls, one of them
    // a plain synchronous load, are answered from there, hence a single log line.
    EXPECT_EQ(loader.GetOrLoadCacheAsset<engine::AudioClip>("Audio/gone", AssetKind::AudioClip), nullptr);
    EXPECT_EQ(loader.GetOrLoadCacheAsset<engine::AudioClip>("Audio/gone", AssetKind::AudioClip), nullptr);
    EXPECT_EQ(loader.SyncLoadAudioClip("Audio/gone"), nullptr);
    EXPECT_EQ(CountLines("[ResourcesLoader]Load Asset Is Null:Audio/gone"), 1);
    EXPECT_EQ(loader.loadedPaths(), std::vector<std::string>{"Audio/gone"});
    loader.UnloadLoadedAssets();  // the group's release
    EXPECT_FALSE(res().HasCachedAsset("Audio/gone"));
    // Removing a path that is not cached logs this line. The stored none is a real entry, so the
    // release finds it and stays quiet.
    EXPECT_FALSE(LogContains("[ResMgr]Del Cache Asset Is Null"));
}

TEST_F(DynamicAssetLoaderTest, AsynchronousMissRecordsThePathButLeavesTheSceneCache) {
    WriteAsset("Data/Tip.txt", "tip");
    DynamicAssetLoader loader;
    std::shared_ptr<TextAsset> got;
    loader.LoadTypeAsset("Data/Tip", AssetKind::TextFile, [&](const Asset& a) { got = a.As<TextAsset>(); }, false);
    // The path is recorded when the load is issued, one frame before the asset arrives.
    EXPECT_EQ(loader.loadedPaths(), std::vector<std::string>{"Data/Tip"});
    Step(0.016f);
    ASSERT_NE(got, nullptr);
    EXPECT_FALSE(res().HasDynamicAsset("Data/Tip"));
    // Into the kept cache on request, recorded once more.
    EXPECT_NE(loader.GetOrLoadCacheAsset<TextAsset>("Data/Tip", AssetKind::TextFile), nullptr);
    EXPECT_TRUE(res().HasCachedAsset("Data/Tip"));
    // Only the list is forgotten. The asset stays in the kept cache, but this loader no longer
    // knows the path.
    loader.ClearLoadedPaths();
    EXPECT_TRUE(loader.loadedPaths().empty());
    EXPECT_TRUE(res().HasCachedAsset("Data/Tip"));
}

TEST_F(DynamicAssetLoaderTest, ComponentForgetsItsLoadersPathsWhenItsObjectGoes) {
    WriteAsset("Data/Tip.txt", "tip");
    // Shared ownership keeps the loader alive after the component is gone, so its list can still
    // be read.
    auto loader = std::make_shared<DynamicAssetLoader>();
    auto* holder = engine::GameObject::Create("World");
    holder->AddComponent<DynamicAssetLoaderComponent>()->Set(loader);
    loader->SyncLoadTextFile("Data/Tip");
    EXPECT_EQ(loader->loadedPaths().size(), 1u);
    engine::Object::Destroy(holder);
    Step(0.016f);
    EXPECT_TRUE(loader->loadedPaths().empty());
    // The component clears the loader's list and nothing else; the scene cache keeps its entry
    // until the scene changes.
    EXPECT_TRUE(res().HasDynamicAsset("Data/Tip"));
}

class SpawnPoolMgrTest : public AssetFixture {};

TEST_F(SpawnPoolMgrTest, SpawnsCopiesReusesRecycledOnesAndCountsThem) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    auto* spawnRoot = engine::GameObject::Create("Spawned");
    auto* recycleRoot = engine::GameObject::Create("Recycled");
    SpawnPoolMgr pools;
    // The recycle parent comes first and the spawn parent second. Both are transforms, so swapping
    // them would still compile.
    pools.SetParents(&recycleRoot->transform(), &spawnRoot->transform());
    std::vector<std::string> events;
    // All three callbacks append to one list, so the order between them is checked as well as
    // their number.
    pools.SetCallbacks([&](engine::GameObject*) { events.push_back("create"); },
                       [&](engine::GameObject*) { events.push_back("spawn"); },
                       [&](engine::GameObject*) { events.push_back("recycle"); });
    engine::GameObject* a = pools.Spawn("Prefab/Coin");
    engine::GameObject* b = pools.Spawn("Prefab/Coin");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &spawnRoot->transform());
    EXPECT_EQ(pools.GetTotalCount(), 2);

    pools.Recycle("Prefab/Coin", a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform().parent(), &recycleRoot->transform());
    // The idle copy is handed out again instead of a new one, so the total stays at 2.
    EXPECT_EQ(pools.Spawn("Prefab/Coin"), a);
    // Without a path the manager has to find the owning pool from the object itself.
    pools.Recycle(b);
    // Two fresh spawns give create and spawn each, then a is recycled, reused with a spawn but no
    // create, and last b is recycled.
    EXPECT_EQ(events, (std::vector<std::string>{"create", "spawn", "create", "spawn", "recycle", "spawn", "recycle"}));

    // Not made by any pool: nothing changes.
    auto* stranger = engine::GameObject::Create("Stranger");
    pools.Recycle(stranger);
    pools.Recycle("Prefab/Coin", stranger);
    EXPECT_TRUE(stranger->activeSelf());
    EXPECT_EQ(pools.GetTotalCount(), 2);

    // Handles, because the raw pointers must not be used once the objects are destroyed; a handle
    // answers null instead. At this point a is spawned and b is recycled, so Clear has to deal
    // with both states.
    engine::Handle<engine::GameObject> first = a, second = b;
    pools.Clear();
    EXPECT_EQ(pools.GetTotalCount(), 0);
    EXPECT_FALSE(pools.HasPool("Prefab/Coin"));
    Step(0.016f);
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
}

TEST_F(SpawnPoolMgrTest, MissingTemplateAnswersNoneMakesNoPoolAndALaterSpawnRetries) {
    engine::SceneManager::SetBuildScenes({"0_Main", "1_Lobby"});
    engine::SceneManager::LoadScene("0_Main");
    SpawnPoolMgr pools;
    EXPECT_EQ(pools.Spawn("Prefab/Later"), nullptr);
    EXPECT_TRUE(LogContains("[SpawnPoolMgr]Spawn: no template at Prefab/Later"));
    EXPECT_FALSE(pools.HasPool("Prefab/Later"));
    // The scene's cache keeps the none for the scene: a file written now is found after the switch.
    WriteAsset("Prefab/Later.prefab", kCoinPrefab);
    // The file exists by now, yet the none stored by the first spawn still answers.
    EXPECT_EQ(pools.Spawn("Prefab/Later"), nullptr);
    EXPECT_FALSE(pools.HasPool("Prefab/Later"));
    engine::SceneManager::LoadScene("1_Lobby");
    EXPECT_NE(pools.Spawn("Prefab/Later"), nullptr);
    EXPECT_TRUE(pools.HasPool("Prefab/Later"));
}

}  // namespace
}  // namespace tovrane
