/*
 * Feeds messages through the shared log sink to a console page and draws that page into a
 * recording GUI, whose items are then searched by text. The page holds each captured message in a
 * node from a pool, and counts, filters and lists the nodes when drawn. A press is queued first
 * and acted on by the next draw. Its effect on the rest of the page may show one draw later, which
 * is why several tests draw twice before checking.
 */
#include <gtest/gtest.h>

#include <thread>

#include "debug/console/ConsoleWindow.h"
#include "debug/console/RecordingGui.h"
#include "platform/engine/Clock.h"
#include "platform/native/Clipboard.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::debug {
namespace {

class ConsoleWindowTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        page_.Initialize({});
    }
    void TearDown() override {
        // The page is shut down while the engine fixture it was initialised under is still up.
        page_.Shutdown();
        EngineFixture::TearDown();
    }

    void Log(engine::LogType type, const std::string& message, const std::string& stack = "trace") {
        engine::LogSink::Instance().WriteMessage(type, message, stack);
    }
    const RecordingGui& Draw(GuiEventType type = GuiEventType::Repaint) {
        gui_.BeginPass(type);
        page_.OnDraw(gui_);
        return gui_;
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // The kind filters such as "Error (1)" are toggles too. Log lines are told apart by their
        // leading colour tag.
        for (const auto* item : gui_.ItemsOf("Toggle"))
            if (item->text.starts_with("<color=")) lines.push_back(item->text);
        return lines;
    }

    // Declared before the page, which is built on it. Members are destroyed in reverse order, so
    // the pool outlives the page.
    LogNodePool pool_;
    ConsoleWindow page_{pool_};
    RecordingGui gui_;
};

TEST_F(ConsoleWindowTest, TheHundredAndFirstMessageDropsTheOldestIntoThePool) {
    // Writes m0 to m100 against a limit of 100, so m0 falls out and m1 becomes the oldest.
    for (int i = 0; i < 101; ++i) Log(engine::LogType::Log, "m" + std::to_string(i));
    LogNodeList held;
    page_.GetRecentLogs(&held);
    ASSERT_EQ(held.size(), 100u);
    EXPECT_EQ(held.front()->message, "m1");
    EXPECT_EQ(held.back()->message, "m100");
    EXPECT_EQ(pool_.countInactive(), 1);
    Log(engine::LogType::Log, "recycled");
    // 101 nodes and not 100, because the node for m100 was taken before the one of m0 went back.
    EXPECT_EQ(pool_.countAll(), 101);  // the next message took the dropped node again
    page_.SetMaxLine(3);
    Log(engine::LogType::Log, "last");
    page_.GetRecentLogs(&held);
    // A single message brings the list from 100 down to 3, so trimming removes as many nodes as
    // needed, not just one.
    EXPECT_EQ(held.size(), 3u);
}

TEST_F(ConsoleWindowTest, AnAssertIsHeldCountedAndColouredAsAnError) {
    Log(engine::LogType::Assert, "a");
    Log(engine::LogType::Warning, "w");
    Log(engine::LogType::Exception, "x");
    Draw();
    EXPECT_EQ(page_.ErrorCount(), 1);
    EXPECT_EQ(page_.WarningCount(), 1);
    EXPECT_EQ(page_.FatalCount(), 1);
    EXPECT_EQ(page_.InfoCount(), 0);
    EXPECT_NE(gui_.Find("Toggle", "Error (1)"), nullptr);
    EXPECT_NE(gui_.Find("Toggle", "Info (0)"), nullptr);
    LogNodeList held;
    page_.GetRecentLogs(&held);
    // The held node's type itself is changed to Error, so counting, colour and filter all follow
    // from it.
    EXPECT_EQ(held[0]->type, engine::LogType::Error);
    EXPECT_TRUE(Lines()[0].starts_with("<color=#ff0000ff>"));

    gui_.Press("Error (1)");  // the error filter hides the assert too
    Draw();
    Draw();
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(ConsoleWindowTest, ALineShowsLocalTimeFrameAndMessageInItsColour) {
    // The start time plus twelve hours reads 12:00 at offset zero. With 90 minutes set the same
    // node reads 13:30: the node keeps UTC, and the offset is applied when the text is built.
    LogNode node{.utcMillis = test::EngineFixture::kStartUnixMs + 12 * 3600 * 1000, .frameCount = 42,
                 .type = engine::LogType::Error, .message = "boom", .stackTrace = "S"};
    EXPECT_EQ(page_.GetLogString(node), "<color=#ff0000ff>[12:00:00.000][42] boom</color>");
    engine::Clock::SetTimeZoneOffsetMinutes(90);
    EXPECT_EQ(page_.GetLogString(node), "<color=#ff0000ff>[13:30:00.000][42] boom</color>");
}

TEST_F(ConsoleWindowTest, ClickingTheSelectedLineOrFilteringItsKindAwayClearsTheSelection) {
    Log(engine::LogType::Error, "boom", "S");
    Log(engine::LogType::Log, "fine");
    Draw();
    // Kept as a copy, since a press finds its target by text and the same line is pressed three
    // times.
    const std::string boom = Lines()[0];
    gui_.Press(boom);
    Draw();
    ASSERT_NE(page_.SelectedNode(), nullptr);
    EXPECT_EQ(page_.SelectedNode()->message, "boom");
    Draw();
    EXPECT_NE(gui_.Find("Label", "<color=#ff0000ff><b>boom</b></color>"), nullptr);
    EXPECT_NE(gui_.Find("Label", "S"), nullptr);

    gui_.Press(boom);  // clicked again: off
    Draw();
    EXPECT_EQ(page_.SelectedNode(), nullptr);
    Draw();
    EXPECT_EQ(gui_.Find("Button", "COPY"), nullptr);

    gui_.Press(boom);
    Draw();
    ASSERT_NE(page_.SelectedNode(), nullptr);
    // Switches the error kind off. The selected line is no longer listed, and the selection has to
    // go with it.
    gui_.Press("Error (1)");
    Draw();
    Draw();
    EXPECT_EQ(page_.SelectedNode(), nullptr);
}

TEST_F(ConsoleWindowTest, CopyPutsMessageTwoLineBreaksAndStackOnTheClipboard) {
    Log(engine::LogType::Error, "boom", "at frame 3");
    Draw();
    gui_.Press(Lines()[0]);
    Draw();
    gui_.Press("COPY");
    Draw();
    EXPECT_EQ(native::Clipboard::GetText(), "boom\n\nat frame 3");
    const auto* copy = gui_.Find("Button", "COPY");
    EXPECT_EQ(copy->size.width, 60);
    EXPECT_EQ(copy->size.height, 30);
}

TEST_F(ConsoleWindowTest, LockScrollKeepsTheListAtTheNewestAndKeyEventsDrawNothing) {
    Log(engine::LogType::Log, "a");
    Draw();
    // While locked, the list is given a huge scroll offset, which means the end whatever the
    // list's height.
    EXPECT_GT(gui_.ItemsOf("ScrollView")[0]->position.y, 1e30f);
    gui_.Press("Lock Scroll");
    Draw();
    gui_.ScrollTo({0, 7});
    Draw();
    // The second pass shows that the offset of 7 is kept once the lock is off.
    Draw();
    EXPECT_EQ(gui_.ItemsOf("ScrollView")[0]->position.y, 7);
    EXPECT_TRUE(Draw(GuiEventType::KeyDown).Items().empty());
}

TEST_F(ConsoleWindowTest, RecentLogsGiveTheNewestOldestFirstAndRefuseBadArguments) {
    for (const char* m : {"a", "b", "c"}) Log(engine::LogType::Log, m);
    LogNodeList recent;
    // Asking for more than is held gives what there is. Asking for 2 of a, b, c gives b and c.
    page_.GetRecentLogs(&recent, 5);
    ASSERT_EQ(recent.size(), 3u);
    EXPECT_EQ(recent[0]->message, "a");
    page_.GetRecentLogs(&recent, 2);
    ASSERT_EQ(recent.size(), 2u);
    EXPECT_EQ(recent[0]->message, "b");

    test::CaptureLog log;
    page_.GetRecentLogs(nullptr);
    EXPECT_TRUE(log.Contains("Results is invalid."));
    page_.GetRecentLogs(&recent, 0);
    EXPECT_TRUE(log.Contains("Count is invalid."));
    // A refused call leaves the caller's list as it was, with the two entries from before.
    EXPECT_EQ(recent.size(), 2u);
    EXPECT_EQ(page_.HeldCount(), 5u);  // the two error lines were captured too
}

TEST_F(ConsoleWindowTest, OnlyWhatTheMainThreadLogsIsCapturedAndClearAllEmptiesThePage) {
    // Joined before the check, so the message has certainly been written and was ignored because
    // of its thread.
    std::thread([] { engine::LogSink::Instance().WriteMessage(engine::LogType::Log, "elsewhere", ""); }).join();
    EXPECT_EQ(page_.HeldCount(), 0u);
    Log(engine::LogType::Log, "here");
    EXPECT_EQ(page_.HeldCount(), 1u);
    gui_.Press("Clear All");
    Draw();
    EXPECT_EQ(page_.HeldCount(), 0u);
}

}  // namespace
}  // namespace tovrane::debug
