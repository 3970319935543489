/*
 * Runs the HTTP manager against a server on the local machine and pumps the engine until its
 * callbacks arrive. The tests fix which answers count as success, what a request looks like when
 * it reaches the server, and when a texture comes from the cache instead of the network. Callbacks
 * write into locals of the test, so each test waits for them before it reads or leaves those
 * locals.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/http/HttpMgr.h"
#include "platform/engine/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TestPictures.h"
#include "tests/support/WebPump.h"

namespace tovrane {
namespace {

using test::LoopbackHttpServer;

class HttpMgrTest : public test::EngineFixture {
protected:
    // The count is read after the base teardown, so a request that this teardown lets go of is not
    // reported as still alive.
    void TearDown() override {
        EngineFixture::TearDown();
        EXPECT_EQ(engine::WebRequest::LiveCount(), 0u);
    }
    HttpMgr& http() { return *HttpMgr::Instance(); }
};

TEST_F(HttpMgrTest, OnlyA200WhoseBodyIsNotExactlyErrorSucceeds) {
    LoopbackHttpServer server;
    struct Case {
        const char* path;
        int status;
        const char* body;
        bool isError;
        const char* line;
    };
    // Only status 200 passes, so 204 fails although it is a 2xx code. The body check is exact in
    // case and length: "error" fails, while "Error" and "error " with a trailing space pass. A
    // null line means the log is not looked at for that case.
    const std::vector<Case> cases = {
        {"/ok", 200, "payload", false, nullptr},
        {"/nocontent", 204, "", true, " Code: 204 Text: "},
        {"/missing", 404, "gone", true, " Code: 404 Text: gone"},
        {"/error", 200, "error", true, "[HttpMgr]请求失败"},
        {"/Error", 200, "Error", false, nullptr},
        {"/spaced", 200, "error ", false, nullptr},
    };
    for (const auto& c : cases) server.Set(c.path, c.status, c.body);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        int calls = 0;
        bool isError = false;
        std::string body;
        http().Send(server.Url(c.path), [&](bool e, const HttpBody& b) {
            ++calls;
            isError = e;
            body = b.text();
        }, 5, false, std::nullopt);
        EXPECT_EQ(calls, 0);  // never inside Send
        ASSERT_TRUE(test::PumpWeb(engine(), [&] { return calls > 0; }));
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(isError, c.isError);
        // The body is handed to the callback on failure too, so "gone" arrives together with the
        // 404.
        EXPECT_EQ(body, c.body);
        if (c.line) {
            EXPECT_TRUE(LogContains(c.line));
        }
    }
    EXPECT_TRUE(LogContains("[HttpMgr]" + server.Url("/missing") + " Error: "));
}

TEST_F(HttpMgrTest, NoCallbackSendsNothingAndAPostCarriesOneEmptyNamedField) {
    LoopbackHttpServer server;
    server.Set("/post", 200, "ok");
    // This one has no callback and must never reach the server, which is why three sends leave
    // only two requests below.
    http().Send(server.Url("/post"), nullptr, 5, true, std::nullopt);
    bool done = false;
    http().Send(server.Url("/post"), [&](bool, const HttpBody&) { done = true; }, 5, true, std::nullopt);
    ASSERT_TRUE(test::PumpWeb(engine(), [&] { return done; }));
    done = false;
    http().Send(server.Url("/post"), [&](bool, const HttpBody&) { done = true; }, 5, true,
                std::map<std::string, std::string>{{"a", "b"}});
    ASSERT_TRUE(test::PumpWeb(engine(), [&] { return done; }));
    auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    // A form field with an empty name and an empty value encodes to a lone "=".
    EXPECT_EQ(requests[0].body, "=");
    std::string expected = "=";
    // The map travels as one JSON text, URL-encoded as the value of that same unnamed field, not
    // as a field per key.
    expected += engine::WebRequest::UrlEncode(R"({"a":"b"})");
    EXPECT_EQ(requests[1].body, expected);
}

TEST_F(HttpMgrTest, TexturesAreCachedByTheFirstFinishedDownload) {
    LoopbackHttpServer server;
    server.Set("/p.png", 200, test::RedPng2x3());
    server.Set("/bad.png", 404, "no");
    const std::string url = server.Url("/p.png");
    int got = 0;
    // A null texture adds 100 instead of 1, so a total of exactly 2 proves that both callbacks got
    // a texture.
    http().DownTexture(url, [&](const std::shared_ptr<engine::Texture>& t) { got += t ? 1 : 100; }, true);
    http().DownTexture(url, [&](const std::shared_ptr<engine::Texture>& t) { got += t ? 1 : 100; }, true);
    ASSERT_TRUE(test::PumpWeb(engine(), [&] { return got >= 2; }));
    EXPECT_EQ(got, 2);
    // Neither call found a cached texture when it started, so both went to the server, but they
    // share one cache entry.
    EXPECT_EQ(http().CachedTextureCount(), 1u);
    bool atOnce = false;
    // The callback runs inside the call this time, since nothing is pumped before the check, and
    // the server still counts only the two earlier requests.
    http().DownTexture(url, [&](const std::shared_ptr<engine::Texture>& t) { atOnce = t != nullptr; }, false);
    EXPECT_TRUE(atOnce);
    EXPECT_EQ(server.Count("/p.png"), 2u);

    bool failed = false;
    // A failed download still calls back, with null, and adds nothing to the cache.
    http().DownTexture(server.Url("/bad.png"), [&](const std::shared_ptr<engine::Texture>& t) { failed = !t; }, true);
    ASSERT_TRUE(test::PumpWeb(engine(), [&] { return failed; }));
    EXPECT_EQ(http().CachedTextureCount(), 1u);
}

}  // namespace
}  // namespace tovrane
