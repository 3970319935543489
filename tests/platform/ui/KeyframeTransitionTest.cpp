/*
 * Plays keyframed transitions from the feature package and checks what each track has done at
 * chosen times. Time is moved by hand through the root's update, which drives the ticker that the
 * playing transitions are on, so the results do not depend on the real clock. The tests cover
 * labels with their values, targets and hooks, repeated and delayed play, stopping, and auto-play
 * tied to being on the root's tree. They also check that the ticker is empty once a play has ended
 * or its owner is gone.
 */
#include "platform/ui/Controller.h"
#include "platform/ui/GImage.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Transition.h"
#include "platform/ui/UISound.h"
#include "platform/ui/UITicker.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class KeyframeTransitionTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        com_ = CreateFeature("com_anim");
        ASSERT_TRUE(com_);
        fly_ = com_->GetTransition("fly");
        img_ = com_->GetChildAt(0);
        txt_ = com_->GetChildAt(1);
        // This one belongs to the child component, not to com_; a track of "fly" starts it.
        spin_ = com_->GetChildAt<GComponent>(2)->GetTransition("spin");
    }
    void Step(float dt) { GRoot::Instance()->Update(dt); }

    std::shared_ptr<GComponent> com_;
    std::shared_ptr<Transition> fly_;
    std::shared_ptr<Transition> spin_;
    GObjectPtr img_;
    GObjectPtr txt_;
};

// The steps add up to 0.25, 0.5, 1.0, 1.5 and 2.0 s. The image goes from (0,0) to (100,200) in the
// first second, so a quarter of it gives (25,50).
TEST_F(KeyframeTransitionTest, EachTrackActsAtItsKeyframeTime) {
    EXPECT_FLOAT_EQ(fly_->duration(), 2.0f);
    EXPECT_EQ(fly_->itemCount(), 7u);
    int done = 0;
    fly_->Play([&] { ++done; });
    Step(0.25f);
    EXPECT_EQ(img_->xy(), (Vector2{25, 50}));
    EXPECT_EQ(com_->GetController("mode")->selectedPage(), "b");
    EXPECT_FLOAT_EQ(txt_->alpha(), 1.0f);
    Step(0.25f);
    EXPECT_EQ(img_->xy(), (Vector2{50, 100}));
    EXPECT_FLOAT_EQ(txt_->alpha(), 0.5f);
    EXPECT_TRUE(UISound::played().empty());
    EXPECT_FALSE(spin_->playing());
    // At 1.0 s the move ends, the sound plays once and the nested transition starts, all in the
    // same step.
    Step(0.5f);
    EXPECT_EQ(img_->xy(), (Vector2{100, 200}));
    ASSERT_EQ(UISound::played().size(), 1u);
    EXPECT_EQ(UISound::played().back().url, "ui://uifeat01s0");
    EXPECT_EQ(UISound::played().back().file, "Audio/land");
    EXPECT_FLOAT_EQ(UISound::played().back().volume, 0.8f);
    EXPECT_TRUE(spin_->playing());
    EXPECT_TRUE(txt_->visible());
    Step(0.5f);
    EXPECT_FALSE(txt_->visible());
    // The nested transition has run for half a second by now, timed from its own start at 1.0 s.
    EXPECT_FLOAT_EQ(com_->GetChildAt(2)->rotation(), 180.0f);
    EXPECT_EQ(done, 0);
    Step(0.5f);
    // The completion runs at the full duration of 2.0 s, not when the last move ends.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fly_->playing());
    EXPECT_FALSE(spin_->playing());
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
}

TEST_F(KeyframeTransitionTest, LabelsTakeValuesTargetsAndHooks) {
    // Both ends are replaced before playing: half-way between (100,0) and (300,400) is (200,200).
    EXPECT_TRUE(fly_->SetValue("endMove", 300, 400));
    EXPECT_TRUE(fly_->SetValue("startMove", 100, 0));
    std::vector<std::string> heard;
    EXPECT_TRUE(fly_->SetHook("startMove", [&] { heard.push_back("start"); }));
    EXPECT_TRUE(fly_->SetHook("endMove", [&] { heard.push_back("end"); }));
    EXPECT_TRUE(fly_->SetHook("EndAni", [&] { heard.push_back("EndAni"); }));
    EXPECT_FLOAT_EQ(fly_->GetLabelTime("endMove"), 1.0f);
    EXPECT_FLOAT_EQ(fly_->GetLabelTime("EndAni"), 2.0f);
    fly_->Play();
    Step(0.5f);
    EXPECT_EQ(img_->xy(), (Vector2{200, 200}));
    Step(0.5f);
    EXPECT_EQ(img_->xy(), (Vector2{300, 400}));
    Step(1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"start", "end", "EndAni"}));

    // Wrong forms and unknown labels are refused with a line and change nothing.
    EXPECT_FALSE(fly_->SetValue("endMove", TrackValue(1.0f)));
    // A position takes two numbers and was given one, so the value set above stays in force, as
    // the last check shows.
    EXPECT_TRUE(Logged("[Transition]'fly': label 'endMove' takes another kind of value"));
    EXPECT_FALSE(fly_->SetHook("nowhere", [] {}));
    EXPECT_TRUE(Logged("[Transition]'fly': no label 'nowhere' to hook"));

    // Aimed at another object, the same item moves that one.
    EXPECT_TRUE(fly_->SetTarget("startMove", txt_.get()));
    // A play may start again after the first has ended, and it keeps the values set through the
    // labels.
    fly_->Play();
    Step(1.0f);
    EXPECT_EQ(txt_->xy(), (Vector2{300, 400}));
}

TEST_F(KeyframeTransitionTest, PlayCountDelayAndStop) {
    int done = 0;
    fly_->Play(2, 0.5f, [&] { ++done; });
    Step(0.5f);  // the delay
    EXPECT_EQ(img_->xy(), (Vector2{0, 0}));
    // The clock stands at 2.5 s, the exact end of the first play; the completion waits for the
    // second.
    Step(2.0f);  // first play over, the second starts
    EXPECT_TRUE(fly_->playing());
    EXPECT_EQ(done, 0);
    // One second into the second play the image is at its end again, so the delay was not repeated
    // between the plays.
    Step(1.0f);
    EXPECT_EQ(img_->xy(), (Vector2{100, 200}));
    Step(1.0f);
    EXPECT_EQ(done, 1);
    // The sound track acts once in each play.
    EXPECT_EQ(UISound::played().size(), 2u);

    // Endless until stopped; a stop that completes puts the items at their ends and calls the completion.
    fly_->Play(Transition::kEndless, 0.0f, [&] { ++done; });
    // Ten steps of 0.7 s make 7 s: three plays of 2 s and one second of the fourth.
    for (int i = 0; i < 10; ++i) Step(0.7f);
    EXPECT_TRUE(fly_->playing());
    // Rounding may leave the sum a little before or after the keyframe at one second; this step
    // moves clearly past it.
    Step(0.05f);
    fly_->Stop(true);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(img_->xy(), (Vector2{100, 200}));
    EXPECT_FALSE(txt_->visible());

    // The earlier plays left the text hidden, so it has to be shown again for the check after the
    // next stop to mean something.
    txt_->SetVisible(true);
    fly_->Play([&] { ++done; });
    Step(0.5f);
    // Stopping without completing leaves the image where it was at 0.5 s and drops the completion,
    // so the count stays at 2 however much time follows.
    fly_->Stop(false);
    EXPECT_EQ(img_->xy(), (Vector2{50, 100}));
    EXPECT_TRUE(txt_->visible());
    Step(5.0f);
    EXPECT_EQ(done, 2);
}

TEST_F(KeyframeTransitionTest, AutoPlayStartsWhenShownAndStopsWhenHidden) {
    auto pulse = com_->GetTransition("pulse");
    EXPECT_TRUE(pulse->autoPlay());
    EXPECT_FALSE(pulse->playing());
    auto holder = std::make_shared<GComponent>();
    holder->AddChild(com_);
    EXPECT_FALSE(pulse->playing());  // not on the root's tree yet
    GRoot::Instance()->AddChild(holder);
    EXPECT_TRUE(com_->onStage());
    EXPECT_TRUE(pulse->playing());
    Step(0.25f);
    EXPECT_EQ(com_->scale(), (Vector2{1.5f, 1.5f}));
    // The total is 0.75 s, which falls at the same point of a later round as 0.25 s did.
    Step(0.5f);  // endless: round again
    EXPECT_EQ(com_->scale(), (Vector2{1.5f, 1.5f}));
    holder->RemoveFromParent();
    EXPECT_FALSE(com_->onStage());
    EXPECT_FALSE(pulse->playing());
    // Leaving the stage stops the play where it is; the scale is neither reset nor moved on.
    Step(0.25f);
    EXPECT_EQ(com_->scale(), (Vector2{1.5f, 1.5f}));
}

// The hook runs inside the transition's own update and disposes the component that owns it. The
// test still holds the transition itself, so playing() can be asked afterwards.
TEST_F(KeyframeTransitionTest, AHookMayDisposeTheOwner) {
    fly_->SetHook("endMove", [&] {
        com_->Dispose();
        com_.reset();
    });
    fly_->Play();
    Step(1.0f);
    EXPECT_FALSE(fly_->playing());
    Step(1.0f);
    EXPECT_TRUE(UISound::played().empty());  // the sound at the same time stays unplayed
    fly_.reset();
    spin_.reset();
    EXPECT_EQ(UITicker::Instance().Count(), 0u);
}

}  // namespace
}  // namespace tovrane::ui::test
