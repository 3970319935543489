/*
 * Drives a debugger console component through ticks and recorded GUI passes, and tests its
 * registry of pages and some small helpers on their own. Paths are split at slashes into nested
 * groups, each with a toolbar and one selected member, and updates go down the selected path. The
 * console shows either a small icon window or the full window, and a press queued before a pass
 * switches between them during it. Registry tests use a bare window manager and pages that count
 * their calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/console/DebuggerConsoleMB.h"
#include "debug/console/RecordingGui.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/support/CaptureLog.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::debug {
namespace {

// A page that counts what was called on it.
struct SpyPage : ScrollableDebuggerWindow {
    int initialized = 0, entered = 0, left = 0, updated = 0, drawn = 0, shut = 0;
    void Initialize(const std::vector<std::any>&) override { ++initialized; }
    void Shutdown() override { ++shut; }
    void OnEnter() override { ++entered; }
    void OnLeave() override { ++left; }
    void OnUpdate(float, float) override { ++updated; }

protected:
    // Counts drawing of the content, which the scrollable base class calls from its own draw.
    void DrawContent(Gui& gui) override {
        ++drawn;
        gui.Label("spy");
    }
};

class DebuggerConsoleTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The game object owns the component, so this pointer is borrowed and the fixture does not
        // delete it.
        console_ = engine::GameObject::Create("AssistConsole")->AddComponent<DebuggerConsoleMB>();
        Step(1.0f / 60.0f);  // Start registers the pages before the first update
    }

    // One GUI pass, as the back end runs it.
    const RecordingGui& Draw(GuiEventType type = GuiEventType::Repaint) {
        gui_.BeginPass(type);
        console_->OnGUI(gui_);
        return gui_;
    }

    // One text per toolbar drawn, with its entries joined by "|". The number of toolbars therefore
    // tells how many groups lie on the selected path.
    std::vector<std::string> Toolbars() const {
        std::vector<std::string> texts;
        for (const auto* item : gui_.ItemsOf("Toolbar")) texts.push_back(item->text);
        return texts;
    }

    DebuggerConsoleMB* console_ = nullptr;
    RecordingGui gui_;
};

TEST_F(DebuggerConsoleTest, StartsAsTheIconWithItsDefaultsAndTheTwentySixPagesInOrder) {
    EXPECT_EQ(DebuggerConsoleMB::Debugger(), console_);
    EXPECT_TRUE(console_->ActiveWindow());
    EXPECT_FALSE(console_->ShowFullWindow());
    EXPECT_EQ(console_->IconRect(), (GuiRect{10, 10, 40, 30}));
    EXPECT_EQ(console_->WindowRect(), (GuiRect{10, 10, 450, 650}));
    EXPECT_EQ(console_->WindowScale(), 2);

    const std::vector<std::string> paths = {
        "Console", "GM/Frame", "GM/Logic", "GM/Game", "Information/System", "Information/Environment",
        "Information/Screen", "Information/Graphics", "Information/Other/Scene", "Information/Other/Path",
        "Information/Other/Time", "Information/Other/Quality", "Information/Other/Web Player", "Profiler/Summary",
        "Profiler/Memory/Summary", "Profiler/Memory/All", "Profiler/Memory/Texture", "Profiler/Memory/Mesh",
        "Profiler/Memory/Material", "Profiler/Memory/Shader", "Profiler/Memory/AnimationClip",
        "Profiler/Memory/AudioClip", "Profiler/Memory/Font", "Profiler/Memory/TextAsset",
        "Profiler/Memory/ScriptableObject", "Other/Settings"};
    for (const auto& path : paths) EXPECT_NE(console_->GetDebuggerWindow(path), nullptr) << path;
    EXPECT_EQ(console_->GetDebuggerWindow("Console"), &console_->Console());
    auto& root = console_->WindowManager().Root();
    // Names stand in the order of first registration, and a group appears once however many pages
    // it holds.
    EXPECT_EQ(root.GetWindowNames(), (std::vector<std::string>{"Console", "GM", "Information", "Profiler", "Other"}));
    // A path may stop at a group, which is returned as a window like a page is.
    auto* memory = dynamic_cast<DebuggerWindowGroup*>(console_->GetDebuggerWindow("Profiler/Memory"));
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory->WindowCount(), 11);
    EXPECT_EQ(memory->GetWindowNames().back(), "ScriptableObject");
}

TEST_F(DebuggerConsoleTest, TheIconShowsTheMeasuredRateFromTheFirstFrameInTheWorstMessagesColour) {
    console_->Tick(1.0f / 60.0f, 1.0f / 60.0f);
    Draw();
    EXPECT_NE(gui_.Find("Window", "<b>Debugger</b>"), nullptr);
    EXPECT_NE(gui_.Find("Button", "<color=#ffffffff><b>FPS: 60.00</b></color>"), nullptr);
    EXPECT_EQ(gui_.Scale(), 1);  // the console's scale is put back after its pass

    struct Case {
        engine::LogType type;
        const char* colour;
    };
    // Each message joins those before: the worst held decides.
    for (const Case& c : {Case{engine::LogType::Warning, "ffeb04ff"}, Case{engine::LogType::Error, "ff0000ff"},
                          Case{engine::LogType::Exception, "b23333ff"}, Case{engine::LogType::Log, "b23333ff"}}) {
        // The last case adds a plain message and still expects the exception's colour, so a milder
        // message does not lower the state. The text is read without a draw in between.
        engine::LogSink::Instance().WriteMessage(c.type, "m", "s");
        EXPECT_EQ(console_->IconText(), std::string("<color=#") + c.colour + "><b>FPS: 60.00</b></color>");
    }
}

TEST_F(DebuggerConsoleTest, TheFpsButtonOpensTheFullWindowAndCloseReturnsToTheIconWhereItWas) {
    // Stands for the user dragging the icon: the pass returns this rectangle and the console has
    // to store it.
    gui_.MoveWindow({30, 40, 40, 30});  // dragged
    Draw();
    EXPECT_EQ(console_->IconRect(), (GuiRect{30, 40, 40, 30}));
    // The button's text contains the current rate and colour, so it is taken from the console
    // instead of being written out.
    gui_.Press(console_->IconText());
    Draw();
    EXPECT_TRUE(console_->ShowFullWindow());

    // The pass that handled the press began as the icon, so the full window is looked for in the
    // next one.
    Draw();
    const auto* window = gui_.Find("Window", "<b>VexlorFrame Debugger</b>");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->rect, (GuiRect{10, 10, 450, 650}));
    ASSERT_EQ(Toolbars().size(), 1u);  // Console is a page, so no second toolbar
    EXPECT_EQ(Toolbars()[0], "<b>Console</b>|<b>GM</b>|<b>Information</b>|<b>Profiler</b>|<b>Other</b>|<b>Close</b>");
    const auto* toolbar = gui_.ItemsOf("Toolbar")[0];
    EXPECT_EQ(toolbar->state, 0);
    EXPECT_EQ(toolbar->size.height, 30);
    EXPECT_EQ(toolbar->size.maxWidth, gui_.ScreenWidth());  // screen pixels, not scaled units
    EXPECT_NE(gui_.Find("Button", "Clear All"), nullptr);

    // Close is an extra toolbar entry after the last group, not a page, and choosing it changes
    // the form.
    gui_.Press("<b>Close</b>");
    Draw();
    EXPECT_FALSE(console_->ShowFullWindow());
    Draw();
    EXPECT_EQ(gui_.Find("Window", "<b>Debugger</b>")->rect, (GuiRect{30, 40, 40, 30}));
}

TEST_F(DebuggerConsoleTest, SelectingAPathSetsEachGroupWithoutEnterAndTheNextDrawShowsIt) {
    auto time = std::make_shared<SpyPage>();
    // The built-in page has to go first, since registering a path twice is an error.
    ASSERT_TRUE(console_->UnregisterDebuggerWindow("Information/Other/Time"));
    console_->RegisterDebuggerWindow("Information/Other/Time", time);
    EXPECT_EQ(time->initialized, 1);

    EXPECT_TRUE(console_->SelectDebuggerWindow("Information/Other/Time"));
    // Selecting by path just moves the selection and does not call OnEnter. Clicking a toolbar
    // entry is what sends leave and enter.
    EXPECT_EQ(time->entered, 0);
    console_->SetShowFullWindow(true);
    Draw();
    const auto bars = gui_.ItemsOf("Toolbar");
    // Three toolbars for three levels: the root, Information and Other. The page itself has none.
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0]->state, 2);  // Information
    EXPECT_EQ(bars[1]->state, 4);  // Other, after System, Environment, Screen, Graphics
    // Registering again appends, so Time now stands after Web Player instead of between Path and
    // Quality.
    EXPECT_EQ(bars[2]->text, "<b>Scene</b>|<b>Path</b>|<b>Quality</b>|<b>Web Player</b>|<b>Time</b>");
    EXPECT_EQ(time->drawn, 1);
    EXPECT_EQ(time->entered, 0);

    // The selected path updates; a click on another entry leaves and enters.
    console_->Tick(0.1f, 0.1f);
    EXPECT_EQ(time->updated, 1);
    gui_.Press("<b>Scene</b>");
    Draw();
    EXPECT_EQ(time->left, 1);
    console_->Tick(0.1f, 0.1f);
    // Still 1: after the click the tick goes to Scene and no longer to this page.
    EXPECT_EQ(time->updated, 1);
}

TEST_F(DebuggerConsoleTest, NothingIsDrawnWhileTheComponentIsOffAndItComesBackInItsForm) {
    console_->SetShowFullWindow(true);
    console_->SetEnabled(false);
    // Switching the component off stops drawing but keeps the chosen form, so the full window is
    // back as soon as it is on again.
    EXPECT_TRUE(Draw().Items().empty());
    console_->SetEnabled(true);
    Draw();
    EXPECT_NE(gui_.Find("Window", "<b>VexlorFrame Debugger</b>"), nullptr);
}

TEST_F(DebuggerConsoleTest, ResetLayoutPutsTheDefaultsBackAndStoresTheScale) {
    console_->SetIconRect({1, 2, 3, 4});
    console_->SetWindowRect({5, 6, 7, 8});
    console_->SetWindowScale(3);
    // The setter stores the scale at once, without waiting for a save or for shutdown.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(DebuggerConsoleMB::kScaleKey), 3);
    console_->ResetLayout();
    EXPECT_EQ(console_->IconRect(), DebuggerConsoleMB::kDefaultIconRect);
    EXPECT_EQ(console_->WindowRect(), DebuggerConsoleMB::kDefaultWindowRect);
    // The key is spelled out here on purpose of the check: a changed key would no longer find the
    // scale that players have stored. Reset has to write the default 2 over the 3.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Key_DebuggerConsoleMB_WindowScale"), 2);
}

TEST_F(DebuggerConsoleTest, ThePermanentButtonsMinimiseAndExitTheConsole) {
    console_->SetShowFullWindow(true);
    gui_.BeginPass();
    gui_.Press("Minimize Debugger");
    // Called without an instance and outside OnGUI, so it has to find the running console by
    // itself.
    DebuggerConsoleMB::DrawPermanentButtons(gui_);
    EXPECT_NE(gui_.Find("Label", "【常驻命令按钮组】"), nullptr);
    EXPECT_EQ(gui_.Find("Label", "【常驻命令按钮组】")->size.width, 200);
    // Minimising returns to the icon and leaves the component on. Exit, checked below, switches
    // the component off but does not destroy it, so the pointer stays usable.
    EXPECT_FALSE(console_->ShowFullWindow());
    gui_.BeginPass();
    gui_.Press("Exit Debugger");
    gui_.Press("Open Reporter");  // no log viewer in this scene: nothing happens
    DebuggerConsoleMB::DrawPermanentButtons(gui_);
    EXPECT_FALSE(console_->enabled());
}

// ---- the registry of pages by path ----

TEST(DebuggerWindowRegistry, RegistrationErrorsAreRaisedWithTheirTexts) {
    DebuggerWindowManager manager;
    // This page gives the later cases something to collide with.
    manager.RegisterDebuggerWindow("Console", std::make_shared<SpyPage>(), {});
    struct Case {
        const char* path;
        bool page;
        const char* error;
    };
    // In the last case "Console" would have to be a group to hold Inner, but a page already has
    // that name.
    for (const Case& c : {Case{"", true, "Path is invalid."}, Case{"Console", false, "Debugger window is invalid."},
                          Case{"Console", true, "Debugger window has been registered."},
                          Case{"Console/Inner", true,
                               "Debugger window has been registered, can not create debugger window group."}}) {
        try {
            manager.RegisterDebuggerWindow(c.path, c.page ? std::make_shared<SpyPage>() : nullptr, {});
            // Reached when nothing was thrown, so an accepted registration fails the test instead
            // of passing unnoticed.
            ADD_FAILURE() << c.path << " was accepted";
        } catch (const DebuggerError& e) {
            EXPECT_STREQ(e.what(), c.error) << c.path;
        }
    }
    // The refused registrations left nothing behind, neither a page nor an empty group.
    EXPECT_EQ(manager.Root().WindowCount(), 1);
}

TEST(DebuggerWindowRegistry, PathsEndingInASlashNameOneMemberAndMissingPathsChangeNothing) {
    DebuggerWindowManager manager;
    auto page = std::make_shared<SpyPage>();
    // Nothing follows the slash, so the path is not split. The member is stored under the full
    // name "A/", and no group "A" is made.
    manager.RegisterDebuggerWindow("A/", page, {});
    EXPECT_EQ(manager.Root().GetWindowNames(), std::vector<std::string>{"A/"});
    EXPECT_EQ(manager.GetDebuggerWindow("A/"), page.get());
    // Looking up an empty path gives null and selecting one gives false, whereas registering under
    // one throws.
    EXPECT_EQ(manager.GetDebuggerWindow(""), nullptr);
    EXPECT_EQ(manager.GetDebuggerWindow("B/C"), nullptr);
    EXPECT_FALSE(manager.UnregisterDebuggerWindow("B/C"));
    EXPECT_FALSE(manager.UnregisterDebuggerWindow("Nope"));
    EXPECT_FALSE(manager.SelectDebuggerWindow(""));
    EXPECT_EQ(manager.Root().WindowCount(), 1);
    EXPECT_TRUE(manager.UnregisterDebuggerWindow("A/"));
    // Unregistering also shuts the page down, once.
    EXPECT_EQ(page->shut, 1);
    EXPECT_TRUE(manager.Root().GetWindowNames().empty());
}

TEST(DebuggerWindowRegistry, ShutdownShutsEveryMemberDownAndTheTickOnlyRunsWhileActive) {
    DebuggerWindowManager manager;
    auto a = std::make_shared<SpyPage>();
    auto b = std::make_shared<SpyPage>();
    manager.RegisterDebuggerWindow("G/A", a, {});
    manager.RegisterDebuggerWindow("G/B", b, {});
    manager.Tick(0.1f, 0.1f);
    // A new manager is inactive, so this tick reaches no page.
    EXPECT_EQ(a->updated, 0);
    manager.SetActive(true);
    manager.Tick(0.1f, 0.1f);
    EXPECT_EQ(a->updated, 1);
    // Nothing was selected by hand: the first member registered is the group's selection, and the
    // tick goes to it alone.
    EXPECT_EQ(b->updated, 0);
    manager.Shutdown();
    EXPECT_FALSE(manager.IsActive());
    EXPECT_EQ(a->shut + b->shut, 2);
    // Shutdown also empties the registry, so no page is reachable through it afterwards.
    EXPECT_EQ(manager.Root().WindowCount(), 0);
}

// ---- shared helpers ----

TEST(DebuggerHelpers, ByteLengthsAreWrittenInTheirUnitWithTwoDecimals) {
    struct Case {
        std::int64_t bytes;
        const char* text;
    };
    // Below 1024 the count is written whole; from there on it is divided by the unit, so 1536 /
    // 1024 gives "1.50 KB". The LL suffix matters, because 3 << 30 does not fit a 32-bit int. A
    // signed 64-bit count stays below 8 EB, so no larger unit is needed.
    for (const Case& c : {Case{0, "0 Bytes"}, Case{1023, "1023 Bytes"}, Case{1024, "1.00 KB"}, Case{1536, "1.50 KB"},
                          Case{1048576, "1.00 MB"}, Case{3LL << 30, "3.00 GB"}, Case{1LL << 40, "1.00 TB"},
                          Case{1LL << 50, "1.00 PB"}, Case{1LL << 61, "2.00 EB"}})
        EXPECT_EQ(ScrollableDebuggerWindow::FormatByteLength(c.bytes), c.text) << c.bytes;
}

TEST(DebuggerHelpers, TheFrameRateCounterRefreshesOnItsFirstTickThenEachInterval) {
    FrameRateCounter counter(0.5f);
    // The first tick refreshes without waiting for the interval: 1 / 0.02 = 50.
    counter.Tick(0.02f);
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 50);
    for (int i = 0; i < 10; ++i) counter.Tick(0.04f);  // 0.4 s: not yet
    EXPECT_FLOAT_EQ(counter.CurrentFps(), 50);
    // Brings the time since the last refresh to 13 × 0.04 = 0.52 s, past the 0.5 s interval. 13
    // frames in 0.52 s are 25 per second, with a small tolerance for summing floats.
    for (int i = 0; i < 3; ++i) counter.Tick(0.04f);
    EXPECT_NEAR(counter.CurrentFps(), 25, 0.01);
    counter.Reset();
    EXPECT_EQ(counter.CurrentFps(), 0);

    test::CaptureLog log;
    FrameRateCounter invalid(0);
    EXPECT_TRUE(log.Contains("Update interval is invalid."));
    // The bad interval is logged and not stored, and the constructor does not throw.
    EXPECT_EQ(invalid.UpdateInterval(), 0);
}

TEST(DebuggerHelpers, TheFormatterFillsPositionalPlaceholdersAndLeavesOthers) {
    // Arguments are chosen by index, so {2} can come before {1} and be used twice.
    EXPECT_EQ(TextFormatter::Format("{0}{2}{2}{1}", "a", "b", "-"), "a--b");
    // {9} has no argument and {x} is no index. Both stay in the text as written instead of raising
    // an error.
    EXPECT_EQ(TextFormatter::Format("{0} and {9} {x}", 7), "7 and {9} {x}");
    // Two hex digits per channel with alpha last: 178 is b2, 51 is 33 and 255 is ff. This is the
    // colour expected for exceptions on the icon.
    EXPECT_EQ(ColorHex({178, 51, 51, 255}), "b23333ff");
}

}  // namespace
}  // namespace tovrane::debug
