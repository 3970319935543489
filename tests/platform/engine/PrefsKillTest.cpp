// Stored preferences under SIGKILL: a writer process commits a frame at a time and is killed at
// seeded random moments, often inside a commit. After every kill the store must open cleanly and
// hold one whole frame: no counter behind what the writer confirmed, no key missing or garbled.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/PrefsStore.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 24;
constexpr int kRounds = 30;
constexpr std::uint32_t kSeed = 20261230;

// Every value carries the frame that wrote it, so a key from another frame is seen at once; the
// long ones make a commit span many pages, which widens the window a kill can land in.
std::string ValueFor(int frame, int key) {
    std::string value = std::to_string(frame) + ":" + std::to_string(key) + ":";
    value.append(static_cast<std::size_t>(key % 4 == 0 ? 3000 : 40), static_cast<char>('a' + (frame + key) % 26));
    return value;
}

// The writer: continues the stored count, one frame (one commit) per count, and reports each
// committed count on the pipe. It never returns; it is killed.
[[noreturn]] void RunWriter(Engine& engine, int reportFd) {
    int frame = PlayerPrefs::GetInt("count", 0);
    for (int n = 0; n < 100000; ++n) {
        ++frame;
        PlayerPrefs::SetInt("count", frame);
        for (int key = 0; key < kKeys; ++key) PlayerPrefs::SetString("key" + std::to_string(key), ValueFor(frame, key));
        PlayerPrefs::SetFloat("half", static_cast<float>(frame) / 2.0f);
        if (frame % 2 == 0) PlayerPrefs::SetInt("even", frame);
        else PlayerPrefs::DeleteKey("even");
        engine.Step(0.02f);
        if (::write(reportFd, &frame, sizeof frame) != static_cast<ssize_t>(sizeof frame)) ::_exit(2);
    }
    ::_exit(3);
}

class PrefsKillTest : public test::EngineFixture {};

TEST_F(PrefsKillTest, KilledWritersLeaveOneWholeFrame) {
    std::mt19937 random(kSeed);
    int confirmed = 0;  // the highest count a writer reported committed
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // No store connection may cross the fork: each round's check opens its own after the kill.
        RestartEngine();
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunWriter(engine(), fds[1]);
        }
        ::close(fds[1]);
        // Wait for a few more commits, then spin a random while (several of the writer's frames at
        // most) so the kill lands anywhere in a frame: before, inside or after its commit.
        const int frames = std::uniform_int_distribution<int>(1, 6)(random);
        const int spins = std::uniform_int_distribution<int>(0, 3000000)(random);
        int reported = 0;
        for (int seen = 0; seen < frames;) {
            int frame = 0;
            const ssize_t n = ::read(fds[0], &frame, sizeof frame);
            if (n != static_cast<ssize_t>(sizeof frame)) break;
            reported = frame;
            ++seen;
        }
        volatile int sink = 0;
        for (int i = 0; i < spins; ++i) sink = i;
        (void)sink;
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // Commits reported while the kill was on its way count as confirmed too.
        for (int frame = 0; ::read(fds[0], &frame, sizeof frame) == static_cast<ssize_t>(sizeof frame);)
            reported = frame;
        ::close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        ASSERT_GT(reported, confirmed) << "the writer made no progress";

        LogSink::Instance().Clear();
        RestartEngine();
        const int count = PlayerPrefs::GetInt("count", -1);
        EXPECT_FALSE(LogContains("[PlayerPrefs]")) << "the store did not open cleanly";
        EXPECT_GE(count, reported) << "a confirmed commit was lost";
        EXPECT_LE(count, reported + 1) << "more than the frame in flight";
        for (int key = 0; key < kKeys; ++key) {
            EXPECT_EQ(PlayerPrefs::GetString("key" + std::to_string(key), "<missing>"), ValueFor(count, key)) << key;
        }
        EXPECT_EQ(PlayerPrefs::GetFloat("half", -1.0f), static_cast<float>(count) / 2.0f);
        EXPECT_EQ(PlayerPrefs::HasKey("even"), count % 2 == 0);
        confirmed = count;
    }
    for (const auto& entry : fs::directory_iterator(dataDir()))
        EXPECT_EQ(entry.path().filename().string().find(".corrupt"), std::string::npos) << entry.path();
}

}  // namespace
}  // namespace tovrane::engine
