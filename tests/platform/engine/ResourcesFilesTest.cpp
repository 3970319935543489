#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

namespace fs = std::filesystem;
using test::EngineFixture;
using ResourcesTest = EngineFixture;
using FilesTest = EngineFixture;

TEST_F(ResourcesTest, TextLoadsWithOrWithoutExtension) {
    WriteAsset("Preset/VersionMgr/AppInfo", "{\"AppName\":\"x\"}");
    WriteAsset("Data/Config/table.json", "[1,2]");
    WriteAsset("Data/Config/table.json.meta", "meta");
    WriteAsset("Data/Config/other.txt", "b");
    WriteAsset("Data/Config/other.bytes", "a");

    EXPECT_EQ(Resources::LoadText("Preset/VersionMgr/AppInfo"), "{\"AppName\":\"x\"}");
    EXPECT_EQ(Resources::LoadText("Data/Config/table"), "[1,2]");
    EXPECT_EQ(Resources::LoadText("Data/Config/other"), "a") << "first by sorted name";
    EXPECT_EQ(Resources::LoadText("Data/Config/missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Nowhere/at/all"), std::nullopt);
    EXPECT_EQ(Resources::LoadBytes("Data/Config/table")->size(), 5u);

    auto ref = Resources::Load("Data/Config/table", AssetKind::Prefab);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->path, "Data/Config/table");
    EXPECT_EQ(ref->kind, AssetKind::Prefab);
    EXPECT_EQ(ref->file.filename(), "table.json");
}

TEST_F(ResourcesTest, FolderThatCannotBeOpenedIsNotFoundAndLogged) {
    WriteAsset("Data/Config/table.json", "[1,2]");
    // With no descriptor left to open the folder, the lookup by name must give up cleanly.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    const auto text = Resources::LoadText("Data/Config/table");
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_EQ(text, std::nullopt);
    EXPECT_TRUE(LogContains("[Resources]cannot read folder of \"Data/Config/table\""));
    EXPECT_EQ(Resources::LoadText("Data/Config/table"), "[1,2]");
}

TEST_F(ResourcesTest, AsyncLoadCompletesOnTheNextFrame) {
    WriteAsset("a.txt", "hello");
    auto req = Resources::LoadTextAsync("a");
    bool called = false;
    req->OnCompleted([&](AsyncOperation&) { called = true; });
    EXPECT_FALSE(req->isDone());
    Step(0.02f);
    EXPECT_TRUE(req->isDone());
    EXPECT_TRUE(called);
    EXPECT_EQ(req->text(), "hello");
    auto missing = Resources::LoadTextAsync("b");
    Step(0.02f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_EQ(missing->text(), std::nullopt);
}

TEST_F(ResourcesTest, EscapingPathsAreRefused) {
    fs::create_directories(tempDir() / "outside");
    std::ofstream(tempDir() / "secret.txt") << "no";
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    EXPECT_TRUE(LogContains("[Resources]path refused"));
}

TEST_F(FilesTest, WriteReadDeleteInTheDataFolder) {
    EXPECT_TRUE(Files::WriteText("save/slot1.json", "{\"a\":1}"));
    EXPECT_TRUE(fs::exists(dataDir() / "save/slot1.json"));
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "save/slot1.json"), "{\"a\":1}");
    EXPECT_TRUE(Files::WriteText("save/slot1.json", "{\"a\":2}"));
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "save/slot1.json"), "{\"a\":2}");
    const std::vector<std::uint8_t> bytes{0, 1, 2, 255};
    EXPECT_TRUE(Files::WriteBytes("b.bin", bytes));
    EXPECT_EQ(Files::ReadBytes(FileRoot::Persistent, "b.bin"), bytes);
    EXPECT_TRUE(Files::Exists(FileRoot::Persistent, "b.bin"));
    EXPECT_TRUE(Files::Delete("b.bin"));
    EXPECT_FALSE(Files::Exists(FileRoot::Persistent, "b.bin"));
    for (const auto& e : fs::directory_iterator(dataDir() / "save"))
        EXPECT_EQ(e.path().filename(), "slot1.json") << "no temporary file left behind";

    std::ofstream(tempDir() / "streaming" / "pack.txt") << "packed";
    EXPECT_EQ(Files::ReadText(FileRoot::Streaming, "pack.txt"), "packed");
}

TEST_F(FilesTest, PathsLeavingTheFolderAreRefused) {
    const char* bad[] = {"../x", "a/../../x", "/etc/passwd", "", "a/.."};
    for (const char* p : bad) {
        LogSink::Instance().Clear();
        EXPECT_FALSE(Files::WriteText(p, "x")) << p;
        EXPECT_EQ(Files::ReadText(FileRoot::Persistent, p), std::nullopt) << p;
        EXPECT_FALSE(Files::Delete(p)) << p;
        EXPECT_TRUE(LogContains("[Files]path refused")) << p;
    }
    EXPECT_FALSE(fs::exists(tempDir() / "x"));
    EXPECT_TRUE(Files::IsSafeRelative("a/b.c"));
    EXPECT_TRUE(Files::IsSafeRelative("a/..b"));
}

TEST_F(FilesTest, AFolderIsNotReadAsAnEmptyFile) {
    fs::create_directories(dataDir() / "saves");
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "saves"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(FileRoot::Persistent, "saves"), std::nullopt);
    EXPECT_EQ(Files::ReadFile(dataDir()), std::nullopt);
}

TEST_F(FilesTest, DataFolderIsMadeOnDemand) {
    Application::SetPersistentDataPath((tempDir() / "new" / "deep").string());
    EXPECT_TRUE(Files::WriteText("f.txt", "1"));
    EXPECT_TRUE(fs::exists(tempDir() / "new" / "deep" / "f.txt"));
}

}  // namespace
}  // namespace tovrane::engine
