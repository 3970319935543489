/*
 * Checks TouchPassPenetrater, which hands events on to what lies below its object, and
 * WorldSpaceMgr, which keeps one root for objects in world space. The pass-through tests share a
 * fixture whose overlay carries the component, while other squares record what they receive in a
 * common list. Presses, moves and releases are simulated, or PassEvent is called directly. The
 * manager test must set the frame root first, and In has an effect only after Init.
 */
#include "services/ui/TouchPassPenetrater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/launch/FrameRoot.h"
#include "platform/engine/Input.h"
#include "services/ui/WorldSpaceMgr.h"
#include "tests/support/WorldFixture.h"

namespace tovrane {
namespace {

using engine::GameObject;
using engine::PointerEventData;

// Shared by all handlers and emptied in SetUp, since it outlives a test.
std::vector<std::string> g_got;

// Records five kinds of event but not select, so a test can tell from the list which events were
// handed on.
class Taker : public engine::Component,
              public engine::IPointerClickHandler,
              public engine::IInitializePotentialDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler,
              public engine::ISubmitHandler {
public:
    void OnPointerClick(PointerEventData&) override { g_got.push_back(name() + ":click"); }
    void OnInitializePotentialDrag(PointerEventData&) override { g_got.push_back(name() + ":potential"); }
    void OnDrag(PointerEventData&) override { g_got.push_back(name() + ":drag"); }
    void OnEndDrag(PointerEventData&) override { g_got.push_back(name() + ":end"); }
    void OnSubmit(engine::BaseEventData&) override { g_got.push_back(name() + ":submit"); }
};

class TouchPassTest : public test::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_got.clear();
        // Order 5 puts the overlay above the squares the tests add, which have orders 1 to 4.
        overlay = Square("overlay", 0, 0, 5);
        pass = overlay->AddComponent<TouchPassPenetrater>();
    }
    GameObject* overlay = nullptr;
    TouchPassPenetrater* pass = nullptr;
};

TEST_F(TouchPassTest, TheFirstHandlerBelowTakesTheEventAndIsAnswered) {
    Square("bare", 0, 0, 4);  // no handler, no graphic: looked through
    auto* button = GameObject::Create("button");
    button->AddComponent<Taker>();
    Square("face", 0, 0, 3, button);  // the handler is found up the parents
    Square("deeper", 0, 0, 1)->AddComponent<Taker>();
    events->PointerDown(Px(0, 0));
    PointerEventData* data = events->GetPointerData(0);
    // The square that is hit is "face", but the answer is its parent, the object that has the
    // handler.
    EXPECT_EQ(pass->PassEvent(*data, &engine::IPointerClickHandler::OnPointerClick), button);
    // "potential" comes from the press, which the overlay passes on by itself, and "click" from
    // the direct PassEvent call. The pointer is not released, so no second click appears.
    EXPECT_EQ(g_got, (std::vector<std::string>{"button:potential", "button:click"}));
}

TEST_F(TouchPassTest, ABlockingGraphicOrASecondPassThroughEndsTheWalk) {
    auto* blocker = Square("blocker", 0, 0, 4);
    // A graphic that takes raycasts and has no handler ends the walk, so the object at order 1
    // gets neither the press nor the click.
    blocker->AddComponent<engine::Graphic>();
    Square("under", 0, 0, 1)->AddComponent<Taker>();
    events->PointerDown(Px(0, 0));
    events->PointerUp(Px(0, 0));
    EXPECT_TRUE(g_got.empty());
    // Turned off so that the empty list of the second round is due to the added pass-through and
    // not to the graphic.
    blocker->GetComponent<engine::Graphic>()->raycastTarget = false;
    blocker->AddComponent<TouchPassPenetrater>();
    events->PointerDown(Px(0, 0));
    events->PointerUp(Px(0, 0));
    EXPECT_TRUE(g_got.empty()) << "the upper pass-through hands nothing to the lower one";
}

TEST_F(TouchPassTest, DragsFollowTheObjectThatTookThePotentialDrag) {
    overlay->transform().SetLocalScale({4, 4, 1});
    events->PointerDown(Px(0, 0));
    EXPECT_FALSE(pass->dragTarget.Alive());  // nothing below handles drags
    events->PointerMove(Px(0.5f, 0));
    events->PointerUp(Px(0.5f, 0));
    EXPECT_TRUE(g_got.empty());

    Square("board", 0, 0, 1)->AddComponent<Taker>();
    events->PointerDown(Px(0, 0));
    // The press alone sets the target, to the object below that took the potential drag; the move
    // and the release then go to it.
    EXPECT_EQ(pass->dragTarget->name(), "board");
    events->PointerMove(Px(0.5f, 0));
    events->PointerUp(Px(0.5f, 0));
    // The release lets go of the target, so the next press has to find its own.
    EXPECT_FALSE(pass->dragTarget.Alive());
    // No click is in the list although board handles clicks: this release ended a drag.
    EXPECT_EQ(g_got, (std::vector<std::string>{"board:potential", "board:drag", "board:end"}));
}

TEST_F(TouchPassTest, SubmitGoesToThePointersObjectWhenTheButtonWentDownThisFrame) {
    overlay->AddComponent<Taker>();
    engine::Input::PressButton(TouchPassPenetrater::SubmitButton);
    events->PointerDown(Px(0, 0));
    // Moves on to the next frame. The button counts as pressed only in the frame it went down, so
    // the second press brings no submit.
    Step(0.1f);
    events->PointerUp(Px(0, 0));
    events->PointerDown(Px(0, 0));  // a later frame: the button is no longer down
    // Only the submits are counted, because the overlay's own handler may record other events of
    // these presses as well.
    EXPECT_EQ(std::count(g_got.begin(), g_got.end(), "overlay:submit"), 1);
    engine::BaseEventData selection;
    EXPECT_EQ(pass->PassEvent(selection, &engine::ISelectHandler::OnSelect), nullptr);  // no pointer: nowhere
}

class WorldSpaceMgrTest : public test::EngineFixture {};

TEST_F(WorldSpaceMgrTest, TheRootExistsOnceUnderTheFrameRootAndGoesWithItsManager) {
    // Set before Init, because the new root is placed under this object.
    FrameRoot::frameRoot = GameObject::Create(std::string(FrameRoot::FrameRootName));
    WorldSpaceMgr* mgr = WorldSpaceMgr::Instance();
    ASSERT_NE(mgr, nullptr);
    auto* obj = GameObject::Create("piece");
    obj->transform().SetPosition({3, 0, 0});
    mgr->In(obj);  // before Init there is no root: nothing
    EXPECT_EQ(obj->parent(), nullptr);
    mgr->Init();
    // A second Init must keep the first root; the loop below counts the children of that name and
    // expects one.
    mgr->Init();
    GameObject* root = mgr->worldSpaceRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "[WorldSpace]");
    EXPECT_EQ(root->parent(), FrameRoot::frameRoot.Get());
    int count = 0;
    for (GameObject* child : FrameRoot::frameRoot->children()) count += child->name() == "[WorldSpace]";
    EXPECT_EQ(count, 1);
    mgr->In(obj);
    EXPECT_EQ(obj->parent(), root);
    // The piece keeps its coordinates when it moves under the root.
    EXPECT_EQ(obj->transform().localPosition(), (engine::Vector3{3, 0, 0}));
    engine::Object::Destroy(mgr->gameObject());
    // One step is run before the check, so that a destroy carried out with the frame has taken
    // effect.
    Step(0.1f);
    EXPECT_FALSE(FrameRoot::worldSpaceRoot.Alive());
}

}  // namespace
}  // namespace tovrane
