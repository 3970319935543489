/*
 * Drives the preload pipeline one frame at a time and checks when loads are issued, counted,
 * completed and released. A group is a list of paths with kinds; the pipeline waits a frame,
 * issues up to six loads per frame through the caller's AssetLoader, and calls back once all have
 * answered. Finished groups stay registered under their id until ReleasePreLoad, which works from
 * the paths the loader recorded. A group arriving while another runs is queued. Permanent assets
 * take the same route but end by running handlers and sending a message.
 */
#include "services/asset/LoadPipelineMgr.h"

#include <any>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "platform/engine/Log.h"
#include "services/asset/AssetCache.h"
#include "services/asset/AssetLoader.h"
#include "tests/services/asset/AssetTestSupport.h"

namespace tovrane {
namespace {

using test::AssetFixture;
using Group = LoadPipelineMgr::PreLoadAssets;

class LoadPipelineMgrTest : public AssetFixture {
protected:
    // The base set-up runs first, so the pipeline is initialised on top of a ready asset
    // environment.
    void SetUp() override {
        AssetFixture::SetUp();
        pipe().Init();
    }
    LoadPipelineMgr& pipe() { return *LoadPipelineMgr::Instance(); }

    // n text assets "Data/<prefix><i>".
    Group WriteGroup(int n, const std::string& prefix = "T") {
        // WriteGroup(2, "B") writes Data/B0.txt and Data/B1.txt and returns Data/B0 and Data/B1,
        // since load paths carry no extension. Tests with two groups pass different prefixes,
        // otherwise the second group would hit what the first one cached.
        Group group;
        for (int i = 0; i < n; ++i) {
            std::string path = "Data/";
            path.append(prefix).append(std::to_string(i));
            std::string text = "text ";
            text.append(std::to_string(i));
            WriteAsset(path + ".txt", text);
            group.emplace_back(path, AssetKind::TextFile);
        }
        return group;
    }
    // Counts log lines holding the fragment; a line that holds it twice still counts once.
    int CountLines(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.text.find(fragment) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(LoadPipelineMgrTest, ThirteenAssetsIssueSixSixOneAfterTheFrameWaitsAndReportEachLoad) {
    const Group group = WriteGroup(13);
    AssetLoader loader;
    std::vector<std::pair<int, int>> progress;
    int completions = 0;
    pipe().PreLoad(5, &loader, group, [&](int loaded, int total) { progress.emplace_back(loaded, total); },
                   [&] { ++completions; });
    EXPECT_TRUE(pipe().isPreLoading());
    EXPECT_TRUE(pipe().IsRegistered(5));
    std::vector<std::size_t> issued;
    for (int frame = 0; frame < 6; ++frame) {
        // Sampled before the step, so entry k is the number issued after k steps: nothing after 0
        // and 1, then 6, 12 and 13.
        issued.push_back(loader.loadedPaths().size());
        Step(0.016f);
    }
    // Frame 1 ends with the first wait over; each later frame issues up to six.
    EXPECT_EQ(issued, (std::vector<std::size_t>{0, 0, 6, 12, 13, 13}));
    ASSERT_EQ(progress.size(), 13u);
    // Progress is reported per asset and not per batch, counting 1 of 13 up to 13 of 13 without
    // gaps.
    for (int i = 0; i < 13; ++i) EXPECT_EQ(progress[i], std::make_pair(i + 1, 13));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pipe().isPreLoading());
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]AllPreLoadComplete: 5"));
    for (const auto& [path, kind] : group) EXPECT_TRUE(res().HasCachedAsset(path)) << path;
    // The id remains current after completion; the next PreLoad logs it as the one before.
    EXPECT_EQ(pipe().GetCurrPreLoadId(), 5);
}

TEST_F(LoadPipelineMgrTest, EmptyGroupCompletesBeforeReturningAndRegistersNothing) {
    AssetLoader loader;
    int completions = 0;
    pipe().PreLoad(3, &loader, Group{}, nullptr, [&] { ++completions; });
    // The callback has already run when PreLoad returns, so a caller must be ready for completion
    // inside the call.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(pipe().IsRegistered(3));
    EXPECT_FALSE(pipe().isPreLoading());
    // An empty group does not become the current one either.
    EXPECT_EQ(pipe().GetCurrPreLoadId(), 0);
    // Not registered, so the same id loads a real group afterwards.
    pipe().PreLoad(3, &loader, WriteGroup(2), nullptr, [&] { ++completions; });
    // A small group is issued on the second step; the remaining steps give its loads time to
    // answer.
    StepFrames(4, 0.016f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(pipe().IsRegistered(3));
}

TEST_F(LoadPipelineMgrTest, EachPreLoadLogsTheIdOfTheOneBefore) {
    AssetLoader loader;
    pipe().PreLoad(7, &loader, WriteGroup(1, "A"), nullptr, nullptr);
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]PreLoad: 0"));
    // The first group has to finish here, or the second would be queued instead of started.
    StepFrames(4, 0.016f);
    AssetLoader other;
    pipe().PreLoad(8, &other, WriteGroup(1, "B"), nullptr, nullptr);
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]PreLoad: 7"));
}

TEST_F(LoadPipelineMgrTest, ReleaseDeletesExactlyThePathsTheGroupsLoaderRecorded) {
    const Group group = WriteGroup(3);
    // Already kept: a cache hit, so the loader does not record it and the release leaves it.
    res().AddCachedAsset("Data/T0", res().SyncLoadObject("Data/T0"));
    WriteAsset("Data/Other.txt", "other");
    WriteAsset("Data/Elsewhere.txt", "elsewhere");
    res().AddCachedAsset("Data/Elsewhere", res().SyncLoadObject("Data/Elsewhere"));
    AssetLoader loader;
    pipe().PreLoad(1, &loader, group, nullptr, nullptr);
    StepFrames(4, 0.016f);
    // Another service loading through the scene's loader meanwhile: released with the group.
    loader.GetOrLoadCacheAsset<TextAsset>("Data/Other", AssetKind::TextFile);
    // Recorded in the order of loading. T0 is absent because it was a hit, and Other is present
    // although it is not in the group.
    EXPECT_EQ(loader.loadedPaths(), (std::vector<std::string>{"Data/T1", "Data/T2", "Data/Other"}));

    // The release follows the loader's list and not the group: T0 stays despite being in the
    // group, while Other goes despite being outside it.
    pipe().ReleasePreLoad(1);
    EXPECT_TRUE(res().HasCachedAsset("Data/T0"));
    EXPECT_FALSE(res().HasCachedAsset("Data/T1"));
    EXPECT_FALSE(res().HasCachedAsset("Data/T2"));
    EXPECT_FALSE(res().HasCachedAsset("Data/Other"));
    EXPECT_TRUE(res().HasCachedAsset("Data/Elsewhere"));
    EXPECT_TRUE(loader.loadedPaths().empty());
    EXPECT_FALSE(pipe().IsRegistered(1));
    // Unknown or already released: nothing.
    engine::LogSink::Instance().Clear();
    pipe().ReleasePreLoad(1);
    pipe().ReleasePreLoad(42);
    EXPECT_TRUE(engine::LogSink::Instance().Lines().empty());
}

TEST_F(LoadPipelineMgrTest, PreLoadArrivingWhileOneRunsWaitsAndThenLoads) {
    AssetLoader first, second;
    std::vector<std::string> done;
    pipe().PreLoad(1, &first, WriteGroup(3, "A"), nullptr, [&] { done.push_back("first"); });
    pipe().PreLoad(2, &second, WriteGroup(2, "B"), nullptr, [&] { done.push_back("second"); });
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]PreLoading Now, Queued PreLoad 2"));
    EXPECT_EQ(pipe().queuedCount(), 1u);
    // Long enough for both groups in a row, each with its own wait, issue and answers.
    StepFrames(10, 0.016f);
    EXPECT_EQ(done, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(pipe().IsRegistered(1));
    EXPECT_TRUE(pipe().IsRegistered(2));
    EXPECT_TRUE(res().HasCachedAsset("Data/B1"));
    // The queued id becomes current when its group gets its turn, not when it is queued.
    EXPECT_EQ(pipe().GetCurrPreLoadId(), 2);
}

TEST_F(LoadPipelineMgrTest, RegisteredIdCompletesAtOnceFromTheCache) {
    AssetLoader loader;
    const Group group = WriteGroup(2);
    pipe().PreLoad(4, &loader, group, nullptr, nullptr);
    StepFrames(4, 0.016f);
    int completions = 0;
    // The id is still registered from the first run, so nothing is issued and the callback runs
    // inside the call.
    pipe().PreLoad(4, &loader, group, nullptr, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]Repeat PreLoad 4"));
    EXPECT_FALSE(pipe().isPreLoading());
}

TEST_F(LoadPipelineMgrTest, AllCachedGroupCompletesOnItsLastIssueAndFailedLoadsStillCount) {
    const Group cached = WriteGroup(8);
    // Filling the kept cache beforehand turns all eight loads into hits, so none of them has to
    // wait for a frame to answer.
    for (const auto& [path, kind] : cached) res().AddCachedAsset(path, res().SyncLoadObject(path));
    AssetLoader loader;
    int completions = 0;
    pipe().PreLoad(1, &loader, cached, nullptr, [&] { ++completions; });
    StepFrames(2, 0.016f);  // the first wait, then six answered from the cache
    EXPECT_EQ(completions, 0);
    Step(0.016f);  // the last two, answered at once
    // With no answer outstanding, the group completes on the very step that issues items seven and
    // eight.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loader.loadedPaths().empty());

    Group withMissing = WriteGroup(2, "M");
    withMissing.emplace_back("Data/Missing", AssetKind::TextFile);
    pipe().PreLoad(2, &loader, withMissing, nullptr, [&] { ++completions; });
    StepFrames(4, 0.016f);
    // The missing asset counts towards the total of three. If failures were not counted, the group
    // would never complete and the queue behind it would stall.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(LogContains("[ResourcesLoader]Load Asset Is Null:Data/Missing"));
    EXPECT_FALSE(res().HasCachedAsset("Data/Missing"));
}

TEST_F(LoadPipelineMgrTest, PermanentLoadLogsFillsTheCachesAndThenAnnounces) {
    WriteAsset("Shader/A.shader", "");
    WriteAsset("Material/M.mat", R"({"shader":"A"})");
    WriteAsset("Audio/clip.wav", test::TinyWav(80));
    res().SetPermanentAssets({{"Shader/A", AssetKind::Shader},
                              {"Material/M", AssetKind::Material},
                              {"Audio/clip", AssetKind::AudioClip},
                              {"Shader/Missing", AssetKind::Shader}});
    std::vector<std::string> order;
    const int handler = ResMgr::AddPermanentAssetsHandler([&] {
        // Looks the shader up at the moment the handler runs, so the recorded text tells whether
        // the cache was filled by then.
        order.push_back(AssetCache::Instance()->GetShader("Shader/A") ? "handler after cache" : "handler before cache");
    });
    auto listener = AppDispatcher::Listener::FromLambda([&](const std::any&) { order.push_back("msg 8"); });
    AppDispatcher::Instance().AddListener(AppMsg::PermanentAssetsInitEnd, listener);
    // The counter is static and may already have moved, so the test compares against a snapshot.
    const int warmups = engine::Shader::warmupAllCount();

    res().InitPermanentAssets();
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]LoadPermanentAssets"));
    // The request only starts the load; handlers and message wait for later frames.
    EXPECT_TRUE(order.empty());
    StepFrames(4, 0.016f);
    // Handler and listener hold references to locals of this test and are registered in shared
    // places, so both are taken out before the test ends.
    ResMgr::RemovePermanentAssetsHandler(handler);
    AppDispatcher::Instance().RemoveListener(AppMsg::PermanentAssetsInitEnd, listener);

    EXPECT_TRUE(LogContains("[LoadPipelineMgr]AllLoadPermanentComplete"));
    EXPECT_EQ(order, (std::vector<std::string>{"handler after cache", "msg 8"}));
    EXPECT_NE(AssetCache::Instance()->GetMaterial("Material/M"), nullptr);
    EXPECT_EQ(AssetCache::Instance()->GetShader("Shader/Missing"), nullptr);
    // The path is cached, but as a shader; asking for a font under it gives none.
    EXPECT_EQ(AssetCache::Instance()->GetFont("Shader/A"), nullptr);
    // One warm-up for the whole list, not one per shader.
    EXPECT_EQ(engine::Shader::warmupAllCount(), warmups + 1);
    EXPECT_EQ(CountLines("[ResourcesLoader]Load Asset Is Null:Shader/Missing"), 1);
}

TEST_F(LoadPipelineMgrTest, EmptyPermanentListCompletesAtOnce) {
    int completions = 0;
    // The empty list still goes through the completion step, with its log line and callback, but
    // without waiting for a frame.
    pipe().LoadPermanentAssets(ResMgr::PermanentAssets{}, [&] { ++completions; });
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(LogContains("[LoadPipelineMgr]AllLoadPermanentComplete"));
}

}  // namespace
}  // namespace tovrane
