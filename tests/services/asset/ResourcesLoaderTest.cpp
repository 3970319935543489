/*
 * Tests the layer that turns a path and a kind into an object, without the caches above it. One
 * table runs each kind of load both synchronously and over a frame, and the remaining tests cover
 * results derived from a template and a file nested too deeply. Failures come back as null with a
 * log line, never as a missing callback.
 */
#include "services/asset/ResourcesLoader.h"

#include <functional>
#include <string>

#include "services/asset/AssetLoader.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using test::AssetFixture;

class ResourcesLoaderTest : public AssetFixture {
protected:
    ResourcesLoader& loader() { return *ResourcesLoader::Instance(); }
};

TEST_F(ResourcesLoaderTest, LoadsByPathAndKindAtOnceAndOverFrames) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    WriteAsset("Texture/bg.png", "");
    WriteAsset("Data/Config/Local_1.json", "{}");
    // The loads have callbacks of different types. Each entry boils its result down to one bool
    // passed to done, so a single loop can run them all.
    struct Case {
        const char* label;
        std::function<void(ResourcesLoader&, bool, std::function<void(bool)>)> load;
    } cases[] = {
        {"Template", [](ResourcesLoader& l, bool s, auto done) { l.LoadTemplate("Prefab/Coin", [=](engine::GameObject* g) { done(g && g->name() == "Coin"); }, s); }},
        {"Clone", [](ResourcesLoader& l, bool s, auto done) { l.LoadClone("Prefab/Coin", [=](engine::GameObject* g) { done(g && g->name() == "Coin(Clone)"); }, s); }},
        {"Sprite", [](ResourcesLoader& l, bool s, auto done) { l.LoadSprite("Prefab/Coin", [=](auto sp) { done(sp && sp->name == "coin"); }, s); }},
        {"Texture", [](ResourcesLoader& l, bool s, auto done) { l.LoadTexture("Texture/bg", [=](auto t) { done(t != nullptr); }, s); }},
        {"TextData", [](ResourcesLoader& l, bool s, auto done) { l.LoadTextData("Data/Config/Local_1", [=](auto t) { done(t && t->text == "{}"); }, s); }},
        {"Generic", [](ResourcesLoader& l, bool s, auto done) { l.Load<TextAsset>("Data/Config/Local_1", [=](auto t) { done(t != nullptr); }, s); }},
        // The file is there but holds another class: none, after the null line.
        {"WrongClass", [](ResourcesLoader& l, bool s, auto done) { l.LoadAudio("Texture/bg", [=](auto a) { done(a == nullptr); }, s); }},
    };
    for (const auto& c : cases) {
        // Synchronous first, so the asynchronous pass meets an asset that was loaded before and
        // still has to wait for the frame.
        for (bool isSync : {true, false}) {
            int calls = 0;
            bool ok = false;
            c.load(loader(), isSync, [&](bool got) {
                ++calls;
                ok = got;
            });
            // Before the step, the synchronous load has called back once and the asynchronous one
            // not at all.
            EXPECT_EQ(calls, isSync ? 1 : 0) << c.label << " before a frame, sync " << isSync;
            Step(0.016f);
            // Checked after the step for both modes: it catches a late asynchronous answer as well
            // as a second call from the synchronous one.
            EXPECT_EQ(calls, 1) << c.label << " sync " << isSync;
            EXPECT_TRUE(ok) << c.label << " sync " << isSync;
        }
    }
    EXPECT_TRUE(LogContains("[ResourcesLoader]Load Asset Is Null:Texture/bg"));
}

TEST_F(ResourcesLoaderTest, SynchronousCloneAndSpriteComeFromTheTemplate) {
    WriteAsset("Prefab/Coin.prefab", kCoinPrefab);
    engine::GameObject* tmpl = loader().SyncLoadTemplate("Prefab/Coin");
    ASSERT_NE(tmpl, nullptr);
    engine::GameObject* copy = loader().SyncLoadClone("Prefab/Coin");
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, tmpl);
    // The sprite is the very one held by the template's renderer, not a copy.
    EXPECT_EQ(loader().SyncLoadSprite("Prefab/Coin"), tmpl->GetComponent<engine::SpriteRenderer>()->sprite);
    // Without a template there is nothing to copy or to take a sprite from, so both calls answer
    // null.
    EXPECT_EQ(loader().SyncLoadClone("Prefab/None"), nullptr);
    EXPECT_EQ(loader().SyncLoadSprite("Prefab/None"), nullptr);
    EXPECT_TRUE(LogContains("[ResourcesLoader]Load Asset Is Null:Prefab/None"));
}

TEST_F(ResourcesLoaderTest, NestingTooDeepIsMalformedNotACrash) {
    std::string text;
    constexpr int kDepth = 20000;
    // Each round opens an object and an array, so 20000 rounds nest 40000 levels deep. The closing
    // loop matches them, which leaves the text well formed and makes depth the only reason to
    // refuse it.
    for (int i = 0; i < kDepth; ++i) text += R"({"children":[)";
    text += "{}";
    for (int i = 0; i < kDepth; ++i) text += "]}";
    WriteAsset("Prefab/Deep.prefab", text);
    EXPECT_EQ(loader().SyncLoadTemplate("Prefab/Deep"), nullptr);
    EXPECT_TRUE(LogContains("[AssetStore]Malformed Asset: Prefab/Deep"));
}

}  // namespace
}  // namespace tovrane
