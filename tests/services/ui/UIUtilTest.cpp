/*
 * Runs the UIUtil helpers on a page of the UIServices package that hangs on the toolkit root.
 * Touch tests drive the root with TouchBegin and TouchEnd, then read what the helper reports or
 * how the page changed. Other tests call a helper directly and compare its result, including the
 * value or log line it gives for refused input. The stage, touch, sound, log and package state is
 * shared by the whole process, so tests clear what they depend on and the fixture unloads the
 * packages.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/anim/Skeleton.h"
#include "platform/tween/TweenDriver.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GoWrapper.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UISound.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageTouches.h"
#include "platform/ui/UIPackage.h"
#include "services/anim/SkeletonAnimUtil.h"
#include "services/common/VectorConst.h"
#include "services/ui/UIUtil.h"
#include "tests/support/EngineFixture.h"

namespace tovrane {
namespace {

// Touch positions in the tests are root coordinates, and they also serve as page coordinates
// because the page sits at the root's origin.
class UIUtilTest : public test::EngineFixture {
protected:
    // The order matters: assets root, then package, then the page built from it. AddPackage
    // returns null for a package already loaded, so a package left over from an earlier test would
    // fail the assertion here. A failed assertion in SetUp keeps the test body from running.
    void SetUp() override {
        EngineFixture::SetUp();
        ASSERT_TRUE(UseSharedAssets());
        root = ui::GRoot::Instance();
        ASSERT_TRUE(UIUtil::AddPackage("UIServices"));
        page = ui::UIPackage::CreateObject("UIServices", "com_page")->As<ui::GComponent>();
        root->AddChild(page);
    }
    // The fixture's references to page and root are dropped first, so they don't outlive the
    // packages and the engine state.
    void TearDown() override {
        page.reset();
        root.reset();
        ui::UIPackage::RemoveAllPackages();
        EngineFixture::TearDown();
    }

    std::shared_ptr<ui::GRoot> root;
    ui::GComponentPtr page;
};

TEST_F(UIUtilTest, TouchOffUIIsTrueOnNothingOrOnANamedObject) {
    // Empty space of the root: no UI object under the touch.
    root->TouchBegin({600, 1200});
    root->TouchEnd({600, 1200});
    // Asked after the touch has ended: the helpers still answer for the last touch.
    EXPECT_TRUE(UIUtil::IsTouchOffUI());
    EXPECT_FALSE(UIUtil::IsTouchOnUI());
    EXPECT_FALSE(UIUtil::IsTouchTargetName("txt_num"));

    root->TouchBegin({10, 210});  // on txt_num
    EXPECT_FALSE(UIUtil::IsTouchOffUI());
    EXPECT_TRUE(UIUtil::IsTouchOnUI());
    EXPECT_TRUE(UIUtil::IsTouchTargetName("txt_num"));
    // Listed names count as not being UI, so a touch on txt_num passes as off the UI. Names must
    // match in full; the prefix "txt_nu" doesn't count.
    EXPECT_TRUE(UIUtil::IsTouchOffUI({"graph_holder", "txt_num"}));
    EXPECT_FALSE(UIUtil::IsTouchOffUI({"txt_nu"}));
    root->TouchEnd({10, 210});
}

TEST_F(UIUtilTest, AWrappedObjectIsTouchedThroughItsGraph) {
    engine::GameObject* cube = engine::GameObject::Create("cube");
    engine::GameObject* other = engine::GameObject::Create("other");
    auto holder = page->GetChild<ui::GGraph>("graph_holder");
    ASSERT_TRUE(holder);
    UIUtil::AddWrappedObject(*holder, cube);
    EXPECT_EQ(cube->transform().localScale(), VectorConst::OneHundred);

    // Before the first touch the answer is true for whatever object is passed, even one that was
    // never wrapped. Callers can't take true as proof of a hit until something has been touched.
    EXPECT_TRUE(UIUtil::IsTouchOnWrapped(other));  // nothing touched yet
    // This point lies on graph_holder, and the graph stands in for the object it wraps. The later
    // touch on txt_num hits no wrapper, so the cube is no longer reported.
    root->TouchBegin({50, 50});
    EXPECT_TRUE(UIUtil::IsTouchOnWrapped(cube));
    EXPECT_FALSE(UIUtil::IsTouchOnWrapped(other));
    root->TouchEnd({50, 50});
    root->TouchBegin({10, 210});
    EXPECT_FALSE(UIUtil::IsTouchOnWrapped(cube));
    root->TouchEnd({10, 210});
}

TEST_F(UIUtilTest, AWrappedAnimationPlaysInItsGraph) {
    auto data = std::make_shared<anim::SkeletonData>();
    // Two animations are given and the second is requested, so the check on the playing one shows
    // that the name decides, not the position.
    data->animations = {{"baozha", 1, {}}, {"diaoluo", 1, {}}};
    auto* skel = engine::GameObject::Create("effect")->AddComponent<anim::SkeletonAnimation>();
    skel->Initialize(data);
    auto holder = page->GetChild<ui::GGraph>("graph_holder");
    UIUtil::AddWrappedAnimation(*holder, skel, "diaoluo", true);
    // The wrapper is found again through the graph, and its target is the game object that carries
    // the animation.
    EXPECT_EQ(ui::GoWrapper::Of(holder.get())->wrapTarget.Get(), skel->gameObject());
    EXPECT_EQ(skel->transform().localScale(), VectorConst::OneHundred);
    EXPECT_TRUE(SkeletonAnimUtil::IsPlaying(skel, "diaoluo"));
}

TEST_F(UIUtilTest, LoadedPushButtonsGetThePressScaleExceptKeptOnes) {
    std::vector<std::string> clicks;
    auto onClick = ui::EventCallback::FromLambda([&clicks](ui::EventContext& c) { clicks.push_back(c.sender->name()); });
    auto push = UIUtil::LoadAddGObject("UIServices", "btn_push", *page, {200, 300}, onClick)->As<ui::GButton>();
    auto kept = UIUtil::LoadAddGObject("UIServices", "obtn_push", *page, {200, 100})->As<ui::GButton>();
    auto check = UIUtil::LoadAddGObject("UIServices", "btn_check", *page, {0, 300})->As<ui::GButton>();
    ASSERT_TRUE(push && kept && check);
    // The centre pivot makes the button shrink towards its middle when pressed, to 0.9 of its
    // size. The two kept buttons retain pivot (0, 0) and get no down effect.
    EXPECT_EQ(push->pivot(), (ui::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(push->downEffect(), ui::ButtonDownEffect::Scale);
    EXPECT_FLOAT_EQ(push->downEffectValue(), 0.9f);
    EXPECT_EQ(push->parent(), page.get());
    EXPECT_EQ(push->xy(), (ui::Vector2{200, 300}));
    // Tied to the parent's centre: a wider parent moves it by half the growth.
    page->SetSize(600, 400);
    // The page grows from 400 to 600 wide, so its centre moves by 100 and the button goes from x
    // 200 to 300.
    EXPECT_FLOAT_EQ(push->x(), 300);
    // Back to the old width, or the button would no longer be under the touches at (210, 310).
    page->SetSize(400, 400);
    for (const auto& keeps : {kept, check}) {
        EXPECT_EQ(keeps->pivot(), (ui::Vector2{0, 0})) << keeps->name();
        EXPECT_EQ(keeps->downEffect(), ui::ButtonDownEffect::None) << keeps->name();
    }

    // Two full clicks at the same spot: the handler stays bound after the first one, so the name
    // is recorded twice.
    root->TouchBegin({210, 310});
    root->TouchEnd({210, 310});
    root->TouchBegin({210, 310});
    root->TouchEnd({210, 310});
    EXPECT_EQ(clicks, (std::vector<std::string>{"btn_push", "btn_push"}));

    // A loaded package is not loaded again.
    EXPECT_EQ(UIUtil::AddPackage("UIServices"), nullptr);
}

TEST_F(UIUtilTest, ClickAnimRestoresTheScaleOfTouchBegin) {
    // Unequal scales show that the factor multiplies what is there instead of replacing it: 1 and
    // 2 become 0.8 and 1.6.
    page->SetScale(1, 2);
    ASSERT_TRUE(UIUtil::SetGComponentClickAnim(page, 0.8f));
    root->TouchBegin({390, 390});  // the page's empty, opaque area
    EXPECT_FLOAT_EQ(page->scale().x, 0.8f);
    EXPECT_FLOAT_EQ(page->scale().y, 1.6f);
    EXPECT_TRUE(ui::StageTouches::Instance().IsCapturing(0, page.get()));
    // A second finger neither scales again nor takes the capture.
    root->TouchBegin({380, 380}, 1);
    EXPECT_FLOAT_EQ(page->scale().x, 0.8f);
    root->TouchEnd({380, 380}, 1);
    EXPECT_FLOAT_EQ(page->scale().x, 0.8f);
    // Only the end of the finger that started the press restores the scale and gives up the
    // capture.
    root->TouchEnd({390, 390});
    EXPECT_EQ(page->scale(), (ui::Vector2{1, 2}));
    EXPECT_FALSE(ui::StageTouches::Instance().IsCapturing(0, page.get()));

    // A capture taken by another object ends the press where it began.
    root->TouchBegin({390, 390});
    auto other = std::make_shared<ui::GComponent>();
    // Taking the capture restores the scale at once, before the finger lifts. The late TouchEnd
    // must then leave the scale alone.
    ui::StageTouches::Instance().AddTouchMonitor(0, other);
    EXPECT_EQ(page->scale(), (ui::Vector2{1, 2}));
    root->TouchEnd({390, 390});
    EXPECT_EQ(page->scale(), (ui::Vector2{1, 2}));

    for (float bad : {0.0f, -0.5f}) {
        // Cleared on each round, so the message for 0 can't satisfy the check for -0.5.
        engine::LogSink::Instance().Clear();
        EXPECT_FALSE(UIUtil::SetGComponentClickAnim(page, bad));
        EXPECT_TRUE(LogContains("[UIUtil]SetGComponentClickAnim com_page: factor")) << bad;
    }
}

TEST_F(UIUtilTest, LoaderURLsByItemName) {
    ui::GLoader loader;
    EXPECT_EQ(UIUtil::SetLoaderURL(loader, "UIServices", "com_card"), "ui://uisvc001d0");
    EXPECT_EQ(loader.url(), "ui://uisvc001d0");
    EXPECT_EQ(UIUtil::SetLoaderURL(loader, "UIServices", "com_none"), "");
    EXPECT_EQ(UIUtil::SetLoaderURL(loader, "NoPackage", "com_card"), "");
    // The two failed lookups returned an empty string and left the loader's earlier URL in place.
    EXPECT_EQ(loader.url(), "ui://uisvc001d0");
}

TEST_F(UIUtilTest, NumbersInTextTemplatesAndTheButtonSound) {
    auto text = page->GetChild<ui::GTextField>("txt_num");
    UIUtil::SetNumText(*text, "3");
    // One call fills both places in the template.
    EXPECT_EQ(text->displayText(), "3 of 3");

    // The list of played sounds is static, so it's reset before the test and again at its end.
    ui::UISound::Reset();
    UIUtil::PlayButtonSound();  // none set
    // A URL that leads to no item is skipped without an entry, just like having no sound set.
    ui::UISound::SetButtonSound("ui://uisvc001zz");  // not an item
    UIUtil::PlayButtonSound();
    EXPECT_TRUE(ui::UISound::played().empty());
    ui::UISound::SetButtonSound("ui://uisvc001s0");
    ui::UISound::SetButtonSoundVolumeScale(0.5f);
    UIUtil::PlayButtonSound();
    ASSERT_EQ(ui::UISound::played().size(), 1u);
    EXPECT_EQ(ui::UISound::played().front().file, "Audio/click");
    EXPECT_FLOAT_EQ(ui::UISound::played().front().volume, 0.5f);
    ui::UISound::Reset();
}

TEST_F(UIUtilTest, PopInGrowsFromNinetyPercent) {
    // The driver must exist before frames are stepped, since it advances the tweens.
    tween::TweenDriver::Ensure();
    auto card = ui::UIPackage::CreateObject("UIServices", "com_card");
    auto tween = UIUtil::PopIn(card);
    ASSERT_TRUE(tween);
    // The start scale is set at once, before a frame has run.
    EXPECT_EQ(card->scale(), (ui::Vector2{0.9f, 0.9f}));
    // Four frames of 0.1 make 0.4 seconds, and the scale must be exactly 1 by then. A longer
    // animation would need more steps here.
    StepFrames(4, 0.1f);
    EXPECT_EQ(card->scale(), (ui::Vector2{1, 1}));
}

TEST_F(UIUtilTest, ScaleFor3DUndoesTheUIScaling) {
    EXPECT_EQ(UIUtil::UIScaleFor3D(100), (engine::Vector3{1, 1, 1}));
    // The result is 100 / percent on x and y, so 50 gives 2, while z stays 1.
    EXPECT_EQ(UIUtil::UIScaleFor3D(50), (engine::Vector3{2, 2, 1}));
    ui::Stage::Instantiate().gameObject()->transform().SetLocalScale({0.5f, 0.25f, 1});
    // The stage's own scale is divided out on each axis: 1 / 0.5 = 2 and 1 / 0.25 = 4.
    EXPECT_EQ(UIUtil::UIScaleFor3D(100), (engine::Vector3{2, 4, 1}));
    engine::LogSink::Instance().Clear();
    // Zero can't be divided by, so it's refused with a log line and the neutral scale is returned.
    EXPECT_EQ(UIUtil::UIScaleFor3D(0), VectorConst::One);
    EXPECT_TRUE(LogContains("[UIUtil]UIScaleFor3D: refused percent 0"));
}

TEST_F(UIUtilTest, DropsCallTheSourcesCallbackWithTheParamOrTheComponent) {
    auto card = ui::UIPackage::CreateObject("UIServices", "com_card")->As<ui::GComponent>();
    card->SetXY(400, 0);
    root->AddChild(card);
    std::vector<std::string> dropped;
    auto source = std::make_shared<UIDragSource>();
    // any_cast needs the exact type. A param stored as something other than int or GComponentPtr
    // would add nothing to the list.
    source->onDrop = engine::Delegate<void(const std::any&)>::FromLambda([&dropped](const std::any& p) {
        if (const auto* c = std::any_cast<ui::GComponentPtr>(&p)) dropped.push_back((*c)->name());
        if (const auto* n = std::any_cast<int>(&p)) dropped.push_back(std::to_string(*n));
    });
    // Without a param the drop hands over the component itself; the page hands over 7.
    UIUtil::SetDrop(card);
    UIUtil::SetDrop(page, 7);

    // The first point is on the card at x 400, the second on the page and the third on empty root
    // space. The third drag ends without a callback, hence two entries for three drags.
    for (ui::Vector2 at : {ui::Vector2{410, 10}, ui::Vector2{10, 210}, ui::Vector2{700, 1200}}) {
        root->TouchBegin({10, 10});
        ui::StageTouches::Instance().StartDrag(page, source);
        root->TouchEnd(at);
    }
    EXPECT_EQ(dropped, (std::vector<std::string>{"com_card", "7"}));
    EXPECT_FALSE(ui::StageTouches::Instance().dragging());
}

TEST_F(UIUtilTest, WorldPositionsLandInRootCoordinates) {
    engine::GameObject* camObject = engine::GameObject::Create("Main Camera");
    // WorldToUIPosition isn't given a camera; the tagged one made here is what the test offers it.
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<engine::Camera>();
    ASSERT_TRUE(camera);
    engine::GameObject* target = engine::GameObject::Create("target");
    target->transform().SetPosition({1, 2, 10});
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
    const ui::Vector2 ui = UIUtil::WorldToUIPosition(*target);
    EXPECT_FLOAT_EQ(ui.x, screen.x);
    // Screen y counts from the bottom and UI y from the top, so it's flipped: 200 on a screen 1280
    // high becomes 1080. x carries over unchanged.
    EXPECT_FLOAT_EQ(ui.y, root->screenSize().y - screen.y);
}

}  // namespace
}  // namespace tovrane
