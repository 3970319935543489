/*
 * Runs an asset server on a temporary folder, fetches paths from it over HTTP with the engine's
 * WebRequest, and then checks the path resolver directly. Requests are asynchronous, so each one
 * is pumped until it is done before its code and body are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/WebRequest.h"
#include "server/AssetServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WebPump.h"

namespace tovrane::test {
namespace {

namespace fs = std::filesystem;
using engine::WebRequest;

class AssetServerTest : public EngineFixture {};

TEST_F(AssetServerTest, ServesFilesInsideItsFolderOnly) {
    const fs::path root = tempDir() / "assets";
    fs::create_directories(root / "www/Android");
    std::ofstream(root / "version.txt") << "v=1.0.7";
    std::ofstream(root / "www/Android/abfiles.txt") << "a.bytes=h=1\n";
    std::ofstream(tempDir() / "secret.txt") << "no";
    // The link lies inside the served folder but leads out of it. Its path looks harmless as text,
    // so the refusal has to depend on where it leads.
    fs::create_symlink(tempDir() / "secret.txt", root / "link.txt");
    server::AssetServer assets(root);
    std::string why;
    ASSERT_TRUE(assets.Start(why)) << why;
    struct Case {
        std::string path;
        long code;
        std::string body;
    };
    // A query is ignored and %2F is decoded before the file is looked up, and %2e%2e counts as a
    // parent step. Refused paths, folders and missing files all answer 404.
    for (const Case& c :
         {Case{"version.txt", 200, "v=1.0.7"}, Case{"www/Android/abfiles.txt?x=1", 200, "a.bytes=h=1\n"},
          Case{"www%2FAndroid%2Fabfiles.txt", 200, "a.bytes=h=1\n"}, Case{"missing.txt", 404, ""},
          Case{"www/../../secret.txt", 404, ""}, Case{"%2e%2e/secret.txt", 404, ""},
          Case{"link.txt", 404, ""}, Case{"www", 404, ""}}) {
        auto req = WebRequest::Get(assets.Url() + c.path);
        req->SendWebRequest();
        ASSERT_TRUE(PumpWeb(engine(), [&] { return req->isDone(); })) << c.path;
        EXPECT_EQ(req->responseCode(), c.code) << c.path;
        if (c.code == 200) {
            EXPECT_EQ(req->text(), c.body) << c.path;
        }
    }
    // Resolve takes the request path still encoded: backslashes must not work as separators that
    // climb out, and an escape cut short, such as %2, is refused.
    EXPECT_FALSE(server::AssetServer::Resolve(fs::canonical(root), "/a\\..\\..\\secret.txt"));
    EXPECT_FALSE(server::AssetServer::Resolve(fs::canonical(root), "/%2"));
}

}  // namespace
}  // namespace tovrane::test
