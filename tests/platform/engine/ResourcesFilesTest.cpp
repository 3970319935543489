/*
 * Checks which files the engine's two file interfaces will touch, using real files, links and
 * pipes in a temporary folder. Resources looks up packaged assets by a name that may lack its
 * extension, while Files reads, writes and deletes under a data folder and reads from a streaming
 * folder. Refused or failed reads come back as nullopt and refused writes as false, and several
 * tests also look for the log line that tells a refusal from a missing file.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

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

// The first asset has no extension and matches by its exact name; the table and other lookups have
// to search the folder for a file with that stem.
TEST_F(ResourcesTest, TextLoadsWithOrWithoutExtension) {
    WriteAsset("Preset/VersionMgr/AppInfo", "{\"AppName\":\"x\"}");
    WriteAsset("Data/Config/table.json", "[1,2]");
    // This neighbour also begins with the requested name, but its content must not be what the
    // lookup returns.
    WriteAsset("Data/Config/table.json.meta", "meta");
    WriteAsset("Data/Config/other.txt", "b");
    // Written after other.txt yet sorted before it, so the expected "a" shows that name order
    // decides, not creation order.
    WriteAsset("Data/Config/other.bytes", "a");

    EXPECT_EQ(Resources::LoadText("Preset/VersionMgr/AppInfo"), "{\"AppName\":\"x\"}");
    EXPECT_EQ(Resources::LoadText("Data/Config/table"), "[1,2]");
    EXPECT_EQ(Resources::LoadText("Data/Config/other"), "a") << "first by sorted name";
    EXPECT_EQ(Resources::LoadText("Data/Config/missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Nowhere/at/all"), std::nullopt);
    EXPECT_EQ(Resources::LoadBytes("Data/Config/table")->size(), 5u);

    // The reference keeps the path as asked for and the kind the caller passed, even for a json
    // file; only its file field shows the name that was found.
    auto ref = Resources::Load("Data/Config/table", AssetKind::Prefab);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->path, "Data/Config/table");
    EXPECT_EQ(ref->kind, AssetKind::Prefab);
    EXPECT_EQ(ref->file.filename(), "table.json");
}

TEST_F(ResourcesTest, FolderThatCannotBeOpenedIsNotFoundAndLogged) {
    WriteAsset("Data/Config/table.json", "[1,2]");
    // One line through the log first: the sanitizers check a type the first time they meet it and
    // need a descriptor for that, which the tight limit below would take away.
    LogSink::Info("[ResourcesTest]before the descriptor limit");
    // With no descriptor left to open the folder, the lookup by name must give up cleanly.
    const int lowestFree = ::open("/dev/null", O_RDONLY);
    // open returns the lowest unused descriptor number, so every number below this one is taken.
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    // The limit is one above the highest number allowed. If the lowest free number is 5, a limit
    // of 5 leaves only 0 to 4, all in use, and the next open fails.
    tight.rlim_cur = static_cast<rlim_t>(lowestFree);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    // The result is stored and checked only after the limit is restored, since the checks may need
    // descriptors themselves.
    const auto text = Resources::LoadText("Data/Config/table");
    ::setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_EQ(text, std::nullopt);
    EXPECT_TRUE(LogContains("[Resources]cannot read folder of \"Data/Config/table\""));
    // The failure is not remembered: the same lookup succeeds once folders can be opened again.
    EXPECT_EQ(Resources::LoadText("Data/Config/table"), "[1,2]");
}

// A request is never done before the next step, not even when the file is there. One for a missing
// file completes as well, with nullopt as its text, so waiting on it cannot hang.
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
    // The file really exists one level above the assets, so the nullopt below means a refusal and
    // not a failed search.
    std::ofstream(tempDir() / "secret.txt") << "no";
    EXPECT_EQ(Resources::LoadText("../secret"), std::nullopt);
    EXPECT_TRUE(LogContains("[Resources]path refused"));
    // "linked/.." is undone by name: through the link it would be the folder above the assets.
    fs::create_directory_symlink(tempDir() / "outside", assetsDir() / "linked");
    // The two secret.txt files differ in content, so the text that comes back tells which of them
    // was read.
    WriteAsset("secret.txt", "inside");
    EXPECT_EQ(Resources::LoadText("linked/../secret"), "inside");
}

TEST_F(FilesTest, WriteReadDeleteInTheDataFolder) {
    EXPECT_TRUE(Files::WriteText("save/slot1.json", "{\"a\":1}"));
    EXPECT_TRUE(fs::exists(dataDir() / "save/slot1.json"));
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "save/slot1.json"), "{\"a\":1}");
    // A second write to the same name replaces the content whole.
    EXPECT_TRUE(Files::WriteText("save/slot1.json", "{\"a\":2}"));
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "save/slot1.json"), "{\"a\":2}");
    // Zero and 255 would be lost or changed by any handling of the data as text.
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
    // "a/../../x" climbs one level too far, and "a/.." comes down to the data folder itself, which
    // is no file name.
    const char* bad[] = {"../x", "a/../../x", "/etc/passwd", "", "a/.."};
    for (const char* p : bad) {
        // Cleared for each path, so the message found below belongs to this path and not to an
        // earlier one.
        LogSink::Instance().Clear();
        EXPECT_FALSE(Files::WriteText(p, "x")) << p;
        EXPECT_EQ(Files::ReadText(FileRoot::Persistent, p), std::nullopt) << p;
        EXPECT_FALSE(Files::Delete(p)) << p;
        EXPECT_TRUE(LogContains("[Files]path refused")) << p;
    }
    EXPECT_FALSE(fs::exists(tempDir() / "x"));
    EXPECT_TRUE(Files::IsSafeRelative("a/b.c"));
    // A name may begin with two dots; only a component that is exactly ".." climbs.
    EXPECT_TRUE(Files::IsSafeRelative("a/..b"));
}

// Reads past the Files checks and follows links, so the tests can see what is really on disk. A
// file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A link inside the folder once let reads, writes and deletes reach files outside it.
TEST_F(FilesTest, LinksLeavingTheFolderAreRefusedAndLinksAtTheNameAreNotWrittenThrough) {
    const fs::path outside = tempDir() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "secret.txt") << "secret";
    fs::create_directory_symlink(outside, dataDir() / "linked");
    fs::create_symlink(outside / "secret.txt", dataDir() / "secret-link");

    // The paths cover an existing target, a missing file and a missing folder behind the link, and
    // a link to a file. The missing ones must be refused too, not merely reported as absent.
    for (const char* p : {"linked/secret.txt", "linked/new.txt", "linked/deep/new.txt", "secret-link"}) {
        LogSink::Instance().Clear();
        EXPECT_EQ(Files::ReadText(FileRoot::Persistent, p), std::nullopt) << p;
        EXPECT_FALSE(Files::Exists(FileRoot::Persistent, p)) << p;
        EXPECT_TRUE(LogContains("[Files]path refused")) << p;
    }
    // "secret-link" is left out here because writing or deleting at a link's own name is allowed,
    // as shown further down.
    for (const char* p : {"linked/secret.txt", "linked/new.txt", "linked/deep/new.txt"}) {
        EXPECT_FALSE(Files::WriteText(p, "overwritten")) << p;
        EXPECT_FALSE(Files::Delete(p)) << p;
    }
    EXPECT_EQ(Slurp(outside / "secret.txt"), "secret");
    EXPECT_FALSE(fs::exists(outside / "new.txt"));
    // WriteText makes missing parent folders, so the refusal has to come before that step or
    // "deep" would appear outside.
    EXPECT_FALSE(fs::exists(outside / "deep"));

    // A write at a link's name replaces the link; a delete removes the link. The target is untouched.
    EXPECT_TRUE(Files::WriteText("secret-link", "mine"));
    EXPECT_FALSE(fs::is_symlink(dataDir() / "secret-link"));
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "secret-link"), "mine");
    // The name now holds a regular file, so it is removed to put the link back for the delete
    // check.
    fs::remove(dataDir() / "secret-link");
    fs::create_symlink(outside / "secret.txt", dataDir() / "secret-link");
    EXPECT_TRUE(Files::Delete("secret-link"));
    EXPECT_FALSE(fs::is_symlink(fs::symlink_status(dataDir() / "secret-link")));
    EXPECT_EQ(Slurp(outside / "secret.txt"), "secret");

    // Links that stay inside read as their target.
    EXPECT_TRUE(Files::WriteText("real/a.txt", "inside"));
    // A folder link is not refused for being a link: this one resolves to a place inside the data
    // folder, so reads and writes pass through it.
    fs::create_directory_symlink(dataDir() / "real", dataDir() / "alias");
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "alias/a.txt"), "inside");
    EXPECT_TRUE(Files::WriteText("alias/b.txt", "through"));
    EXPECT_EQ(Slurp(dataDir() / "real" / "b.txt"), "through");

    // The packaged folder is held to the same rule.
    fs::create_directory_symlink(outside, tempDir() / "streaming" / "linked");
    EXPECT_EQ(Files::ReadText(FileRoot::Streaming, "linked/secret.txt"), std::nullopt);
}

// The temporary name was "<name>.tmp<pid>": a link planted there redirected the write.
TEST_F(FilesTest, ALinkPlantedAtTheOldTemporaryNameDoesNotRedirectAWrite) {
    const fs::path victim = tempDir() / "victim.txt";
    std::ofstream(victim) << "victim";
    // The test and the writer are one process, so getpid gives the very number such a temporary
    // name would carry.
    fs::create_symlink(victim, dataDir() / ("save.json.tmp" + std::to_string(::getpid())));
    EXPECT_TRUE(Files::WriteText("save.json", "{}"));
    EXPECT_EQ(Slurp(victim), "victim");
    EXPECT_EQ(Slurp(dataDir() / "save.json"), "{}");
    std::size_t entries = 0;
    for (const auto& e : fs::directory_iterator(dataDir())) {
        (void)e;
        ++entries;
    }
    EXPECT_EQ(entries, 2u) << "the save and the planted link, no temporary file";
}

TEST_F(FilesTest, OnlyRegularFilesUpToTheCapAreRead) {
    // The device never reports an end, so a reader that went on until end of file would not
    // return.
    fs::create_symlink("/dev/zero", dataDir() / "zero");
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "zero"), std::nullopt);
    EXPECT_EQ(Files::ReadFile("/dev/zero"), std::nullopt);
    // A pipe once blocked the read for ever.
    ASSERT_EQ(::mkfifo((dataDir() / "pipe").c_str(), 0600), 0);
    // Opening a pipe for reading normally blocks until a writer appears, and there is none here.
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "pipe"), std::nullopt);
    EXPECT_EQ(Files::ReadFile(dataDir() / "pipe"), std::nullopt);

    const fs::path big = dataDir() / "big.bin";
    std::ofstream(big).close();
    // One byte past the cap is the smallest size that must be refused.
    fs::resize_file(big, Files::kMaxReadBytes + 1);  // sparse: no real disk use
    LogSink::Instance().Clear();
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "big.bin"), std::nullopt);
    EXPECT_TRUE(LogContains("[Files]file larger than"));
    fs::resize_file(big, 3);
    // The same file reads once it is small, so only its size was at fault. The expected string is
    // built by count because a literal would end at its first zero byte.
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "big.bin"), std::string(3, '\0'));
}

TEST_F(FilesTest, NamesUpToTheSystemLimitWrite) {
    // A temporary name made by adding a suffix would break these: 248 characters plus the nine of
    // ".tmp12345" make 257, past the limit of 255, although the final name fits.
    for (std::size_t length : {248u, 250u, 255u}) {
        const std::string name(length, 'n');
        EXPECT_TRUE(Files::WriteText(name, "long")) << length;
        EXPECT_EQ(Files::ReadText(FileRoot::Persistent, name), "long") << length;
        EXPECT_TRUE(Files::Delete(name)) << length;
    }
    EXPECT_FALSE(Files::WriteText(std::string(256, 'n'), "too long")) << "past the system's limit";
}

// Decided by where a path resolves, not by how it is spelled.
TEST_F(FilesTest, PathsAreDecidedByWhereTheyResolve) {
    // No folder "sub" is made beforehand; the step down and the step back cancel out by name.
    EXPECT_TRUE(Files::WriteText("sub/../inside.txt", "in"));
    EXPECT_EQ(Slurp(dataDir() / "inside.txt"), "in");
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "./sub/../inside.txt"), "in");
    // Backslashes count as separators here, so this makes a folder "win" holding "style.txt".
    EXPECT_TRUE(Files::WriteText("win\\style.txt", "w"));
    EXPECT_EQ(Slurp(dataDir() / "win" / "style.txt"), "w");
    // Read with backslashes as separators, the first two both come to "../outside"; the last two
    // come to the data folder itself.
    for (const char* p : {"..\\outside", "sub\\..\\..\\outside", "sub/..", "."}) {
        EXPECT_FALSE(Files::WriteText(p, "x")) << p;
        EXPECT_FALSE(Files::IsSafeRelative(p)) << p;
    }
    EXPECT_FALSE(fs::exists(tempDir() / "outside"));
    // A backslash is a legal character in a POSIX file name, so a missed conversion would show up
    // as a file with this literal name.
    EXPECT_FALSE(fs::exists(dataDir() / "..\\outside"));
}

// On Linux a folder can be opened for reading although its bytes cannot be read, so without a
// check on the file type it could pass for an empty file.
TEST_F(FilesTest, AFolderIsNotReadAsAnEmptyFile) {
    fs::create_directories(dataDir() / "saves");
    EXPECT_EQ(Files::ReadText(FileRoot::Persistent, "saves"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(FileRoot::Persistent, "saves"), std::nullopt);
    EXPECT_EQ(Files::ReadFile(dataDir()), std::nullopt);
}

TEST_F(FilesTest, DataFolderIsMadeOnDemand) {
    // Neither folder exists yet; both must be there by the time the write returns.
    Application::SetPersistentDataPath((tempDir() / "new" / "deep").string());
    EXPECT_TRUE(Files::WriteText("f.txt", "1"));
    EXPECT_TRUE(fs::exists(tempDir() / "new" / "deep" / "f.txt"));
}

}  // namespace
}  // namespace tovrane::engine
