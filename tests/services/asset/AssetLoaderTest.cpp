/*
 * Loads small files of each asset kind through AssetLoader and checks what comes back, when the
 * callback runs and which paths are recorded. A synchronous load calls back before it returns; a
 * load over frames waits for a step, unless the asset is already cached. Missing, malformed or
 * wrongly typed assets give none, not an exception. The loader keeps its own list of loaded paths,
 * apart from the cache in ResMgr, and unloading walks that list against the cache.
 */
#include "services/asset/AssetLoader.h"

#include <functional>
#include <string>

#include "services/asset/ResourcesLoader.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using test::AssetFixture;

class AssetLoaderTest : public AssetFixture {
protected:
    // Files are written with their extensions but loaded without them. Several assets take their
    // name from the file, such as bg, bgm and Roboto.
    void WriteAll() {
        WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
        // The hex escape ends at P, which is no hex digit, so the content is the byte 0x89
        // followed by PNG. These four bytes are enough for the texture to load.
        WriteAsset("Texture/bg.png", "\x89PNG");
        WriteAsset("Audio/bgm.wav", test::TinyWav(800));
        WriteAsset("Data/Config/Local_1.json", R"({"rows":[1,2]})");
        WriteAsset("Material/Glow.mat", R"({"shader":"Sprites/Default","renderQueue":3000})");
        WriteAsset("Shader/Blur.shader", "Shader \"Blur\" {}");
        // An empty file is enough here: the font takes its name from the path, and the video is
        // only checked for being present.
        WriteAsset("DynamicFont/Roboto.ttf", "");
        WriteAsset("Video/intro.mp4", "");
        WriteAsset("Anim/Hero.controller", R"({"states":["Idle","Run"]})");
        WriteAsset("Data/Level.asset", R"({"rows":3})");
    }
};

// Each kind, loaded at once and over frames through the same typed operation.
struct KindCase {
    const char* label;
    // Each adapter reduces its typed result to one bool, which lets a single loop drive operations
    // whose callbacks take different types.
    std::function<void(AssetLoader&, bool isSync, std::function<void(bool gotSomething)>)> load;
};

TEST_F(AssetLoaderTest, EveryKindLoadsAtOnceAndOverFrames) {
    WriteAll();
    // The inner lambdas copy done, because a load over frames calls them after the adapter has
    // returned and its parameters are gone.
    const KindCase cases[] = {
        {"Object", [](AssetLoader& l, bool s, auto done) { l.LoadObject("Audio/bgm", [=](const Asset& a) { done(a.Is(AssetClass::AudioClip)); }, s); }},
        {"Template", [](AssetLoader& l, bool s, auto done) { l.LoadTemplate("Prefab/Coin", [=](engine::GameObject* g) { done(g && g->name() == "Coin"); }, s); }},
        {"Clone", [](AssetLoader& l, bool s, auto done) { l.LoadInstance("Prefab/Coin", [=](engine::GameObject* g) { done(g && g->name() == "Coin(Clone)"); }, s); }},
        {"Sprite", [](AssetLoader& l, bool s, auto done) { l.LoadSprite("Prefab/Coin", [=](auto sp) { done(sp && sp->name == "coin" && sp->size.x == 2); }, s); }},
        {"Texture", [](AssetLoader& l, bool s, auto done) { l.LoadTexture("Texture/bg", [=](auto t) { done(t && t->name == "bg"); }, s); }},
        {"Audio", [](AssetLoader& l, bool s, auto done) { l.LoadAudioClip("Audio/bgm", [=](auto a) { done(a && a->name == "bgm"); }, s); }},
        {"TextData", [](AssetLoader& l, bool s, auto done) { l.LoadTextFile("Data/Config/Local_1", [=](auto t) { done(t && t->text == R"({"rows":[1,2]})"); }, s); }},
        {"Material", [](AssetLoader& l, bool s, auto done) { l.LoadMaterial("Material/Glow", [=](auto m) { done(m && m->renderQueue == 3000); }, s); }},
        {"Shader", [](AssetLoader& l, bool s, auto done) { l.LoadShader("Shader/Blur", [=](auto sh) { done(sh && sh->name == "Blur"); }, s); }},
        {"Font", [](AssetLoader& l, bool s, auto done) { l.LoadFont("DynamicFont/Roboto", [=](auto f) { done(f && f->name == "Roboto"); }, s); }},
        {"Video", [](AssetLoader& l, bool s, auto done) { l.LoadVideoClip("Video/intro", [=](auto v) { done(v != nullptr); }, s); }},
        {"AnimController", [](AssetLoader& l, bool s, auto done) { l.LoadAnimationController("Anim/Hero", [=](auto c) { done(c && c->states.size() == 2); }, s); }},
        {"DataAsset", [](AssetLoader& l, bool s, auto done) { l.LoadDataObject("Data/Level", [=](auto d) { done(d && d->data["rows"] == 3); }, s); }},
        {"Generic", [](AssetLoader& l, bool s, auto done) { l.Load<engine::Texture>("Texture/bg", [=](auto t) { done(t != nullptr); }, s); }},
    };
    for (const auto& c : cases) {
        for (bool isSync : {true, false}) {
            // A new loader for each run, so that exactly one recorded path can be expected at the
            // end.
            AssetLoader loader;
            int calls = 0;
            bool ok = false;
            c.load(loader, isSync, [&](bool got) {
                ++calls;
                ok = got;
            });
            EXPECT_EQ(calls, isSync ? 1 : 0) << c.label << " before a frame, sync " << isSync;
            // One frame is enough for a pending load; the second shows that the callback is not
            // repeated.
            Step(0.016f);
            Step(0.016f);
            EXPECT_EQ(calls, 1) << c.label << " sync " << isSync;
            EXPECT_TRUE(ok) << c.label << " sync " << isSync;
            EXPECT_EQ(loader.loadedPaths().size(), 1u) << c.label;
        }
    }
}

TEST_F(AssetLoaderTest, SynchronousLoadsOfEveryKind) {
    WriteAll();
    AssetLoader l;
    EXPECT_TRUE(l.SyncLoadObject("Data/Level"));
    // A template is one shared object, the same on every load, while each instance is a new clone.
    // Changing a template would therefore show in its later users.
    EXPECT_EQ(l.SyncLoadTemplate("Prefab/Coin"), l.SyncLoadTemplate("Prefab/Coin"));
    EXPECT_NE(l.SyncLoadInstance("Prefab/Coin"), l.SyncLoadInstance("Prefab/Coin"));
    EXPECT_EQ(l.SyncLoadSprite("Prefab/Coin")->name, "coin");
    EXPECT_TRUE(l.SyncLoadTexture("Texture/bg"));
    EXPECT_TRUE(l.SyncLoadAudioClip("Audio/bgm"));
    // The text {"rows":[1,2]} is 14 bytes long, so nothing is added to it or stripped from it.
    EXPECT_EQ(l.SyncLoadTextFile("Data/Config/Local_1")->bytes().size(), 14u);
    EXPECT_EQ(l.SyncLoadMaterial("Material/Glow")->shader, "Sprites/Default");
    EXPECT_TRUE(l.SyncLoadShader("Shader/Blur"));
    EXPECT_TRUE(l.SyncLoadFont("DynamicFont/Roboto"));
    EXPECT_TRUE(l.SyncLoadVideoClip("Video/intro"));
    EXPECT_TRUE(l.SyncLoadAnimationController("Anim/Hero"));
    EXPECT_TRUE(l.SyncLoadDataObject("Data/Level"));
    EXPECT_TRUE(l.SyncLoadTypeAsset("Texture/bg", AssetKind::Texture).Is(AssetClass::Texture));
    // The generic kind gives none even though the file exists and loads as a texture in the line
    // above.
    EXPECT_FALSE(l.SyncLoadTypeAsset("Texture/bg", AssetKind::Generic));
}

TEST_F(AssetLoaderTest, MissingAssetOverFramesCallsBackLaterWithNone) {
    AssetLoader loader;
    int calls = 0;
    // With the last argument left out the load runs over frames, so even a failure is reported
    // only after a step.
    loader.LoadTexture("Texture/none", [&](auto t) {
        ++calls;
        EXPECT_EQ(t, nullptr);
    });
    EXPECT_EQ(calls, 0);
    Step(0.016f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(LogContains("[ResourcesLoader]Load Asset Is Null:Texture/none"));
}

TEST_F(AssetLoaderTest, MalformedFilesAreReportedWithTheirPathAndGiveNone) {
    WriteAsset("Prefab/Broken.prefab", "{ not json");
    // Valid JSON, unlike the file above, but its position holds two numbers where the coin prefab
    // has three. Bad syntax and bad shape end in the same log prefix and the same null.
    WriteAsset("Prefab/Shape.prefab", R"({"position":[1,2],"children":[{"name":"x"}]})");
    WriteAsset("Material/Bad.mat", "[1,");
    AssetLoader loader;
    EXPECT_EQ(loader.SyncLoadTemplate("Prefab/Broken"), nullptr);
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Prefab/Broken"));
    EXPECT_EQ(loader.SyncLoadInstance("Prefab/Shape"), nullptr);
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Prefab/Shape"));
    // A sprite is taken from a prefab, so a malformed prefab gives no sprite either.
    EXPECT_EQ(loader.SyncLoadSprite("Prefab/Shape"), nullptr);
    // The check inside the callback proves nothing if the callback does not run, hence the flag.
    bool called = false;
    loader.LoadMaterial("Material/Bad", [&](auto m) {
        called = true;
        EXPECT_EQ(m, nullptr);
    });
    Step(0.016f);
    EXPECT_TRUE(called);
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Material/Bad"));
}

TEST_F(AssetLoaderTest, AssetOfAnotherTypeGivesNone) {
    WriteAll();
    AssetLoader loader;
    EXPECT_EQ(loader.SyncLoadAudioClip("Texture/bg"), nullptr);
    res().AddCachedAsset("Texture/bg", loader.SyncLoadObject("Texture/bg"));
    // Starts non-null, so the null check below passes only if the callback ran and handed over
    // none. No frame is stepped: with the asset cached, the callback comes inside the call.
    std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>();
    loader.LoadAudioClip("Texture/bg", [&](auto c) { clip = c; });
    EXPECT_EQ(clip, nullptr);
    // The cached entry is still there, as the next line shows; only the request for another type
    // gives null.
    EXPECT_EQ(loader.GetCacheAsset<engine::AudioClip>("Texture/bg"), nullptr);
    EXPECT_NE(loader.GetCacheAsset<engine::Texture>("Texture/bg"), nullptr);
}

TEST_F(AssetLoaderTest, SpriteOfATemplateWithoutRendererIsNone) {
    WriteAsset("Prefab/Empty.prefab", R"({"name":"Empty"})");
    AssetLoader loader;
    EXPECT_EQ(loader.SyncLoadSprite("Prefab/Empty"), nullptr);
}

TEST_F(AssetLoaderTest, LoadTypeAssetWithGenericOrNoKindNeverCallsBack) {
    WriteAll();
    AssetLoader loader;
    int calls = 0;
    // A generic or unknown kind drops the request without a callback, even when synchronous, so a
    // caller must not wait on one.
    loader.LoadTypeAsset("Texture/bg", AssetKind::Generic, [&](const Asset&) { ++calls; }, true);
    loader.LoadTypeAsset("Texture/bg", static_cast<AssetKind>(42), [&](const Asset&) { ++calls; }, true);
    Step(0.016f);
    EXPECT_EQ(calls, 0);
    Asset got;
    loader.LoadTypeAsset("Prefab/Coin", AssetKind::Clone, [&](const Asset& a) { got = a; }, true);
    // Stops the test here on null, since the next line dereferences the object.
    ASSERT_NE(got.As<engine::GameObject>(), nullptr);
    EXPECT_EQ(got.As<engine::GameObject>()->name(), "Coin(Clone)");
}

TEST_F(AssetLoaderTest, RecordedTwiceCachedOnceUnloadsOnceThenLogs) {
    WriteAll();
    AssetLoader loader;
    loader.SyncLoadTexture("Texture/bg");
    // A null callback is accepted, and the path is recorded a second time: the list keeps
    // duplicates.
    loader.LoadTexture("Texture/bg", nullptr, true);
    EXPECT_EQ(loader.loadedPaths(), (std::vector<std::string>{"Texture/bg", "Texture/bg"}));
    EXPECT_NE(loader.GetOrLoadCacheAsset<engine::Texture>("Texture/bg", AssetKind::Texture), nullptr);
    EXPECT_EQ(loader.loadedPaths().size(), 3u);  // the cache was empty, so it loaded and recorded
    res().RemoveCachedAsset("Texture/bg");
    // Loading the asset for the cache records the path a fourth time, so there are now four
    // records against one cache entry.
    res().AddCachedAsset("Texture/bg", loader.SyncLoadObject("Texture/bg"));
    // The first record removes the entry; the later ones find nothing and log it. The records
    // themselves stay until Dispose.
    loader.UnloadLoadedAssets();
    EXPECT_FALSE(res().HasCachedAsset("Texture/bg"));
    EXPECT_TRUE(LogContains("[ResMgr]Del Cache Asset Is Null:Texture/bg"));
    EXPECT_EQ(loader.loadedPaths().size(), 4u);
    loader.Dispose();
    EXPECT_TRUE(loader.loadedPaths().empty());
}

TEST_F(AssetLoaderTest, ResourcesLoaderLivesUnderTheLoaderGroup) {
    WriteAll();
    ResourcesLoader* loader = ResourcesLoader::Instance();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->gameObject()->name(), "ResourcesLoader");
    EXPECT_EQ(loader->GroupName(), std::optional<std::string>("[Loader]"));
    loader->SyncLoadTexture("Texture/bg");
    EXPECT_EQ(loader->loadedResources().count("Texture/bg"), 1u);
}

}  // namespace
}  // namespace tovrane
