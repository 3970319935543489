#pragma once
// Static operations over the UI toolkit shared by windows and the board view: whether a touch is
// free for the board, scene objects inside the UI, world-to-UI positions, press animations, and
// shortcuts for loading and placing objects. No state of its own. Main thread only.
#include <any>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/EventContext.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane::anim {
class SkeletonAnimation;
}

namespace tovrane {

// The drag data SetDrop answers: whoever starts the drag says what a drop does.
struct UIDragSource {
    engine::Delegate<void(const std::any& param)> onDrop;
};

class UIUtil {
public:
    static constexpr std::string_view kPackageFolder = "UI/";
    // Buttons whose names start so keep the press effect of their package.
    static constexpr std::string_view kKeepPressEffectPrefix = "obtn_";

    // True when the current touch is on no UI object, or on one whose name is among `names`.
    static bool IsTouchOffUI(std::initializer_list<std::string_view> names = {});
    static bool IsTouchOnUI();
    static bool IsTouchTargetName(std::string_view name);
    // True when nothing is touched, or the touched object hosts `object` (AddWrappedObject).
    static bool IsTouchOnWrapped(const engine::GameObject* object);

    // Shows a scene object inside the graph `holder`, at the UI's object scale (100).
    static void AddWrappedObject(ui::GGraph& holder, engine::GameObject* object);
    // The same for a skeletal animation's object, then plays `name` (looping when asked).
    static void AddWrappedAnimation(ui::GGraph& holder, anim::SkeletonAnimation* animation, std::string_view name,
                                    bool loop);

    // The object's world position through the main camera, in the UI root's coordinates.
    static ui::Vector2 WorldToUIPosition(const engine::GameObject& object);
    // The local scale that shows a wrapped object at `percent` of its size whatever the UI scaling.
    // 0 (or a zero scale of the root or the stage) is refused: an error line, and (1, 1, 1).
    static engine::Vector3 UIScaleFor3D(float percent);
    static float ContentScaleFactor();

    // "UI/" + packageName, unless a package of that name is loaded; none then.
    static std::shared_ptr<ui::UIPackage> AddPackage(std::string_view packageName);
    // Loads the package when needed, makes the object, gives a plain push button the press scale,
    // adds it to `parent` tied to its centre, places it and calls `onClick` on every click.
    static ui::GObjectPtr LoadAddGObject(std::string_view packageName, std::string_view assetName,
                                         ui::GComponent& parent, ui::Vector2 position,
                                         ui::EventCallback onClick = {});
    // A push button (not check or radio, not "obtn_"): pivot (0.5, 0.5) and the press scale.
    static void GivePressScale(ui::GButton& button);

    // A press animation for any component: while a touch holds it, its scale is its scale at touch
    // begin times the factor; at the touch's end, or when another object takes the touch, it is
    // exactly that scale again. A factor of 0 or less is refused with an error line.
    static bool SetGComponentClickAnim(const ui::GComponentPtr& component, float clickDownEffectValue);

    // The toolkit's button sound, once, at its volume scale; nothing when none is set or it is not
    // an item of a loaded package.
    static void PlayButtonSound();
    // Fills the text's template variables "num" and "count" with `value` and shows them.
    static void SetNumText(ui::GTextField& textField, std::string_view value);
    static bool IsDoubleClick(const ui::EventContext& context) { return context.isDoubleClick; }

    // Shows the item (package, item name) in the loader and answers its URL; "" and the loader left
    // as it was when there is no such item.
    static std::string SetLoaderURL(ui::GLoader& loader, std::string_view packageName, std::string_view itemName);

    // A scale tween of the object on the game clock; the object may be disposed under it.
    static tween::TweenPtr TweenScale(const ui::GObjectPtr& object, ui::Vector2 to, float duration);
    // Scale (0.9, 0.9), tweened to (1, 1) in 0.3 seconds with a back-out ease.
    static tween::TweenPtr PopIn(const ui::GObjectPtr& object);

    // A drop of a UIDragSource on the component calls its callback with `param`, or with the
    // component (a GComponentPtr) when `param` is empty.
    static void SetDrop(const ui::GComponentPtr& component, std::any param = {});
};

}  // namespace tovrane
