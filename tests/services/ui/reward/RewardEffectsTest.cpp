/*
 * Checks the pieces of the reward display: the number roll-up, icon and flight target lookup, the
 * country row, the looping list scroll and the particle and skeleton effects. Time moves just when
 * a test steps frames, so each timing check is a frame count multiplied by a frame length.
 * Roll-ups report through callbacks into a Shown record, which the tests read between steps.
 * Packages, flight targets and tweens live in shared state, so the fixture clears them after each
 * test. Prefabs and packages are small JSON texts written by the test that needs them.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Skeleton.h"
#include "platform/engine/Application.h"
#include "platform/tween/TweenDriver.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/GoWrapper.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/UIPackage.h"
#include "services/ui/ItemViews.h"
#include "services/ui/icon/NationIconHelper.h"
#include "services/ui/reward/CountryCodeItem.h"
#include "services/ui/reward/NumberRollUp.h"
#include "services/ui/reward/RewardFlyArgs.h"
#include "services/ui/reward/UIEffectUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// Holds icon_coins, as does the package below, so a lookup shows which of the two is asked first.
constexpr const char* kIconPackage = R"({"id": "a001cm01", "name": "A001_commonModule", "items": [
  {"id": "i0", "type": "image", "name": "icon_coins", "file": "Atlas/icon_coins", "size": [48, 48]},
  {"id": "i1", "type": "image", "name": "nation_us", "file": "Atlas/nation_us", "size": [48, 48]}]})";
// The img_rewardDiamond and nation_default entries exist here alone, so finding them proves that
// the lookup goes on to this package.
constexpr const char* kCommonPackage = R"({"id": "a000cm01", "name": "A000_common", "items": [
  {"id": "j0", "type": "image", "name": "img_rewardDiamond", "file": "Atlas/d", "size": [48, 48]},
  {"id": "j1", "type": "image", "name": "icon_coins", "file": "Atlas/other", "size": [48, 48]},
  {"id": "j2", "type": "image", "name": "nation_default", "file": "Atlas/n", "size": [48, 48]}]})";

class RewardEffectsTest : public test::EngineFixture {
protected:
    // The driver is ensured after the engine is up, so that stepped frames move the tweens used by
    // the roll-ups and the list scroll.
    void SetUp() override {
        EngineFixture::SetUp();
        tween::TweenDriver::Ensure();
    }
    // Tweens are killed first because a looping scroll never ends by itself and its callback
    // refers to a local of the finished test. The flight targets, packages and assets root are
    // process-wide and would otherwise carry over into the next test.
    void TearDown() override {
        tween::TweenManager::Instance().KillAll();
        RewardTransitionConst::Reset();
        EngineFixture::TearDown();
        ui::UIPackage::RemoveAllPackages();
        ui::UIPackage::SetAssetsRoot("assets");
    }
    // The files must be written and the root pointed at them before AddPackage, which looks the
    // packages up by path under that root.
    void LoadIconPackages() {
        WriteAsset("UI/A001_commonModule.json", kIconPackage);
        WriteAsset("UI/A000_common.json", kCommonPackage);
        ui::UIPackage::SetAssetsRoot(assetsDir().string());
        ASSERT_TRUE(ui::UIPackage::AddPackage("UI/A001_commonModule"));
        ASSERT_TRUE(ui::UIPackage::AddPackage("UI/A000_common"));
    }
};

// Records what a roll-up reports: the values in order of arrival and the number of completions.
// The callbacks hold it by reference, so it has to outlive the roll-up; the tests declare it first
// for that reason.
struct Shown {
    std::vector<double> values;
    int completes = 0;
};

// Passes no text field, since the value callback writes into the record and ignores that argument.
std::unique_ptr<NumberRollUp> MakeRollUp(Shown& shown, double from, double to, int style) {
    return std::make_unique<NumberRollUp>(
        from, to, [&shown](RewardType, double v, ui::GTextField*) { shown.values.push_back(v); }, RewardType::coin,
        nullptr, [&shown] { ++shown.completes; }, style);
}

// For 0 to 100 the value reaches 20 at 1 s and 100 at 1.5 s, then holds until completion at 2 s.
// Frames of 0.125 s have an exact binary form, so eight of them add up to exactly 1 s and the
// checks can sit right on the stage ends.
TEST_F(RewardEffectsTest, RollUpStyleOneRunsItsThreeStages) {
    Shown shown;
    auto rollUp = MakeRollUp(shown, 0, 100, 1);
    ASSERT_EQ(shown.values, std::vector<double>{0});  // at once, before any stage
    // Half a second passes without Play, and the value must still be the starting one reported by
    // the constructor.
    StepFrames(4, 0.125f);
    EXPECT_EQ(shown.values.back(), 0);  // created paused
    rollUp->Play();
    // The second Play must neither restart nor speed up the run; the checks below keep the timing
    // of a single start.
    rollUp->Play();
    StepFrames(8, 0.125f);  // 1 s
    EXPECT_DOUBLE_EQ(shown.values.back(), 100 * NumberRollUp::kFirstShare);
    EXPECT_NEAR(shown.values.back(), 20, 1e-5);
    StepFrames(4, 0.125f);  // 1.5 s
    EXPECT_EQ(shown.values.back(), 100);
    // These three frames end at 1.875 s, just short of completion, and the fourth lands on 2 s.
    StepFrames(3, 0.125f);
    EXPECT_EQ(shown.completes, 0);
    StepFrames(1, 0.125f);  // 2 s
    EXPECT_EQ(shown.completes, 1);
    EXPECT_TRUE(rollUp->completed());
    // Stop and Finish after the natural end must not report completion a second time.
    rollUp->Stop();
    rollUp->Finish();
    EXPECT_EQ(shown.completes, 1);
}

// Stopping early counts as completing: the callback runs once, at the first Stop, and the number
// does not jump to its end value of 110.
TEST_F(RewardEffectsTest, RollUpStopsOnceAndLaterStagesNeverRun) {
    Shown shown;
    auto rollUp = MakeRollUp(shown, 10, 110, 1);
    rollUp->Play();
    StepFrames(4, 0.125f);
    const double reached = shown.values.back();
    EXPECT_GT(reached, 10);
    rollUp->Stop();
    EXPECT_EQ(shown.completes, 1);
    rollUp->Stop();
    // 2.5 s is longer than the whole 2 s run, so a stage that survived Stop would show up here as
    // a changed value or a second completion.
    StepFrames(20, 0.125f);
    EXPECT_EQ(shown.completes, 1);
    EXPECT_EQ(shown.values.back(), reached);  // keeps the value it last showed
}

// Style 0 has one stage of 0.5 s: four frames of 0.125 s bring the final value and the completion
// together.
TEST_F(RewardEffectsTest, RollUpStyleZeroAndStylesWithoutStages) {
    Shown zero;
    auto single = MakeRollUp(zero, 0, 50, 0);
    single->Play();
    StepFrames(3, 0.125f);
    EXPECT_EQ(zero.completes, 0);
    StepFrames(1, 0.125f);
    EXPECT_EQ(zero.values.back(), 50);
    EXPECT_EQ(zero.completes, 1);

    Shown unknown;
    // Style 7 has no stages, so Play itself shows the final 70 and completes without a frame
    // passing.
    auto odd = MakeRollUp(unknown, 0, 70, 7);
    EXPECT_EQ(unknown.completes, 0);
    odd->Play();
    EXPECT_EQ(unknown.completes, 1);
    EXPECT_EQ(unknown.values.back(), 70);

    // Dropped mid-way: its stages die with it and call nothing more.
    Shown dropped;
    auto gone = MakeRollUp(dropped, 0, 10, 1);
    gone->Play();
    StepFrames(2, 0.125f);
    // Destroying differs from Stop: no completion is reported. The value count is taken after the
    // reset, so any late callback would change it.
    gone.reset();
    const std::size_t count = dropped.values.size();
    StepFrames(20, 0.125f);
    EXPECT_EQ(dropped.values.size(), count);
    EXPECT_EQ(dropped.completes, 0);
}

TEST_F(RewardEffectsTest, IconLookupAndFlightTargets) {
    LoadIconPackages();
    auto* icons = NationIconHelper::Instance();
    // Both packages offer this name, and the URL must come from A001_commonModule.
    EXPECT_EQ(icons->GetIconUrl("icon_coins"), ui::UIPackage::GetItemURL("A001_commonModule", "icon_coins"));
    EXPECT_EQ(icons->GetIconUrl("img_rewardDiamond"), ui::UIPackage::GetItemURL("A000_common", "img_rewardDiamond"));
    EXPECT_FALSE(icons->GetIconUrl("img_nothing").has_value());
    // The code "US" is matched to the lower-case name nation_us. "FR" has no picture in either
    // package and falls back to nation_default.
    EXPECT_EQ(icons->GetNationIconUrl("US"), ui::UIPackage::GetItemURL("A001_commonModule", "nation_us"));
    EXPECT_EQ(icons->GetNationIconUrl("FR"), ui::UIPackage::GetItemURL("A000_common", "nation_default"));

    RewardFlyArgs args;
    args.rewardType = RewardType::coin;
    EXPECT_TRUE(args.GetRewardIconUrl().starts_with("ui://"));
    args.rewardType = static_cast<RewardType>(9);
    EXPECT_EQ(args.GetRewardIconUrl(), "img_rewardDiamond");
    EXPECT_EQ(args.GetTargetPosition().x, 0);

    auto counter = std::make_shared<ui::GTextField>();
    // Position and text are registered per reward type in shared state, and an args object of that
    // type picks them up when asked.
    RewardTransitionConst::SetTargetPosition(RewardType::diamond, {30, 40});
    RewardTransitionConst::SetTargetText(RewardType::diamond, counter);
    args.rewardType = RewardType::diamond;
    EXPECT_EQ(args.GetTargetPosition().y, 40);
    EXPECT_EQ(args.GetTargetText(), counter);
    // A position set on the args themselves wins over the registered one: x becomes 5, not 30.
    args.targetPosition = {5, 6, 0};
    EXPECT_EQ(args.GetTargetPosition().x, 5);

    // This constructor sets customFlag. With the type other and no otherTarget, the icon is an
    // empty string and the text is null; once otherTarget is filled in, position, icon and text
    // all come from it.
    RewardFlyArgs custom(1, 2, nullptr);
    custom.rewardType = RewardType::other;
    EXPECT_EQ(custom.GetRewardIconUrl(), "");
    EXPECT_EQ(custom.GetTargetText(), nullptr);
    custom.otherTarget = std::make_shared<RewardTarget>();
    custom.otherTarget->targetPosition = {7, 8};
    custom.otherTarget->iconUrl = "ui://x";
    custom.otherTarget->targetText = counter;
    EXPECT_EQ(custom.GetTargetPosition().x, 7);
    EXPECT_EQ(custom.GetRewardIconUrl(), "ui://x");
    EXPECT_EQ(custom.GetTargetText(), counter);
    EXPECT_TRUE(custom.customFlag);
}

TEST_F(RewardEffectsTest, CountryRowShowsNameAndCodeAndClickSendsTheChoiceThenCloses) {
    LoadIconPackages();
    auto component = std::make_shared<ui::GComponent>();
    component->AddChild(std::make_shared<ui::GTextField>());
    component->AddChild(std::make_shared<ui::GLoader>());
    auto item = ItemViews::Create<CountryCodeItem>(component);
    // The label joins country name and dial code, giving "United States(+1)", while "Nation_US"
    // leads to the icon nation_us.
    item->SetData(CountryCodeInfo{"1", "Nation_US", "United States"});
    EXPECT_EQ(item->text->text(), "United States(+1)");
    EXPECT_EQ(item->icon->url(), ui::UIPackage::GetItemURL("A001_commonModule", "nation_us"));

    std::vector<std::string> heard;
    UICtrlDispatcher::Instance().AddListener(UICtrlMsg::CountrySelected,
                                             UICtrlDispatcher::Listener::FromLambda([&heard](const std::any& p) {
                                                 // Both listeners write into one list, so it records
                                                 // the order of the messages as well as their
                                                 // content. A payload of the wrong type would show as
                                                 // "?".
                                                 const auto* info = std::any_cast<CountryCodeInfo>(&p);
                                                 heard.push_back("10071:" + (info ? info->code : "?"));
                                             }));
    UICtrlDispatcher::Instance().AddListener(
        UICtrlMsg::CloseCountryListDialogUI,
        UICtrlDispatcher::Listener::FromLambda([&heard](const std::any& p) {
            // The close message must carry no payload; one that did would be recorded as
            // "10070:arg" and fail the comparison.
            heard.push_back(p.has_value() ? "10070:arg" : "10070");
        }));
    item->InitEvents();  // a second registration replaces the first
    ui::EventContext context;
    component->onClick.Call(context);
    // One click gives two entries, not four, although InitEvents ran again. The choice comes
    // before the close, so listeners hear it while the dialog has not yet been told to go.
    EXPECT_EQ(heard, (std::vector<std::string>{"10071:1", "10070"}));
    item->RemoveListeners();
    component->onClick.Call(context);
    EXPECT_EQ(heard.size(), 2u);
}

// Builds a single row of 100 x 100 items with gaps of 10 in a view 500 wide. Ten items take 10 *
// 100 + 9 * 10 = 1090 and overflow it; three take 320 and fit.
std::shared_ptr<ui::GList> MakeList(int items) {
    auto list = std::make_shared<ui::GList>();
    list->SetLayout(ui::ListLayout::Row);
    list->SetLineGap(10);
    list->SetSize(500, 100);
    for (int i = 0; i < items; ++i) {
        auto child = std::make_shared<ui::GComponent>();
        child->SetSize(100, 100);
        list->AddChild(child);
    }
    return list;
}

TEST_F(RewardEffectsTest, AutoScrollLoopsAndLeavesListsThatFit) {
    // The scroll range is 1090 - 500 = 590. Six items span 6 * 100 + 5 * 10 = 650, which is 150
    // more than the view, so the target is (590 - 150) / 590, about 0.75 of the range.
    auto list = MakeList(10);
    // visible 6, scroll length 1090 - 500, visible span 650 - 500.
    EXPECT_FLOAT_EQ(UIEffectUtil::GetAutoScrollTarget(*list, 100), 440.0f / 590.0f);
    int loops = 0;
    auto tween = UIEffectUtil::AutoLoopScrollList(list, 100, 1.0f, [&loops] { ++loops; });
    ASSERT_TRUE(tween);
    // 2.5 s at 1 s a pass leaves room for two full loops, and the tween must still be active
    // because it repeats without end.
    StepFrames(20, 0.125f);
    EXPECT_GE(loops, 2);
    EXPECT_TRUE(tween->IsActive());

    // A list that fits has target 0 and gets no tween, so callers must expect a null result. The
    // empty list with an item size of 0 ends the same way.
    auto fits = MakeList(3);
    EXPECT_EQ(UIEffectUtil::GetAutoScrollTarget(*fits, 100), 0);
    EXPECT_FALSE(UIEffectUtil::AutoLoopScrollList(fits, 100, 1.0f, nullptr));
    auto exact = MakeList(0);
    EXPECT_FALSE(UIEffectUtil::AutoLoopScrollList(exact, 0, 1.0f, nullptr));
}

TEST_F(RewardEffectsTest, EffectsPlayInTheHolderAndGoAfterFourRealSeconds) {
    UIEffectUtil::RegisterAssetComponents();
    WriteAsset("Effect/dollar_effect.prefab",
               R"({"name": "dollar_effect", "components": [{"type": "ParticleSystem"}]})");
    WriteAsset("Skeleton/caidai.prefab", R"({"name": "caidai", "children": [{"name": "spine", "components": [
        {"type": "SkeletonAnimation", "animations": [{"name": "baozha", "duration": 1.5},
                                                     {"name": "diaoluo", "duration": 2}]}]}]})");
    // The width drives the particle checks below: 1440 / 100 gives the shape width 14.4, and 1440
    // / 720 * 0.7 gives the size multiplier 1.4.
    engine::Screen::SetResolution(1440, 2560);

    ui::GGraph dollarHolder;
    UIEffectUtil::ShowDollarEffect(dollarHolder);
    engine::GameObject* dollar = ui::GoWrapper::Of(&dollarHolder)->wrapTarget.Get();
    ASSERT_NE(dollar, nullptr);
    auto* particles = dollar->GetComponent<anim::ParticleSystem>();
    EXPECT_FLOAT_EQ(particles->shapeScale.x, 14.4f);
    EXPECT_FLOAT_EQ(particles->shapeScale.z, 4.0f);
    EXPECT_FLOAT_EQ(particles->startSizeMultiplier, 1440.0f / 720.0f * 0.7f);
    EXPECT_FLOAT_EQ(dollar->transform().localScale().x, 1.0f);
    // A handle is kept because the object is destroyed later in the test: its Get then returns
    // null, where the raw pointer would dangle.
    engine::Handle<engine::GameObject> dollarHandle(dollar);

    ui::GGraph burstHolder;
    UIEffectUtil::ShowCaidanEffect(burstHolder);
    engine::GameObject* burst = ui::GoWrapper::Of(&burstHolder)->wrapTarget.Get();
    ASSERT_NE(burst, nullptr);
    // The prefab has its skeleton on the child "spine", yet here it must be found on the wrapped
    // object itself. The ribbon fall below is searched through its children instead.
    auto* skeleton = burst->GetComponent<anim::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->AnimationState().GetCurrent(0)->animationName(), "baozha");
    engine::Handle<engine::GameObject> burstHandle(burst);

    ui::GGraph fallHolder;
    engine::GameObject* fall = UIEffectUtil::ShowRibbonFall(fallHolder);
    ASSERT_NE(fall, nullptr);
    auto* fallSkeleton = fall->GetComponentInChildren<anim::SkeletonAnimation>();
    ASSERT_NE(fallSkeleton, nullptr);
    EXPECT_EQ(fallSkeleton->AnimationState().GetCurrent(0)->animationName(), "diaoluo");
    EXPECT_TRUE(fallSkeleton->AnimationState().GetCurrent(0)->loop);
    // No frame has been stepped yet, so the fall starts 0.1 s into its looping animation.
    EXPECT_NEAR(fallSkeleton->AnimationState().GetCurrent(0)->trackTime, 0.1f, 1e-6);

    engine().time().timeScale = 0;  // the lifetime runs on real time
    // 31 frames make 3.875 s, just under the four-second lifetime, and two more make 4.125 s, just
    // over it. With the time scale at 0, a lifetime on scaled time would never run out.
    StepFrames(31, 0.125f);
    EXPECT_NE(dollarHandle.Get(), nullptr);
    StepFrames(2, 0.125f);
    EXPECT_EQ(dollarHandle.Get(), nullptr);
    EXPECT_EQ(burstHandle.Get(), nullptr);
    EXPECT_NE(engine::Handle<engine::GameObject>(fall).Get(), nullptr);  // the caller removes it
}

// No prefab is written in this test, so each load fails. The two void calls must simply return,
// and ShowRibbonFall answers null, which its callers have to check.
TEST_F(RewardEffectsTest, MissingEffectsAreLoggedNotCrashed) {
    ui::GGraph holder;
    UIEffectUtil::ShowDollarEffect(holder);
    UIEffectUtil::ShowCaidanEffect(holder);
    EXPECT_EQ(UIEffectUtil::ShowRibbonFall(holder), nullptr);
    EXPECT_TRUE(LogContains("[UIEffectUtil]ShowDollarEffect: Effect/dollar_effect not loaded"));
}

}  // namespace
}  // namespace tovrane
