/*
 * Runs WebRequest over real loopback sockets: LoopbackHttpServer gives whole scripted answers, and
 * RawHttpPeer lets a test choose which bytes leave and when. Completion shows only once engine
 * frames run, so a test sends first and then pumps frames until a condition holds. The time-out
 * cases pump with zero-length frames while the network works, then spend exact amounts of engine
 * time with StepFrames. LiveCount is read at the end of several cases to see that no worker is
 * left.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/engine/WebRequest.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/RawHttpPeer.h"
#include "tests/support/TestCa.h"
#include "tests/support/WebPump.h"

namespace tovrane::test {
namespace {

using engine::WebRequest;

class WebRequestTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The trust file is static state that outlives the fixture, so it is set for each test and
        // replaced again in TearDown. The HTTPS case needs it for the chain of its first server.
        WebRequest::SetExtraTrustFile(TestCa::Trusted().caFile.string());
    }
    void TearDown() override {
        WebRequest::SetExtraTrustFile("");
        EngineFixture::TearDown();
    }
    // An ASSERT that fails in here leaves only Run, not the calling test, whose later expectations
    // then look at an unfinished request.
    void Run(const std::shared_ptr<WebRequest>& req) {
        req->SendWebRequest();
        ASSERT_TRUE(PumpWeb(engine(), [&] { return req->isDone(); }));
    }
};

TEST_F(WebRequestTest, GetReportsCodeBodyAndErrorFlags) {
    LoopbackHttpServer server;
    server.Set("/ok?x=1", 200, "hello");
    server.Set("/empty", 204, "");
    server.Set("/missing", 404, "gone");
    server.Set("/broken", 500, "oops");
    struct Case {
        std::string path;
        long code;
        bool httpError;
        std::string body;
    };
    // An error status is still a completed exchange: 404 and 500 set isHttpError and keep their
    // body, while isNetworkError stays false.
    for (const Case& c : {Case{"/ok?x=1", 200, false, "hello"}, Case{"/empty", 204, false, ""},
                          Case{"/missing", 404, true, "gone"}, Case{"/broken", 500, true, "oops"}}) {
        auto req = WebRequest::Get(server.Url(c.path));
        Run(req);
        EXPECT_FALSE(req->isNetworkError()) << c.path << " " << req->error();
        EXPECT_EQ(req->responseCode(), c.code) << c.path;
        EXPECT_EQ(req->isHttpError(), c.httpError) << c.path;
        EXPECT_EQ(req->text(), c.body) << c.path;
        EXPECT_EQ(req->data().size(), c.body.size());
    }
    // The query string is part of the path the server matches and counts, and one request must
    // reach it exactly once.
    EXPECT_EQ(server.Count("/ok?x=1"), 1u);
    EXPECT_EQ(server.Requests().front().method, "GET");
}

TEST_F(WebRequestTest, CompletionComesInAFrameOnTheMainThread) {
    LoopbackHttpServer server;
    server.Set("/a", 200, "x");
    auto req = WebRequest::Get(server.Url("/a"));
    bool called = false;
    req->OnCompleted([&](engine::AsyncOperation&) { called = true; });
    req->SendWebRequest();
    EXPECT_FALSE(called);  // never before a frame, however fast the peer
    ASSERT_TRUE(PumpWeb(engine(), [&] { return called; }));
    EXPECT_EQ(req->text(), "x");
}

TEST_F(WebRequestTest, FormPostEncodesFieldsInOrder) {
    LoopbackHttpServer server;
    server.Set("/post", 200, "done");
    auto req = WebRequest::PostForm(server.Url("/post"), {{"", "{\"a\":1, \"b\":\"&=\"}"}});
    Run(req);
    ASSERT_EQ(req->responseCode(), 200);
    const auto seen = server.Requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.contentType, "application/x-www-form-urlencoded");
    // Inside the value a space becomes + and the characters & and = become %26 and %3D, so they
    // cannot be taken for the separators between fields.
    EXPECT_EQ(seen.body, "=%7B%22a%22%3A1%2C+%22b%22%3A%22%26%3D%22%7D");

    auto empty = WebRequest::PostForm(server.Url("/post"), {{"", ""}});
    Run(empty);
    EXPECT_EQ(server.Requests().at(1).body, "=");
}

TEST_F(WebRequestTest, FailuresAreNetworkErrors) {
    std::string closedUrl;
    {
        // The inner scope ends the server before the request is made, so nothing listens on that
        // port any more and the connection fails.
        LoopbackHttpServer gone;
        closedUrl = gone.Url("/x");
    }
    // The other three addresses fail by their form: a scheme that is not HTTP, a user name before
    // the host, and a port beyond 65535. With no response at all the code stays 0.
    for (const std::string& url :
         {closedUrl, std::string("ftp://127.0.0.1/x"), std::string("http://user@127.0.0.1/"),
          std::string("http://127.0.0.1:99999999/")}) {
        auto req = WebRequest::Get(url);
        Run(req);
        EXPECT_TRUE(req->isNetworkError()) << url;
        EXPECT_FALSE(req->error().empty()) << url;
        EXPECT_EQ(req->responseCode(), 0) << url;
    }
}

TEST_F(WebRequestTest, TimeOutRunsOnEngineRealTime) {
    LoopbackHttpServer server;
    LoopbackHttpServer::Answer hang;
    hang.hang = true;
    server.Set("/hang", hang);
    auto req = WebRequest::Get(server.Url("/hang"));
    req->timeout = 2;
    req->SendWebRequest();
    // Zero-length frames let the request reach the server without using up any of the time-out, so
    // the frames below count from a known point.
    ASSERT_TRUE(PumpWeb(
        engine(), [&] { return server.Count("/hang") == 1; }, 0.0f));
    // 19 frames of 0.1 s make 1.9 s, just under the time-out of 2; two more make 2.1 s. Stopping
    // on either side of 2 keeps rounding in the summed floats from deciding the result.
    StepFrames(19, 0.1f);
    EXPECT_FALSE(req->isDone());
    StepFrames(2, 0.1f);
    ASSERT_TRUE(req->isDone());
    EXPECT_TRUE(req->isNetworkError());
    EXPECT_EQ(req->error(), "Request timeout");
    // The request object is still held here, so the count falls when the work ends, not when the
    // object is destroyed.
    EXPECT_EQ(WebRequest::LiveCount(), 0u);
}

TEST_F(WebRequestTest, TheTimeOutCountsOnlyTimeWithoutAByte) {
    RawHttpPeer peer;
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 30\r\nConnection: close\r\n\r\n";
    auto slow = WebRequest::Get(peer.Url("/slow"));
    slow->timeout = 2;
    slow->SendWebRequest();
    ASSERT_TRUE(peer.Accept());
    // Three pieces 1.5 s apart: 3 s in all, longer than the time-out, never 2 s without a byte.
    std::size_t sent = 0;
    for (const char piece : {'a', 'b', 'c'}) {
        if (piece != 'a') {
            StepFrames(15, 0.1f);
            ASSERT_FALSE(slow->isDone()) << piece;
        }
        // The first piece carries the head and 10 body bytes, the next two 10 bytes each, which
        // together fill the stated Content-Length of 30.
        const std::string bytes = (piece == 'a' ? head : std::string()) + std::string(10, piece);
        ASSERT_TRUE(peer.Send(bytes));
        sent += bytes.size();
        // downloadedBytes counts the head too, so the first target is head.size() + 10. Waiting
        // for the exact count before more time is spent makes sure the idle time starts again from
        // this piece.
        ASSERT_TRUE(PumpWeb(engine(), [&] { return slow->downloadedBytes() == sent; }, 0.0f)) << piece;
    }
    ASSERT_TRUE(PumpWeb(engine(), [&] { return slow->isDone(); }, 0.0f));
    EXPECT_FALSE(slow->isNetworkError()) << slow->error();
    EXPECT_EQ(slow->text(), std::string(10, 'a') + std::string(10, 'b') + std::string(10, 'c'));

    // A link that stops: 2 s after its last byte the request fails.
    auto stalled = WebRequest::Get(peer.Url("/stalled"));
    stalled->timeout = 2;
    stalled->SendWebRequest();
    ASSERT_TRUE(peer.Accept());
    // Only 5 of the 30 stated bytes are sent and the connection stays open, so nothing but the
    // time-out can end the request.
    ASSERT_TRUE(peer.Send(head + "12345"));
    ASSERT_TRUE(PumpWeb(engine(), [&] { return stalled->downloadedBytes() == head.size() + 5; }, 0.0f));
    StepFrames(19, 0.1f);
    EXPECT_FALSE(stalled->isDone());
    StepFrames(2, 0.1f);
    ASSERT_TRUE(stalled->isDone());
    EXPECT_TRUE(stalled->isNetworkError());
    EXPECT_EQ(stalled->error(), "Request timeout");
    EXPECT_EQ(WebRequest::LiveCount(), 0u);
}

TEST_F(WebRequestTest, ABodyPastTheCapFailsWhenHeadAndBodyComeInOneWrite) {
    // One byte past the cap is the smallest body that must be refused.
    const std::size_t over = WebRequest::kMaxBodyBytes + 1;
    char chunkSize[32];
    // Chunk sizes are written in hexadecimal, hence %zx, while Content-Length below takes the
    // decimal form.
    std::snprintf(chunkSize, sizeof chunkSize, "%zx", over);
    struct Case {
        const char* what;
        std::string head;
        std::string tail;
    };
    // The three ways a response can mark the end of its body. Only the first states the whole
    // length in its head; the other two show the excess only as the bytes come in.
    const std::vector<Case> cases = {
        {"stated length", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(over) + "\r\n\r\n", ""},
        {"till close", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", ""},
        {"chunked", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" + std::string(chunkSize) + "\r\n",
         "\r\n0\r\n\r\n"},
    };
    for (const auto& c : cases) {
        RawHttpPeer peer;
        auto req = WebRequest::Get(peer.Url("/big"));
        req->SendWebRequest();
        ASSERT_TRUE(peer.Accept()) << c.what;
        peer.Send(c.head + std::string(over, 'x') + c.tail);  // fails once the client hangs up
        peer.Close();
        ASSERT_TRUE(PumpWeb(engine(), [&] { return req->isDone(); })) << c.what;
        EXPECT_TRUE(req->isNetworkError()) << c.what;
        EXPECT_EQ(req->error(), "Response body too large") << c.what;
        // No part of the oversized body is handed out, not even the bytes below the cap.
        EXPECT_TRUE(req->text().empty()) << c.what;
    }
    // A chunk line that never ends is not held on to either.
    RawHttpPeer peer;
    auto req = WebRequest::Get(peer.Url("/line"));
    req->SendWebRequest();
    ASSERT_TRUE(peer.Accept());
    // The chunk has a size of 1, but the extension after the semicolon runs on without a line end,
    // so these bytes never count as body and the body cap alone would not stop them.
    peer.Send("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1;x=" + std::string(over, 'y'));
    peer.Close();
    ASSERT_TRUE(PumpWeb(engine(), [&] { return req->isDone(); }));
    EXPECT_TRUE(req->isNetworkError());
    // 8 shifted left by 20 bits is 8 MiB; reading has to stop before that much has been taken in.
    EXPECT_LT(req->downloadedBytes(), std::size_t{8} << 20);
}

TEST_F(WebRequestTest, DestroyingAPendingRequestStopsItsWorker) {
    LoopbackHttpServer server;
    LoopbackHttpServer::Answer hang;
    hang.hang = true;
    server.Set("/hang", hang);
    {
        auto req = WebRequest::Get(server.Url("/hang"));
        req->SendWebRequest();
        // Waits until the server has seen the request, so that Abort meets a worker in the middle
        // of an exchange and not one that has yet to connect.
        ASSERT_TRUE(PumpWeb(
            engine(), [&] { return server.Count("/hang") == 1; }, 0.0f));
        req->Abort();
        // The abort is seen as completion in the next frame, so one Step is needed before isDone
        // is read.
        Step(0.01f);
        EXPECT_TRUE(req->isDone());
        EXPECT_EQ(req->error(), "Request aborted");
    }
    EXPECT_EQ(WebRequest::LiveCount(), 0u);
}

TEST_F(WebRequestTest, HttpsVerifiesTheChain) {
    // The first flag turns on HTTPS with a certificate that the CA file from SetUp vouches for;
    // the second flag, used further down, gives a certificate that this file does not cover.
    LoopbackHttpServer trusted(true);
    trusted.Set("/v", 200, "secure");
    auto ok = WebRequest::Get(trusted.Url("/v"));
    Run(ok);
    EXPECT_FALSE(ok->isNetworkError()) << ok->error();
    EXPECT_EQ(ok->text(), "secure");

    LoopbackHttpServer stranger(true, true);
    stranger.Set("/v", 200, "secure");
    auto refused = WebRequest::Get(stranger.Url("/v"));
    Run(refused);
    EXPECT_TRUE(refused->isNetworkError());
    // The refusal comes during the handshake, so the request itself is never sent to the server.
    EXPECT_EQ(stranger.Count("/v"), 0u);
}

TEST_F(WebRequestTest, TextureGetDecodesPictureSizes) {
    // The length is given because the data holds zero bytes, which would end a plain literal. It
    // covers the signature and the IHDR chunk without its checksum, so the size can come only from
    // the header: 0x20 is a width of 32, 0x10 a height of 16.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x20\0\0\0\x10\x08\x06\0\0\0", 29);
    // A JPEG frame header states the height before the width: 0x000A is 10 high, then 0x000C is 12
    // wide.
    std::string jpeg("\xFF\xD8\xFF\xE0\0\x04\0\0\xFF\xC0\0\x11\x08\0\x0A\0\x0C\x03", 18);
    LoopbackHttpServer server;
    server.Set("/a.png", 200, png);
    server.Set("/a.jpg", 200, jpeg);
    server.Set("/a.txt", 200, "not a picture");
    auto p = WebRequest::GetTexture(server.Url("/a.png"));
    auto j = WebRequest::GetTexture(server.Url("/a.jpg"));
    auto t = WebRequest::GetTexture(server.Url("/a.txt"));
    Run(p);
    Run(j);
    Run(t);
    ASSERT_TRUE(p->texture());
    EXPECT_EQ(p->texture()->width, 32);
    EXPECT_EQ(p->texture()->height, 16);
    ASSERT_TRUE(j->texture());
    EXPECT_EQ(j->texture()->width, 12);
    EXPECT_EQ(j->texture()->height, 10);
    EXPECT_FALSE(t->texture());
    // The transfer itself succeeded with 200, but a body that is no picture still makes a texture
    // request fail as a network error.
    EXPECT_TRUE(t->isNetworkError());
}

}  // namespace
}  // namespace tovrane::test
