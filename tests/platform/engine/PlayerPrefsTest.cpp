/*
 * Checks typed preferences in memory and their SQLite store on disk. Set and delete calls are
 * committed when a frame ends, so tests step a frame before they restart the engine and read the
 * values back. Restarting drops what was held in memory, which makes the later reads prove what
 * the file holds. The last tests damage the file from outside, or watch its write time, to cover
 * recovery and needless writes.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/engine/Files.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefsStore.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

namespace fs = std::filesystem;
using test::EngineFixture;

class PlayerPrefsTest : public EngineFixture {
protected:
    fs::path storeFile() const { return dataDir() / PrefsStore::kFileName; }
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the next line of the test runs.
    void WriteRaw(const fs::path& p, const std::string& bytes) const { std::ofstream(p, std::ios::binary) << bytes; }
};

TEST_F(PlayerPrefsTest, TypedValuesAndDefaults) {
    PlayerPrefs::SetInt("coins", 12);
    PlayerPrefs::SetFloat("volume", 0.75f);
    // The quote, the SQL fragment and the non-ASCII letters must come back unchanged, which they
    // would not if values were pasted into the text of a statement.
    PlayerPrefs::SetString("name", "玩家'; DROP TABLE prefs;--");
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 12);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.75f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "玩家'; DROP TABLE prefs;--");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    // A key keeps its type: reading it as another gives the default.
    EXPECT_EQ(PlayerPrefs::GetString("coins", "d"), "d");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("name", 4), 4);
    // A set with another type replaces the value and the type, so the integer is no longer
    // readable afterwards.
    PlayerPrefs::SetString("coins", "many");
    EXPECT_EQ(PlayerPrefs::GetInt("coins", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("coins"), "many");

    EXPECT_TRUE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteKey("volume");
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
}

TEST_F(PlayerPrefsTest, CommittedAtEndOfFrameAndReadBackAfterRestart) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "text");
    PlayerPrefs::SetInt("gone", 9);
    Step(0.02f);
    // The key was committed in the frame before, so this delete has to reach the disk; dropping a
    // pending write would not be enough.
    PlayerPrefs::DeleteKey("gone");
    Step(0.02f);
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("f"), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "text");
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_EQ(PlayerPrefs::GetString("a", "x"), "x") << "types survive the store";

    // Both calls fall into one frame, so the commit has to keep their order: clearing after
    // writing would lose "fresh".
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("fresh", 2);
    Step(0.02f);
    RestartEngine();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 2);
}

TEST_F(PlayerPrefsTest, SurvivesAKillBetweenFrames) {
    // The test makes no PlayerPrefs call before the fork, as an open SQLite connection must not be
    // carried into a child process. The child's memory is its own, so what the parent reads later
    // can have come from the disk alone.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        PlayerPrefs::SetInt("kept", 42);
        engine().Step(0.02f);
        PlayerPrefs::SetInt("lost", 1);  // set after the last frame ended: may be lost
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // Death by signal shows that the child did not get as far as _exit. SIGKILL cannot be caught,
    // so no destructor or exit handler had a chance to write "lost".
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 42);
    EXPECT_FALSE(PlayerPrefs::HasKey("lost"));
}

TEST_F(PlayerPrefsTest, NonDatabaseFileIsReportedMovedAsideAndReplaced) {
    const std::string junk = "this is not a database, just some text that happens to be here.\n";
    WriteRaw(storeFile(), junk);
    // The first access meets the junk file and still answers with the default, so a damaged store
    // does not stop the caller.
    EXPECT_EQ(PlayerPrefs::GetInt("x", 3), 3);
    EXPECT_TRUE(LogContains("[PlayerPrefs]"));
    fs::path aside = storeFile();
    // += adds to the file name itself, where /= would have named an entry inside a directory.
    aside += ".corrupt";
    ASSERT_TRUE(fs::exists(aside));
    EXPECT_EQ(Files::ReadFile(aside), junk) << "the damaged file is kept, not destroyed";

    PlayerPrefs::SetInt("x", 5);
    Step(0.02f);
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 5);
}

TEST_F(PlayerPrefsTest, DamagedPagesAreReportedAndReplaced) {
    // 200 values of 50 bytes make at least 10,000 bytes, so the data must spread beyond the first
    // 4096 bytes of the file.
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(50, 'v'));
    Step(0.02f);
    RestartEngine();  // closes the store, folding the log into the file
    {
        // The enclosing block closes this stream, so the garbage is written out before HasKey
        // reads the store.
        std::fstream f(storeFile(), std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(f);
        // Everything after the first page: the table's pages are gone, the header still says SQLite.
        const auto size = static_cast<size_t>(fs::file_size(storeFile()));
        ASSERT_GT(size, 4096u);
        f.seekp(4096);
        // The garbage has exactly the length of what it replaces, so the file keeps its size and
        // just its contents are wrong.
        const std::string garbage(size - 4096, '\xA5');
        f.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
    // The stored keys are given up and the store begins again empty; the set and restart below
    // show that the new file works.
    EXPECT_FALSE(PlayerPrefs::HasKey("key1"));
    EXPECT_TRUE(LogContains("[PlayerPrefs]the store"));
    fs::path aside = storeFile();
    aside += ".corrupt";
    EXPECT_TRUE(fs::exists(aside));
    PlayerPrefs::SetInt("after", 1);
    Step(0.02f);
    RestartEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 1);
}

TEST_F(PlayerPrefsTest, UnchangedFramesDoNotWrite) {
    PlayerPrefs::SetInt("a", 1);
    Step(0.02f);
    // Taken after the first commit, so any later write to the file would move the time.
    const auto before = fs::last_write_time(storeFile());
    PlayerPrefs::SetInt("a", 1);  // same value: nothing to commit
    StepFrames(3, 0.02f);
    EXPECT_EQ(fs::last_write_time(storeFile()), before);
}

}  // namespace
}  // namespace tovrane::engine
