#include <functional>
#include <stdexcept>

#include "platform/ui/GComponent.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UITicker.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class TransitionTest : public UITest {};

TEST_F(TransitionTest, CompletesAfterItsDurationOnTheFrameClock) {
    auto main = CreateMain();
    auto t0 = main->GetTransition("t0");  // 0.5 s
    int done = 0;
    t0->Play([&] { ++done; });
    auto root = GRoot::Instance();
    root->Update(0.2f);
    root->Update(0.2f);
    EXPECT_TRUE(t0->playing());
    EXPECT_EQ(done, 0);
    root->Update(0.1f);
    EXPECT_FALSE(t0->playing());
    EXPECT_EQ(done, 1);
    root->Update(1.0f);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
}

TEST_F(TransitionTest, ZeroDurationCompletesOnTheNextUpdate) {
    auto t1 = CreateMain()->GetTransitionAt(1);
    bool done = false;
    t1->Play([&] { done = true; });
    EXPECT_FALSE(done);
    GRoot::Instance()->Update(0.0f);
    EXPECT_TRUE(done);
}

TEST_F(TransitionTest, PlayingAgainCompletesTheRunningPlayFirst) {
    Transition t("t", 1.0f);
    std::vector<int> order;
    t.Play([&] { order.push_back(1); });
    GRoot::Instance()->Update(0.5f);
    t.Play([&] { order.push_back(2); });
    EXPECT_EQ(order, (std::vector<int>{1}));
    GRoot::Instance()->Update(0.6f);
    EXPECT_TRUE(t.playing());  // the second play started from zero
    GRoot::Instance()->Update(0.4f);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(TransitionTest, StopCompletesOrDrops) {
    Transition t("t", 1.0f);
    int done = 0;
    t.Play([&] { ++done; });
    t.Stop(true);
    EXPECT_EQ(done, 1);
    t.Play([&] { ++done; });
    t.Stop(false);
    GRoot::Instance()->Update(2.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(TransitionTest, ACompletionMayDisposeTheOwnerAndReplayOthers) {
    auto main = CreateMain();
    auto inner = main->GetChildAt<GComponent>(12);
    auto spin = inner->GetTransition("spin");
    auto t0 = main->GetTransition("t0");
    int replays = 0;
    std::function<void()> again = [&] {
        if (++replays < 3) t0->Play(again);
    };
    t0->Play(again);
    std::weak_ptr<GComponent> weakMain = main;
    spin->Play([&] {
        main->Dispose();
        main.reset();
        inner.reset();
        spin.reset();
    });
    for (int i = 0; i < 4; ++i) GRoot::Instance()->Update(0.5f);
    EXPECT_TRUE(weakMain.expired() || weakMain.lock()->isDisposed());
    EXPECT_EQ(replays, 1);  // the owner went before the replay could end, and took it along
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
}

TEST_F(TransitionTest, ATransitionOfADisposedComponentDoesNotPlay) {
    auto main = CreateMain();
    auto t0 = main->GetTransitionAt(0);
    main->Dispose();
    bool done = false;
    t0->Play([&] { done = true; });
    EXPECT_FALSE(t0->playing());
    EXPECT_TRUE(Logged("[Transition]'t0' cannot play on a disposed component"));
    main.reset();
    t0->Play([&] { done = true; });  // the owner is gone: a free-standing transition plays
    GRoot::Instance()->Update(1.0f);
    EXPECT_TRUE(done);
}

TEST_F(TransitionTest, AThrowingCompletionDoesNotStopTheFrameClock) {
    Transition bad("bad", 0.0f);
    Transition good("good", 0.5f);
    int done = 0;
    bad.Play([] { throw std::runtime_error("boom"); });
    good.Play([&] { ++done; });
    auto root = GRoot::Instance();
    root->Update(0.25f);
    EXPECT_TRUE(Logged("[UITicker]a tick failed and was dropped: boom"));
    EXPECT_FALSE(bad.playing());
    root->Update(0.25f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Logged("Advance called from inside a tick"));
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
}

TEST_F(TransitionTest, PlayingOverACompletionThatReplaysKeepsOneTick) {
    int replays = 0;
    int done = 0;
    {
        Transition t("t", 1.0f);
        std::function<void()> loop = [&] {
            ++replays;
            t.Play(loop);
        };
        t.Play(loop);
        t.Play([&] { ++done; });  // completes the looping play, which starts again at once
        EXPECT_EQ(replays, 1);
        EXPECT_EQ(UITicker::Instance().Count(), 1u);
        GRoot::Instance()->Update(0.5f);
        EXPECT_TRUE(t.playing());  // time moves once per frame, not once per tick left behind
        GRoot::Instance()->Update(0.5f);
        EXPECT_EQ(done, 1);
    }
    // Gone with the transition; a tick left behind would call into it after this.
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
    GRoot::Instance()->Update(1.0f);
    EXPECT_EQ(replays, 1);
}

}  // namespace
}  // namespace tovrane::ui::test
