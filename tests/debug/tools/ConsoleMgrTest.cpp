/*
 * Checks how engine log messages are written to files and passed on as error reports. The fixture
 * listens on the channel dispatcher, a test calls Start with the debug flag, writes to the log
 * sink, and then reads the files or pumps the dispatcher for the reports. The dispatcher, the
 * manager and the flag are shared state, so teardown disposes, clears and restores them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "debug/tools/ConsoleMgr.h"
#include "framework/launch/AppSetting.h"
#include "framework/message/ChannelDispatcher.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "services/files/PathHelper.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

namespace fs = std::filesystem;

class ConsoleMgrTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = AppSetting::IsDebugChannel;
        ChannelDispatcher::Instance().Clear();
        // The listener captures the fixture, so it must be removed by the Clear in TearDown before
        // the fixture goes away.
        ChannelDispatcher::Instance().AddListener(
            ChannelRawMsg::OnReportError, Delegate<void(const std::any&)>::FromLambda([this](const std::any& p) {
                reports_.push_back(std::any_cast<std::string>(p));
            }));
    }
    void TearDown() override {
        // The pointer stays null until Start has run, so a test that stops earlier has nothing to
        // dispose.
        if (mgr_) mgr_->Dispose();
        ChannelDispatcher::Instance().Clear();
        AppSetting::IsDebugChannel = saved_;
        EngineFixture::TearDown();
    }

    // The flag has to be set before Init, because the launch acts on it: with true it prepares the
    // log files, with false it makes none.
    ConsoleMgr& Start(bool debug) {
        AppSetting::IsDebugChannel = debug;
        mgr_ = ConsoleMgr::Instance();
        mgr_->Init();
        return *mgr_;
    }
    static std::string LogDir() { return PathHelper::GetPersistentRoot() + "Log/"; }
    static void Log(engine::LogType type, std::string_view message, std::string_view stack = "S") {
        engine::LogSink::Instance().WriteMessage(type, message, stack);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Pumps the dispatcher first so that pending messages reach the listener. The list is never
    // emptied, so a second call also returns the earlier reports.
    std::vector<std::string> Reports() {
        ChannelDispatcher::Instance().OnUpdate();
        return reports_;
    }

    ConsoleMgr* mgr_ = nullptr;
    std::vector<std::string> reports_;
    bool saved_ = true;
};

TEST_F(ConsoleMgrTest, ADebugLaunchStartsAnEmptyLogFolderAndWritesEachLineWithItsTagAndType) {
    fs::create_directories(LogDir());
    std::ofstream(LogDir() + "Received_old.log") << "old";
    auto& mgr = Start(true);
    EXPECT_FALSE(fs::exists(LogDir() + "Received_old.log"));
    EXPECT_EQ(mgr.ReceivedPath(), LogDir() + "Received_2024-01-01_00.00.00.log");
    EXPECT_EQ(mgr.UnhandledPath(), LogDir() + "Unhandled_2024-01-01_00.00.00.log");
    EXPECT_TRUE(fs::exists(mgr.UnhandledPath()));

    Log(engine::LogType::Error, "boom");
    Log(engine::LogType::Warning, "careful");
    Log(engine::LogType::Assert, "odd");
    Log(engine::LogType::Log, "plain");
    // Only the error carries the end marker, and only it is reported. The assert is tagged DEBUG,
    // and the plain log line leaves out its stack "S".
    EXPECT_EQ(Read(mgr.ReceivedPath()),
              "[00:00:00] [ERROR] (Error): boom\nS|->EndReportError\n"
              "[00:00:00] [WARN] (Warning): careful\nS\n"
              "[00:00:00] [DEBUG] (Assert): odd\nS\n"
              "[00:00:00] [INFO] (Log): plain\n");
    EXPECT_EQ(Reports(), std::vector<std::string>{"ERROR: boom\nS|->EndReportError"});
}

TEST_F(ConsoleMgrTest, AnExceptionIsReportedWithItsPrefixAndAnEscapedOneGoesToTheSecondFile) {
    auto& mgr = Start(true);
    Log(engine::LogType::Exception, "bad", "T");
    EXPECT_EQ(Reports(), std::vector<std::string>{"EXCEPTION: bad\nT|->EndReportError"});
    engine::LogSink::Instance().ReportUnhandled({"msg", "src", "stack", "full", true});
    // The fields arrive as message, source, stack and full text, with the final true printed as
    // IsTerminating:True.
    EXPECT_EQ(Read(mgr.UnhandledPath()),
              "[00:00:00] [ERROR] (UnresolvedException): \nExceptionMessage:msg IsTerminating:True\n"
              "ExceptionSource:src ExceptionStackTrace:stack\nException:full\n");
}

TEST_F(ConsoleMgrTest, AReleaseLaunchWritesNoFilesButStillReports) {
    Start(false);
    Log(engine::LogType::Error, "boom");
    EXPECT_FALSE(fs::exists(LogDir()));
    EXPECT_EQ(Reports(), std::vector<std::string>{"ERROR: boom\nS|->EndReportError"});
}

TEST_F(ConsoleMgrTest, OnceMarkedDisposedNothingIsWrittenOrReported) {
    auto& mgr = Start(true);
    // The path is copied before the manager is marked, so the later read does not depend on what
    // the manager keeps.
    const std::string path = mgr.ReceivedPath();
    mgr.DisposeBefore();
    Log(engine::LogType::Error, "late");
    EXPECT_EQ(Read(path), "");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ConsoleMgrTest, AFailingWriteLogsOneErrorThenStopsTheFileWithoutEndlessErrors) {
    auto& mgr = Start(true);
    // On Linux this device opens normally but fails every write that reaches it as if the disk
    // were full, which gives a dependable write error.
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    mgr.WriteReceivedTo(full);
    test::CaptureLog log;
    Log(engine::LogType::Log, "first");
    Log(engine::LogType::Log, "second");
    EXPECT_FALSE(mgr.Writing());
    int errors = 0;
    for (const auto& line : engine::LogSink::Instance().Lines())
        if (line.text.starts_with("[ConsoleMgr]OnLogReceivedCallback Exception:")) ++errors;
    // The failure line passes through the same log sink. If the manager tried the broken file
    // again for it, each failure would log the next one, so exactly one error is expected from two
    // messages.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains("\nLogType: Log Log: first"));
    // The failure line is an error, so it still goes to the native side.
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].starts_with("ERROR: [ConsoleMgr]OnLogReceivedCallback Exception:"));
}

// Four threads write 200 lines each, which makes 800. A torn or interleaved line would break the
// expected prefix or change the count.
TEST_F(ConsoleMgrTest, LinesFromSeveralThreadsAreWrittenWholeOneAtATime) {
    auto& mgr = Start(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) Log(engine::LogType::Log, "t" + std::to_string(t) + "-" + std::to_string(i));
        });
    for (auto& thread : threads) thread.join();
    std::ifstream in(mgr.ReceivedPath());
    std::string line;
    int lines = 0;
    while (std::getline(in, line)) {
        ++lines;
        EXPECT_TRUE(line.starts_with("[00:00:00] [INFO] (Log): t")) << line;
    }
    EXPECT_EQ(lines, 800);
}

TEST_F(ConsoleMgrTest, ALinkedLogFolderIsReplacedWithoutTouchingWhatItPointsAt) {
    const fs::path outside = tempDir() / "outside";
    fs::create_directories(outside);
    std::ofstream(outside / "keep.txt") << "keep";
    fs::create_directories(PathHelper::GetPersistentRoot());
    // The folder path ends in a slash, and parent_path strips only that: ".../Log/" becomes
    // ".../Log". The link therefore takes the log folder's own name.
    fs::create_directory_symlink(outside, fs::path(LogDir()).parent_path());
    auto& mgr = Start(true);
    // Clearing the log folder must remove the link itself; following it would delete the file in
    // the outside folder.
    EXPECT_TRUE(fs::exists(outside / "keep.txt"));
    EXPECT_FALSE(fs::is_symlink(fs::path(LogDir()).parent_path()));
    EXPECT_TRUE(fs::exists(mgr.ReceivedPath()));
}

}  // namespace
}  // namespace tovrane
