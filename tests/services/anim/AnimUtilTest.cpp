/*
 * Runs the helpers for skeletons, armatures and animator clips against components built in code,
 * on a frame clock the tests drive themselves. Each fixture makes its data and component after the
 * engine fixture is up; a test then starts an animation, moves time with StepFrames(count,
 * seconds) and checks the state. The skeleton and armature fixtures also write callbacks to a log,
 * which shows their order as well as their number. Clip lengths and frame steps are exact binary
 * fractions, so the sums of frames land exactly on the ends of clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "services/anim/ArmatureAnimUtil.h"
#include "services/anim/ClipAnimUtil.h"
#include "services/anim/SkeletonAnimUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;

// Builds fresh data on each call. Attack is 0.5 seconds long with its event halfway, the bones
// form one chain from root to eye, and the face slot starts as "smile" with "frown" as the only
// other choice.
std::shared_ptr<anim::SkeletonData> DiceData() {
    auto d = std::make_shared<anim::SkeletonData>();
    d->name = "dice";
    d->animations = {{"Idle", 1, {}}, {"Attack", 0.5f, {{"hit", 0.25f, 0, 0, ""}}}, {"Run", 0.75f, {}}};
    d->bones = {{"root", ""}, {"body", "root"}, {"eye", "body"}};
    d->slots = {{"face", "smile"}};
    d->skins = {{"default", {{"face", {"smile", "frown"}}}}};
    return d;
}

// Start, complete, end and event callbacks all go into the one log, so a test can compare the
// order across the four kinds.
class SkeletonAnimUtilTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        obj = GameObject::Create("dice");
        skel = obj->AddComponent<anim::SkeletonAnimation>();
        skel->Initialize(DiceData());
        auto& state = skel->AnimationState();
        state.Start.push_back([this](anim::TrackEntry& e) { log.push_back("start:" + e.animationName()); });
        state.Complete.push_back([this](anim::TrackEntry& e) { log.push_back("complete:" + e.animationName()); });
        state.End.push_back([this](anim::TrackEntry& e) { log.push_back("end:" + e.animationName()); });
        SkeletonAnimUtil::AddEventListener(
            skel, [this](anim::TrackEntry&, const anim::SkeletonEventData& ev) { log.push_back("event:" + ev.name); });
    }
    // Both pointers are only borrowed: the objects are made through the engine, and the fixture
    // never deletes them.
    GameObject* obj = nullptr;
    anim::SkeletonAnimation* skel = nullptr;
    std::vector<std::string> log;
};

TEST_F(SkeletonAnimUtilTest, IdleLoopsAndCompletesEveryLoopOnTheFrameClock) {
    SkeletonAnimUtil::PlayIdle(obj);
    // 8 x 0.25 = 2 seconds of a clip 1 second long, so it completes twice. A loop goes on in the
    // same track entry, so there is no second start and no end.
    StepFrames(8, 0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Idle", "complete:Idle", "complete:Idle"}));
    EXPECT_TRUE(SkeletonAnimUtil::IsPlaying(skel, "Idle"));
    EXPECT_FALSE(SkeletonAnimUtil::IsPlaying(skel, "idle"));
    EXPECT_EQ(skel->AnimationState().GetCurrent(0)->completeCount(), 2);
    SkeletonAnimUtil::PlayIdle(GameObject::Create("bare"));  // no skeleton: nothing
}

TEST_F(SkeletonAnimUtilTest, OnceCompletesOnceHearsItsEventsThenTheQueueTakesOver) {
    SkeletonAnimUtil::Play(skel, "Attack");
    // With a delay of 0 the queued clip waits until Attack has completed.
    SkeletonAnimUtil::Queue(skel, "Run", true, 0);
    // 3 x 0.125 = 0.375 seconds: past the event at 0.25 but short of the end at 0.5.
    StepFrames(3, 0.125f);
    EXPECT_EQ(log, (std::vector<std::string>{"start:Attack", "event:hit"}));
    StepFrames(2, 0.125f);
    EXPECT_EQ(SkeletonAnimUtil::GetAnimationName(skel), "Run");
    StepFrames(2, 0.125f);
    // After seven frames, 0.875 seconds, Run has started but not played its 0.75 seconds, so it
    // has no complete yet. The old entry ends before the new one starts.
    EXPECT_EQ(log, (std::vector<std::string>{"start:Attack", "event:hit", "complete:Attack", "end:Attack", "start:Run"}));
    SkeletonAnimUtil::ClearTracks(skel);
    EXPECT_EQ(SkeletonAnimUtil::GetAnimationName(skel), "");
    // Clearing the tracks counts as an end for the clip that was playing.
    EXPECT_EQ(log.back(), "end:Run");
}

TEST_F(SkeletonAnimUtilTest, TimeScalesSeekPauseAndResume) {
    struct Case {
        float worldScale, stateScale;
        bool unscaled;
        int completesAfterOneSecond;
    };
    // Eight frames of 0.125 make one second, multiplied by both scales: 1 x 2 gives two loops,
    // while 0.5 x 1 gets only halfway. An unscaled skeleton leaves out the world scale, so it
    // still completes once when that is 0.
    const std::vector<Case> cases = {{1, 1, false, 1}, {1, 2, false, 2}, {0, 1, false, 0}, {0, 1, true, 1}, {0.5f, 1, false, 0}};
    for (const auto& c : cases) {
        engine::Time::SetTimeScale(c.worldScale);
        skel->unscaledTime = c.unscaled;
        SkeletonAnimUtil::SetTimeScale(skel, c.stateScale);
        // Playing again makes a new entry, so the count of the previous case is not carried over.
        anim::TrackEntry* e = SkeletonAnimUtil::PlayIdle(skel);
        StepFrames(8, 0.125f);
        EXPECT_EQ(e->completeCount(), c.completesAfterOneSecond)
            << "world " << c.worldScale << " state " << c.stateScale << " unscaled " << c.unscaled;
    }
    // Both scales still hold the last case's values, and the world scale is shared by everything
    // on the clock.
    engine::Time::SetTimeScale(1);
    SkeletonAnimUtil::SetTimeScale(skel, 1);
    // The final true pauses the entry by setting its own time scale to 0. The four frames below
    // therefore add nothing, and 0.4 can be compared exactly.
    anim::TrackEntry* e = SkeletonAnimUtil::Seek(skel, 0, 0.4f, true);
    ASSERT_NE(e, nullptr);
    StepFrames(4, 0.125f);
    EXPECT_EQ(e->trackTime, 0.4f);
    EXPECT_EQ(e->timeScale, 0);
    SkeletonAnimUtil::Resume(skel, 3);
    EXPECT_EQ(SkeletonAnimUtil::GetTimeScale(skel), 1);
    // Nothing plays on track 5, so there is no entry to move.
    EXPECT_EQ(SkeletonAnimUtil::Seek(skel, 5, 1, true), nullptr);
    // The cast selects the overload that takes a track entry.
    EXPECT_EQ(SkeletonAnimUtil::Seek(static_cast<anim::TrackEntry*>(nullptr), 1, true), nullptr);
}

TEST_F(SkeletonAnimUtilTest, PoseFlipSkinsBonesAndAttachments) {
    // A scale of 2 counts as not flipped, but flipping there and back leaves 1: SetFlipped does
    // not keep the size of the scale.
    skel->skeleton().scaleX = 2;
    EXPECT_FALSE(SkeletonAnimUtil::IsFlipped(skel));
    SkeletonAnimUtil::SetFlipped(skel, true);
    EXPECT_TRUE(SkeletonAnimUtil::IsFlipped(skel));
    SkeletonAnimUtil::SetFlipped(skel, false);
    EXPECT_EQ(skel->skeleton().scaleX, 1);
    EXPECT_NEAR(SkeletonAnimUtil::FramesToSeconds(30), 1.0f, 1e-6f);
    EXPECT_TRUE(SkeletonAnimUtil::SetAttachment(skel, "face", "frown"));
    // "wink" is not in the skin data, so the call reports false and the slot keeps "frown".
    EXPECT_FALSE(SkeletonAnimUtil::SetAttachment(skel, "face", "wink"));
    EXPECT_EQ(skel->skeleton().GetAttachment("face"), "frown");
    SkeletonAnimUtil::ResetPose(skel);
    EXPECT_EQ(skel->skeleton().GetAttachment("face"), "smile");
    EXPECT_NE(SkeletonAnimUtil::FindSkin(skel, "default"), nullptr);
    EXPECT_EQ(SkeletonAnimUtil::FindAnimation(skel, "Nope"), nullptr);
    // The transform returned is a parent above the bones, so the path starts with the root bone
    // itself.
    engine::Transform* root = SkeletonAnimUtil::SpawnBoneHierarchy(skel);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->gameObject()->FindChild("root/body/eye"), nullptr);
    EXPECT_EQ(SkeletonAnimUtil::Play(skel, "Nope"), nullptr);
    auto* holder = GameObject::Create("holder");
    obj->SetParent(holder);
    EXPECT_EQ(SkeletonAnimUtil::GetChildSkeleton(holder), skel);
    // The search looks below the given object and not at the object itself, although obj has a
    // skeleton.
    EXPECT_EQ(SkeletonAnimUtil::GetChildSkeleton(obj), nullptr);
    auto* r = obj->AddComponent<engine::MeshRenderer>();
    // The order is set from the parent and read back through the skeleton, whose renderer sits on
    // the same object.
    SkeletonAnimUtil::SetSortingOrderInChildren(holder, 7);
    EXPECT_EQ(SkeletonAnimUtil::GetSortingOrder(skel), 7);
    EXPECT_EQ(SkeletonAnimUtil::GetRenderer(skel), r);
}

// One listener is added for three event types and logs the type with the animation name, so
// loopComplete and complete can be told apart.
class ArmatureAnimUtilTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto data = std::make_shared<anim::ArmatureData>();
        data->name = "hero";
        data->animations = {{"Idle", 1, 1}, {"Attack", 0.5f, 1}};
        data->slots = {{"weapon", {"sword", "axe"}}};
        data->bones = {"root"};
        obj = GameObject::Create("hero");
        arm = obj->AddComponent<anim::ArmatureComponent>();
        arm->Initialize(data);
        for (const char* type : {"start", "loopComplete", "complete"})
            arm->AddDBEventListener(type, [this](const std::string& t, const std::string& n) { log.push_back(t + ":" + n); });
    }
    GameObject* obj = nullptr;
    anim::ArmatureComponent* arm = nullptr;
    std::vector<std::string> log;
};

TEST_F(ArmatureAnimUtilTest, IdleRepeatsWithoutEndAndCountedPlaysComplete) {
    ArmatureAnimUtil::PlayIdle(obj);
    StepFrames(8, 0.25f);
    // An endless play reports loopComplete at 1 and 2 seconds and never complete.
    EXPECT_EQ(log, (std::vector<std::string>{"start:Idle", "loopComplete:Idle", "loopComplete:Idle"}));
    EXPECT_TRUE(ArmatureAnimUtil::IsPlaying(arm, "Idle"));
    log.clear();
    ArmatureAnimUtil::Play(arm, "Attack", 2);
    // Attack has taken the place of Idle, with no separate stop.
    EXPECT_FALSE(ArmatureAnimUtil::IsPlaying(arm, "Idle"));
    ArmatureAnimUtil::SetTimeScale(arm, 2);
    StepFrames(4, 0.125f);  // two plays of half a second at double speed
    // The first of the two plays ends with loopComplete, the last with complete in its place.
    EXPECT_EQ(log, (std::vector<std::string>{"start:Attack", "loopComplete:Attack", "complete:Attack"}));
    EXPECT_FALSE(ArmatureAnimUtil::IsPlaying(arm, "Attack"));
    // A finished state can still be fetched by name, so its result can be read after it has
    // stopped.
    EXPECT_TRUE(ArmatureAnimUtil::GetState(arm, "Attack")->isCompleted());
    ArmatureAnimUtil::PlayIdle(GameObject::Create("bare"));
}

TEST_F(ArmatureAnimUtilTest, FadeFlipSortSlotsAndDispose) {
    ArmatureAnimUtil::FadeIn(arm, "Attack", 1);
    auto* s = ArmatureAnimUtil::GetState(arm, "Attack");
    ASSERT_NE(s, nullptr);
    // The 1 passed to FadeIn is not the fade time: the fade lasts 0.1 seconds without being asked
    // for.
    EXPECT_EQ(s->fadeTotalTime, 0.1f);
    ArmatureAnimUtil::SetFlipped(arm, true);
    EXPECT_TRUE(ArmatureAnimUtil::IsFlipped(arm));
    ArmatureAnimUtil::SetSortingOrder(obj, 4);
    EXPECT_EQ(ArmatureAnimUtil::GetSortingOrder(arm), 4);
    // The last argument is the place in the slot's display list, so "axe" replaces "sword" at
    // index 0.
    ArmatureAnimUtil::ReplaceSlotDisplay(arm, "weapon", "axe", 0);
    EXPECT_EQ(ArmatureAnimUtil::GetSlot(arm, "weapon")->displayList[0], "axe");
    ArmatureAnimUtil::ReplaceSlotDisplay(arm, "weapon", "bow", 0);  // not in the data: unchanged
    EXPECT_EQ(ArmatureAnimUtil::GetSlot(arm, "weapon")->displayList[0], "axe");
    // The names in the display list are not objects. Until display is set there is nothing to
    // return, and an unknown slot gives null as well.
    EXPECT_EQ(ArmatureAnimUtil::GetSlotDisplayObject(arm, "weapon"), nullptr);
    auto* shown = GameObject::Create("shown");
    ArmatureAnimUtil::GetSlot(arm, "weapon")->display = shown;
    EXPECT_EQ(ArmatureAnimUtil::GetSlotDisplayObject(arm, "weapon"), shown);
    EXPECT_EQ(ArmatureAnimUtil::GetSlotDisplayObject(arm, "shield"), nullptr);
    EXPECT_NE(ArmatureAnimUtil::GetBone(arm, "root"), nullptr);
    EXPECT_NEAR(ArmatureAnimUtil::FramesToSeconds(30), 1.0f, 1e-6f);
    // Disposing comes last because nothing can be played afterwards: Play then returns null.
    ArmatureAnimUtil::Dispose(arm);
    EXPECT_TRUE(arm->disposed());
    EXPECT_EQ(ArmatureAnimUtil::Play(arm, "Idle"), nullptr);
}

class ClipAnimUtilTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        idle = std::make_shared<engine::AnimationClip>();
        idle->name = "idle_clip";
        idle->length = 1;
        idle->isLooping = true;
        jump = std::make_shared<engine::AnimationClip>();
        jump->name = "jump_clip";
        jump->length = 0.5f;
        controller = std::make_shared<engine::RuntimeAnimatorController>();
        // State names and clip names differ on purpose in the data: states are found by "Jump",
        // clip lengths by "jump_clip", and one does not stand in for the other.
        controller->states = {{"Idle", idle}, {"Jump", jump}};
        animator = GameObject::Create("a")->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
    }
    engine::ClipRef idle, jump;
    std::shared_ptr<engine::RuntimeAnimatorController> controller;
    engine::Animator* animator = nullptr;
};

TEST_F(ClipAnimUtilTest, StatesPlayLoopAndHoldScaledOrNot) {
    EXPECT_TRUE(ClipAnimUtil::HasState(animator, "Jump"));
    EXPECT_FALSE(ClipAnimUtil::HasState(animator, "jump_clip"));
    ClipAnimUtil::Play(animator, "Jump");
    // 2 x 0.125 = 0.25 seconds, half of the 0.5 second clip. Normalized time is measured in clip
    // lengths, not seconds.
    StepFrames(2, 0.125f);
    EXPECT_NEAR(ClipAnimUtil::GetNormalizedTime(animator), 0.5f, 1e-6f);
    StepFrames(4, 0.125f);
    EXPECT_EQ(ClipAnimUtil::GetNormalizedTime(animator), 1.0f);  // a once clip holds its end
    // A state can also be played by the hash of its name. Twelve frames make 1.5 seconds, one and
    // a half loops of the 1 second clip.
    ClipAnimUtil::Play(animator, ClipAnimUtil::NameToHash("Idle"));
    StepFrames(12, 0.125f);
    EXPECT_NEAR(ClipAnimUtil::GetNormalizedTime(animator), 1.5f, 1e-5f);  // looping counts on

    engine::Time::SetTimeScale(0);
    ClipAnimUtil::Play(animator, "Jump");
    StepFrames(2, 0.125f);
    EXPECT_EQ(ClipAnimUtil::GetNormalizedTime(animator), 0);
    // The same play goes on without a restart: world time is still frozen, but the animator now
    // follows unscaled time and gets halfway.
    animator->updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    StepFrames(2, 0.125f);
    EXPECT_NEAR(ClipAnimUtil::GetNormalizedTime(animator), 0.5f, 1e-6f);
    ClipAnimUtil::UpdateNow(animator);
    // The count is 1 after all the frames above, so stepping the clock does not add to it and only
    // UpdateNow does.
    EXPECT_EQ(animator->manualUpdateCount(), 1);
}

TEST_F(ClipAnimUtilTest, LengthsEventsOverridesAndDirectClips) {
    EXPECT_EQ(ClipAnimUtil::GetClipLength(animator, "jump_clip"), 0.5f);
    // An unknown name, an empty name and a null animator all give 0 instead of failing.
    EXPECT_EQ(ClipAnimUtil::GetClipLength(animator, "none"), 0);
    EXPECT_EQ(ClipAnimUtil::GetClipLength(animator, ""), 0);
    EXPECT_EQ(ClipAnimUtil::GetClipLength(nullptr, "jump_clip"), 0);
    EXPECT_NEAR(ClipAnimUtil::FramesToSeconds(30, 30), 1.0f, 1e-6f);

    std::vector<std::string> heard;
    animator->onAnimationEvent = [&](const std::string& fn, float n) { heard.push_back(fn + ":" + std::to_string(int(n))); };
    ClipAnimUtil::Play(animator, "Jump");
    // Jump has to be playing already, since an event is added only to a current clip. The four
    // frames cover its 0.5 seconds, so the event at 0.25 is heard once.
    ClipAnimUtil::AddClipEvent(animator, "jump_clip", 0.25f, "OnLand", 3);
    ClipAnimUtil::AddClipEvent(animator, "idle_clip", 0.25f, "Never", 1);  // not a current clip
    StepFrames(4, 0.125f);
    EXPECT_EQ(heard, (std::vector<std::string>{"OnLand:3"}));

    // The copy keeps the name jump_clip, and that name decides which clip it replaces. The second
    // animator gets the 2 second version, while the first keeps its 0.5.
    auto big = std::make_shared<engine::AnimationClip>(*jump);
    big->length = 2;
    auto* other = GameObject::Create("b")->AddComponent<engine::Animator>();
    ClipAnimUtil::OverrideClips(animator, other, {big});
    EXPECT_EQ(ClipAnimUtil::GetClipLength(other, "jump_clip"), 2);
    EXPECT_EQ(ClipAnimUtil::GetClipLength(animator, "jump_clip"), 0.5f);

    // Plays a clip directly, without naming a state. The current clip is then the very object
    // passed in.
    ClipAnimUtil::PlayClip(animator, idle);
    EXPECT_EQ(animator->graphOutputName(), "Animation");
    EXPECT_EQ(animator->GetCurrentAnimatorClipInfo(0).at(0).clip, idle);
    // The line runs from (0, 0) to (2, 4), so halfway, at 1, it gives 2.
    EXPECT_EQ(ClipAnimUtil::EvaluateCurve(engine::AnimationCurve::Linear(0, 0, 2, 4), 1), 2);
}

}  // namespace
}  // namespace tovrane
