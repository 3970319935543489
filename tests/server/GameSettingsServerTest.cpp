/*
 * Starts a settings server on the loopback address and checks the address it reports and the bytes
 * it serves. With a file, the address takes the file's stem with a .json ending; without one, it
 * takes a fixed stamp.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/WebRequest.h"
#include "server/GameSettingsServer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/WebPump.h"

namespace tovrane::test {
namespace {

namespace fs = std::filesystem;
using engine::WebRequest;

class GameSettingsServerTest : public EngineFixture {
protected:
    std::shared_ptr<WebRequest> Fetch(const std::string& url) {
        auto req = WebRequest::Get(url);
        req->SendWebRequest();
        // The request finishes only while the engine is pumped, so the wait has to drive it.
        EXPECT_TRUE(PumpWeb(engine(), [&] { return req->isDone(); }));
        return req;
    }
};

TEST_F(GameSettingsServerTest, AFileOfItsOwnIsNamedByItsStemAndServed) {
    const fs::path file = tempDir() / "v20260101.bytes";
    // The temporary stream closes at the end of this statement, so the content is on disk before
    // Start.
    std::ofstream(file, std::ios::binary) << "CIPHERED";
    server::GameSettingsServer settings(tempDir() / "srv", file);
    std::string why;
    ASSERT_TRUE(settings.Start(why)) << why;
    EXPECT_TRUE(settings.Url().starts_with("http://127.0.0.1:"));
    EXPECT_TRUE(settings.Url().ends_with("/v20260101.json"));
    auto req = Fetch(settings.Url());
    EXPECT_EQ(req->responseCode(), 200);
    EXPECT_EQ(req->text(), "CIPHERED");
    settings.Stop();
}

TEST_F(GameSettingsServerTest, WithoutAFileTheAddressNamesThePackagedStamp) {
    // The empty path means that no file was given.
    server::GameSettingsServer settings(tempDir() / "srv", {});
    std::string why;
    ASSERT_TRUE(settings.Start(why)) << why;
    EXPECT_TRUE(settings.Url().ends_with("/20210720145226.json"));
    settings.Stop();
}

}  // namespace
}  // namespace tovrane::test
