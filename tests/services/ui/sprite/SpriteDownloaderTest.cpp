/*
 * Runs the sprite downloader against a local HTTP server and checks what is fetched, shared,
 * cached, refused and given up. Requests go to the one shared downloader, and their callbacks fire
 * while the tests pump engine frames, except for a cached address, which answers inside the call.
 * The server's request counts tell a real download from a shared or cached answer. Each test waits
 * for an address to become idle before reading results, since a failed download makes no callback
 * to wait for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/WebRequest.h"
#include "services/ui/sprite/SpriteDownloader.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WebPump.h"

namespace tovrane {
namespace {

using test::LoopbackHttpServer;

class SpriteDownloaderTest : public test::EngineFixture {
protected:
    // The count is read after the base teardown, so requests still held by the engine are gone by
    // then and anything left is a leak.
    void TearDown() override {
        EngineFixture::TearDown();
        EXPECT_EQ(engine::WebRequest::LiveCount(), 0u);
    }
    SpriteDownloader& downloader() { return *SpriteDownloader::Instance(); }
    // Idle means finished in either way, success or failure, so callers still have to check the
    // outcome. An address with no download under way counts as idle too.
    bool WaitIdle(const std::string& url) {
        return test::PumpWeb(engine(), [&] { return !downloader().IsDownloading(url); });
    }
};

TEST_F(SpriteDownloaderTest, OneDownloadServesEveryWaitingRequestInOrder) {
    LoopbackHttpServer server;
    server.Set("/head.png", 200, test::RedPng2x3());
    const std::string url = server.Url("/head.png");
    std::vector<std::string> calls;
    std::vector<RemoteSpritePtr> sprites;
    for (const char* who : {"first", "second", "third"}) {
        // All three requests are made before a frame is pumped, so the later two join the first
        // download. The name is captured by value because the loop variable changes on each pass.
        downloader().DownloadSprite(url, [&, who](const RemoteSpritePtr& s) {
            calls.push_back(who);
            sprites.push_back(s);
        }, false);
    }
    ASSERT_TRUE(WaitIdle(url));
    EXPECT_EQ(server.Count("/head.png"), 1u);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "third"}));
    ASSERT_TRUE(sprites[0]);
    // The waiting requests receive the same shared sprite, not copies of it.
    EXPECT_EQ(sprites[0], sprites[2]);
    EXPECT_EQ(sprites[0]->width, 2);
    EXPECT_EQ(sprites[0]->height, 3);
    EXPECT_EQ(sprites[0]->pivotX, 0.5f);
    // The picture is 3 pixels high, so a height of 0.03 means 100 pixels to one unit.
    EXPECT_FLOAT_EQ(sprites[0]->sprite->size.y, 0.03f);
    // The first request asked not to keep it: the next one downloads again.
    EXPECT_FALSE(downloader().IsCached(url));
}

TEST_F(SpriteDownloaderTest, TheFirstRequestsFlagDecidesAndACachedAddressAnswersAtOnce) {
    LoopbackHttpServer server;
    server.Set("/a.png", 200, test::RedPng2x3());
    server.Set("/b.png", 200, test::RedPng2x3());
    const std::string a = server.Url("/a.png");
    const std::string b = server.Url("/b.png");
    int got = 0;
    downloader().DownloadSprite(a, [&](const RemoteSpritePtr&) { ++got; }, false);
    // Joins the download started with false, so its own true has no effect and the address is not
    // kept.
    downloader().DownloadSprite(a, [&](const RemoteSpritePtr&) { ++got; }, true);
    downloader().DownloadSprite(b, [&](const RemoteSpritePtr&) { ++got; }, true);
    ASSERT_TRUE(WaitIdle(a));
    ASSERT_TRUE(WaitIdle(b));
    EXPECT_EQ(got, 3);
    EXPECT_FALSE(downloader().IsCached(a));
    ASSERT_TRUE(downloader().IsCached(b));

    bool answered = false;
    // No frame is pumped after this call, so the answer must come from the cache. The false flag
    // does not stop a cached sprite from being used.
    downloader().DownloadSprite(b, [&](const RemoteSpritePtr& s) { answered = s != nullptr; }, false);
    EXPECT_TRUE(answered);  // before DownloadSprite returned
    EXPECT_EQ(server.Count("/b.png"), 1u);
}

// Four kinds of failure are covered: an error status, a body that is no picture, a body one byte
// over the limit, and a picture header announcing a huge size. All ask to be kept, yet none may
// enter the cache or call back.
TEST_F(SpriteDownloaderTest, FailedDownloadsCallNobodyAndFreeTheAddress) {
    LoopbackHttpServer server;
    server.Set("/missing.png", 404, "no");
    server.Set("/text.png", 200, "not a picture");
    server.Set("/huge.png", 200, std::string(SpriteDownloader::kMaxBodyBytes + 1, 'x'));
    server.Set("/bomb.png", 200, test::HugePngHeader());
    int calls = 0;
    for (const char* path : {"/missing.png", "/text.png", "/huge.png", "/bomb.png"}) {
        const std::string url = server.Url(path);
        downloader().DownloadSprite(url, [&](const RemoteSpritePtr&) { ++calls; }, true);
        ASSERT_TRUE(WaitIdle(url)) << path;
        EXPECT_FALSE(downloader().IsCached(url));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(LogContains("[HttpMgr] DownloadSprite() 下载图片失败， WWW.Error:"));
    EXPECT_TRUE(LogContains("picture too large"));

    // These are turned down for their scheme or form, and the address must not stay marked as
    // downloading.
    for (const char* bad : {"file:///etc/passwd", "ftp://127.0.0.1/x.png", ""}) {
        downloader().DownloadSprite(bad, [&](const RemoteSpritePtr&) { ++calls; }, true);
        ASSERT_TRUE(WaitIdle(bad));
    }
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(LogContains("[HttpMgr] DownloadSprite() error : not an http(s) address"));

    // Once the 404 is mended, a new request downloads again.
    server.Set("/missing.png", 200, test::RedPng2x3());
    // A failure is not remembered: the same address is fetched anew and now calls back once.
    downloader().DownloadSprite(server.Url("/missing.png"), [&](const RemoteSpritePtr&) { ++calls; }, false);
    ASSERT_TRUE(WaitIdle(server.Url("/missing.png")));
    EXPECT_EQ(calls, 1);
}

TEST_F(SpriteDownloaderTest, AStalledDownloadGivesUpAfterFiveSeconds) {
    LoopbackHttpServer server;
    LoopbackHttpServer::Answer hang;
    hang.hang = true;
    server.Set("/stall.png", hang);
    const std::string url = server.Url("/stall.png");
    int calls = 0;
    downloader().DownloadSprite(url, [&](const RemoteSpritePtr&) { ++calls; }, true);
    // Waits with a frame time of 0 until the request has reached the server, so that this wait
    // does not use up the five seconds.
    ASSERT_TRUE(test::PumpWeb(engine(), [&] { return server.Count("/stall.png") == 1; }, 0.0f));
    // 48 frames of 0.1 s make 4.8 s and four more make 5.2 s. The 0.2 s on either side of the
    // limit absorbs rounding, as 0.1 has no exact binary form.
    StepFrames(48, 0.1f);
    EXPECT_TRUE(downloader().IsDownloading(url));
    StepFrames(4, 0.1f);
    EXPECT_FALSE(downloader().IsDownloading(url));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(LogContains("Request timeout"));
}

}  // namespace
}  // namespace tovrane
