/*
 * Answers questions about the current touch, hosts scene objects in the UI, and builds, places and
 * animates UI objects. The touch queries read the root's touch target afresh on each call, so
 * nothing is cached between frames. The listeners, tween accessors and drop callback built here
 * capture their object weakly and lock it when they run, so a callback that outlives its object
 * finds nothing and does no harm. Press state is the one thing that lasts between calls, and it
 * lives in a small record held by the component's own listeners.
 */
#include "services/ui/UIUtil.h"

#include <utility>

#include "framework/log/LogUtil.h"
#include "platform/engine/Camera.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/Relations.h"
#include "platform/ui/UISound.h"
#include "platform/ui/GoWrapper.h"
#include "platform/ui/Stage.h"
#include "platform/ui/StageTouches.h"
#include "platform/ui/UIPackage.h"
#include "services/anim/SkeletonAnimUtil.h"
#include "services/common/VectorConst.h"
#include "services/ui/UIAnimSetting.h"

namespace tovrane {

// ---- touches ----

bool UIUtil::IsTouchOnUI() { return ui::GRoot::Instance()->IsTouchOnUI(); }

// The root's answer is tested first, and a missing target also counts as off the UI. With an empty
// list any touched object gives false. Only the target's own name is compared, not its parents',
// so a listed name must be that of the object that takes the touch.
bool UIUtil::IsTouchOffUI(std::initializer_list<std::string_view> names) {
    const auto root = ui::GRoot::Instance();
    const ui::GObjectPtr target = root->touchTarget();
    if (!root->IsTouchOnUI() || !target) return true;
    for (std::string_view name : names)
        if (target->name() == name) return true;
    return false;
}

// Without a touched object this is false, where IsTouchOffUI is true.
bool UIUtil::IsTouchTargetName(std::string_view name) {
    const auto root = ui::GRoot::Instance();
    const ui::GObjectPtr target = root->touchTarget();
    return root->IsTouchOnUI() && target && target->name() == name;
}

bool UIUtil::IsTouchOnWrapped(const engine::GameObject* object) {
    const ui::GObjectPtr target = ui::GRoot::Instance()->touchTarget();
    if (!target) return true;
    const ui::GoWrapper* wrapper = ui::GoWrapper::Of(target.get());
    // The pointers are only compared, so `object` is not dereferenced here. The null test keeps a
    // null object from matching a wrapper whose own target is empty.
    return wrapper != nullptr && object != nullptr && wrapper->wrapTarget.Get() == object;
}

// ---- scene objects in the UI ----

void UIUtil::AddWrappedObject(ui::GGraph& holder, engine::GameObject* object) {
    if (object == nullptr) {
        LogUtil::LogErrorFormat("[UIUtil]AddWrappedObject: no object for {0}", holder.name());
        return;
    }
    ui::GoWrapper::Wrap(holder, object);
    // Written after Wrap, so 100 is the scale that stands whatever wrapping did to the transform.
    object->transform().SetLocalScale(VectorConst::OneHundred);
}

void UIUtil::AddWrappedAnimation(ui::GGraph& holder, anim::SkeletonAnimation* animation, std::string_view name,
                                 bool loop) {
    // Tested here because gameObject() is called on the pointer below, before AddWrappedObject
    // could refuse a null.
    if (animation == nullptr) {
        LogUtil::LogErrorFormat("[UIUtil]AddWrappedAnimation: no animation for {0}", holder.name());
        return;
    }
    AddWrappedObject(holder, animation->gameObject());
    SkeletonAnimUtil::Play(animation, name, loop);
}

// Goes from world to screen pixels, flips the vertical axis, then converts to the root's
// coordinates. On a screen 1920 high, a point at y 500 from the bottom becomes 1420 from the top.
// Without a main camera the answer is a default position after the error line.
ui::Vector2 UIUtil::WorldToUIPosition(const engine::GameObject& object) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        LogUtil::LogError("[UIUtil]WorldToUIPosition: no main camera");
        return {};
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(object.transform().position());
    const auto root = ui::GRoot::Instance();
    // The engine counts screen pixels from the bottom, the UI from the top.
    const ui::Vector2 global{screen.x, root->screenSize().y - screen.y};
    return root->ParentToLocal(global);
}

engine::Vector3 UIUtil::UIScaleFor3D(float percent) {
    const ui::Vector2 rootScale = ui::GRoot::Instance()->scale();
    ui::Vector2 stageScale{1.0f, 1.0f};
    // Without a stage, or without its object, the factor stays (1, 1) and only the root's scale
    // counts.
    if (const ui::Stage* stage = ui::Stage::Instance(); stage != nullptr && stage->gameObject() != nullptr) {
        const engine::Vector3 s = stage->gameObject()->transform().localScale();
        stageScale = {s.x, s.y};
    }
    const float sx = rootScale.x * stageScale.x;
    const float sy = rootScale.y * stageScale.y;
    // All three are divisors below. The result cancels the combined scale: a root at 0.5 under a
    // stage at 0.5 gives 0.25, so at percent 100 the answer is 4 on that axis.
    if (percent == 0.0f || sx == 0.0f || sy == 0.0f) {
        LogUtil::LogErrorFormat("[UIUtil]UIScaleFor3D: refused percent {0} at a UI scale of ({1}, {2})", percent, sx,
                                sy);
        return VectorConst::One;
    }
    const float part = percent / 100.0f;
    return {1.0f / sx / part, 1.0f / sy / part, 1.0f};
}

float UIUtil::ContentScaleFactor() { return ui::GRoot::Instance()->contentScaleFactor(); }

// ---- loading and placing ----

std::shared_ptr<ui::UIPackage> UIUtil::AddPackage(std::string_view packageName) {
    // Keeps a package from being added twice. A null answer can therefore mean that the package is
    // already there, so callers can't read it as a failure.
    if (ui::UIPackage::GetByName(packageName)) return nullptr;
    return ui::UIPackage::AddPackage(std::string(kPackageFolder) + std::string(packageName));
}

void UIUtil::GivePressScale(ui::GButton& button) {
    if (button.mode() != ui::ButtonMode::Common || button.name().starts_with(kKeepPressEffectPrefix)) return;
    // Scaling works around the pivot, so the button shrinks or grows about its middle rather than
    // a corner.
    button.SetPivot(0.5f, 0.5f, false);
    button.SetDownEffect(ui::ButtonDownEffect::Scale, UIAnimSetting::ButtonPressScale);
}

ui::GObjectPtr UIUtil::LoadAddGObject(std::string_view packageName, std::string_view assetName,
                                      ui::GComponent& parent, ui::Vector2 position, ui::EventCallback onClick) {
    // The result is ignored because null is also the answer for a loaded package; whether the
    // object can be made is decided by CreateObject.
    AddPackage(packageName);
    ui::GObjectPtr object = ui::UIPackage::CreateObject(packageName, assetName);
    if (!object) return nullptr;
    if (auto button = object->As<ui::GButton>()) GivePressScale(*button);
    parent.AddChild(object);
    object->AddRelation(&parent, ui::RelationType::Center);
    object->AddRelation(&parent, ui::RelationType::Middle);
    // Set after adding and relating, so the caller's coordinates are the last ones written.
    object->SetXY(position.x, position.y);
    if (onClick) object->onClick.Add(std::move(onClick));
    return object;
}

void UIUtil::PlayButtonSound() {
    const std::string& url = ui::UISound::buttonSound();
    // A URL whose item can't be found is dropped quietly here instead of being passed to Play.
    if (url.empty() || !ui::UIPackage::GetItemByURL(url)) return;
    ui::UISound::Play(url, ui::UISound::buttonSoundVolumeScale());
}

void UIUtil::SetNumText(ui::GTextField& textField, std::string_view value) {
    // Both variables get the same value, so a template using either name is served. The flush
    // comes last and shows both at once.
    textField.SetVar("num", std::string(value)).SetVar("count", std::string(value)).FlushVars();
}

std::string UIUtil::SetLoaderURL(ui::GLoader& loader, std::string_view packageName, std::string_view itemName) {
    std::string url = ui::UIPackage::GetItemURL(packageName, itemName);
    // An unknown item yields an empty URL; setting that would replace what the loader shows.
    if (!url.empty()) loader.SetURL(url);
    return url;
}

// ---- press animation ----

namespace {

// One per animated component; the component's listeners keep it.
struct PressAnim {
    // Weak because the component's listeners own this record; a strong pointer back would form a
    // cycle and neither would be freed.
    std::weak_ptr<ui::GComponent> target;
    float factor = 1.0f;
    bool down = false;
    int touchId = 0;
    // Kept as read instead of dividing the factor out again, which could leave a rounding error
    // after each press.
    ui::Vector2 scaleAtBegin;

    // Can be reached from the touch's end and from the touch monitor. The flag is cleared first,
    // so whichever comes second changes nothing.
    void Restore() {
        if (!down) return;
        down = false;
        if (auto c = target.lock(); c && !c->isDisposed()) c->SetScale(scaleAtBegin.x, scaleAtBegin.y);
    }
};

}  // namespace

bool UIUtil::SetGComponentClickAnim(const ui::GComponentPtr& component, float clickDownEffectValue) {
    if (!component) return false;
    // Written as a negation so that NaN is refused too; a test for 0 or less would let it through.
    if (!(clickDownEffectValue > 0.0f)) {
        LogUtil::LogErrorFormat("[UIUtil]SetGComponentClickAnim {0}: factor {1} refused, it must be above 0",
                                component->name(), clickDownEffectValue);
        return false;
    }
    auto anim = std::make_shared<PressAnim>();
    anim->target = component;
    anim->factor = clickDownEffectValue;
    component->onTouchBegin.AddFunction([anim](ui::EventContext& context) {
        auto c = anim->target.lock();
        // A second touch while pressed neither scales again nor moves the capture.
        if (!c || anim->down) return;
        anim->down = true;
        anim->touchId = context.touchId;
        // Must be read before SetScale below. A component at 1.2 with factor 0.9 is shown at 1.08
        // and returns to 1.2.
        anim->scaleAtBegin = c->scale();
        // The monitor gets a weak pointer, so it does not keep the record alive once the listeners
        // are gone.
        std::weak_ptr<PressAnim> weak = anim;
        ui::StageTouches::Instance().AddTouchMonitor(context.touchId, c, engine::Delegate<void()>::FromLambda([weak] {
                                                  if (auto a = weak.lock()) a->Restore();
                                              }));
        c->SetScale(anim->scaleAtBegin.x * anim->factor, anim->scaleAtBegin.y * anim->factor);
    });
    component->onTouchEnd.AddFunction([anim](ui::EventContext& context) {
        // Only the touch that started the press may end it; another finger lifting leaves the
        // component pressed.
        if (!anim->down || context.touchId != anim->touchId) return;
        if (auto c = anim->target.lock()) ui::StageTouches::Instance().RemoveTouchMonitor(c.get());
        anim->Restore();
    });
    return true;
}

// The tween may outlive the object: the getter then answers (1, 1, 1) and the setter does nothing.
// Only x and y reach the object; z stays at 1 to fill the vector.
tween::TweenPtr UIUtil::TweenScale(const ui::GObjectPtr& object, ui::Vector2 to, float duration) {
    std::weak_ptr<ui::GObject> weak = object;
    auto getter = [weak] {
        auto o = weak.lock();
        return o ? engine::Vector3{o->scale().x, o->scale().y, 1.0f} : engine::Vector3{1.0f, 1.0f, 1.0f};
    };
    auto setter = [weak](const engine::Vector3& v) {
        if (auto o = weak.lock(); o && !o->isDisposed()) o->SetScale(v.x, v.y);
    };
    return tween::TweenManager::Instance().ToVector<engine::Vector3>(getter, setter, engine::Vector3{to.x, to.y, 1.0f},
                                                                     duration);
}

tween::TweenPtr UIUtil::PopIn(const ui::GObjectPtr& object) {
    if (!object) return nullptr;
    // Set before the tween is made, since its getter reads the object's current scale as the
    // starting value.
    object->SetScale(0.9f, 0.9f);
    auto handle = TweenScale(object, {1.0f, 1.0f}, 0.3f);
    handle->SetEase(tween::Ease::OutBack);
    return handle;
}

void UIUtil::SetDrop(const ui::GComponentPtr& component, std::any param) {
    if (!component) return;
    std::weak_ptr<ui::GComponent> weak = component;
    ui::StageTouches::Instance().SetDropTarget(
        component, ui::StageTouches::DropCallback::FromLambda([weak, param = std::move(param)](ui::GObject&, const std::any& data) {
            // The pointer form of any_cast gives null for another type instead of throwing, so
            // foreign drags are ignored. The drag data must hold exactly a shared_ptr to
            // UIDragSource.
            const auto* source = std::any_cast<std::shared_ptr<UIDragSource>>(&data);
            if (source == nullptr || !*source || !(*source)->onDrop) return;
            if (param.has_value()) {
                (*source)->onDrop(param);
            } else {
                (*source)->onDrop(std::any(weak.lock()));
            }
        }));
}

}  // namespace tovrane
