/*
 * Runs windows from the creation of their component to its disposal. Opening builds the component,
 * hangs it on its layer and runs the window's hooks; closing takes the window off the lists, runs
 * CloseStep and reaches DestroyUI at once or when the close tween completes. DestroyUI in turn
 * lets the next queued window open. Hooks, messages and tweens can call back into the manager, so
 * windows are held in local shared pointers and taken off a list before foreign code runs. Masks
 * and queue items are pooled and must be reset between uses.
 */
#include "services/ui/UIMgr.h"

#include <algorithm>

#include "framework/launch/FrameRoot.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/text/Format.h"
#include "platform/engine/Math.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/Window.h"
#include "services/asset/ResMgr.h"
#include "services/camera/CameraMgr.h"
#include "services/common/VectorConst.h"
#include "services/ui/BaseUI.h"
#include "services/ui/UIAnimSetting.h"
#include "services/ui/UIFullScreen.h"
#include "services/ui/UIUtil.h"

namespace tovrane {

namespace {

constexpr std::string_view kMaskName = "UIMask";
// Side of the square each mask is drawn with; centred on uiCenter_, it reaches 2500 each way and
// does not follow the screen size.
constexpr float kMaskSize = 5000.0f;

// Null for a window that no shared pointer owns; Internal_OpenUI refuses such a window.
UIMgr::BaseUIPtr SharedOf(BaseUI& window) { return window.weak_from_this().lock(); }

// Compares assets, not objects: two windows made from one asset count as the same for the Normal
// stack.
bool SameAsset(const BaseUI& a, const BaseUI& b) {
    return a.uiConfig.packageName == b.uiConfig.packageName && a.uiConfig.assetName == b.uiConfig.assetName;
}

ui::Color ToUIColor(const engine::Color& c) { return {c.r, c.g, c.b, c.a}; }

// A scale tween of a toolkit object on unscaled time; the object may be disposed under it.
tween::TweenPtr TweenScale(const ui::GComponentPtr& component, ui::Vector2 to, tween::Ease ease) {
    auto handle = UIUtil::TweenScale(component, to, UIAnimSetting::AnimDuration);
    handle->SetEase(ease).SetUpdate(true);
    return handle;
}

}  // namespace

void UIMgr::Init() {
    BaseMonoMgr<UIMgr>::Init();
    InitUIMgr();
}

void UIMgr::DisposeBefore() {
    BaseMonoMgr<UIMgr>::DisposeBefore();
    // Windows get their CloseStep here; OnDestroy only empties the lists and runs no window hooks.
    DisposeAllUI();
}

ui::Window* UIMgr::GetLayer(UILayer layer) const {
    const auto it = layerDict_.find(static_cast<std::int32_t>(layer));
    // Null for a layer without a container: CreateUI reports it as an error, DestroyUI skips the
    // removal.
    return it == layerDict_.end() ? nullptr : it->second.get();
}

void UIMgr::EnsurePackage(std::string_view packageName) {
    // A package already registered is not added again. Nothing is reported here when no ResMgr
    // exists; callers find out by checking the component they then try to create.
    if (ui::UIPackage::GetByName(packageName)) return;
    if (ResMgr* res = ResMgr::Instance()) res->AddUIPackage(packageName, Format(kUIPackagePathFormat, packageName));
}

// ---- open ----

void UIMgr::Internal_OpenUI(BaseUI& window, const std::any& data) {
    if (!IsStartUp()) return;
    // Besides proving shared ownership, this pointer keeps the window alive while its hooks run,
    // even if one of them closes it.
    const BaseUIPtr self = SharedOf(window);
    if (!self || !window.isConstructed()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} Not Made By UIFactory", detail::ShortTypeName(typeid(window)));
        return;
    }
    // One component per window object and one open–close cycle: a second open would make another.
    if (window.isOpen || window.isClose || window.uiComponent) {
        LogUtil::LogWarningFormat("[UIMgr]Open {0} Refused: Already Opened Once", window.uiName);
        return;
    }
    EnsurePackage(window.uiConfig.packageName);
    if (!CreateUI(window)) return;
    OpenSteps(self, data);
}

// Every check comes before the first write to the window, the layer or openCumsumId, so a false
// answer leaves nothing to undo.
bool UIMgr::CreateUI(BaseUI& window) {
    const UIConfiglike& config = window.uiConfig;
    if (window.uiName.empty()) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Name Is Null", detail::ShortTypeName(typeid(window)),
                                config.packageName, config.assetName);
        return false;
    }
    // Without a container the component would hang nowhere and never show.
    ui::Window* layer = GetLayer(config.layer);
    if (layer == nullptr) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Layer Is Invalid: {3}", window.uiName,
                                config.packageName, config.assetName, static_cast<int>(config.layer));
        return false;
    }
    ui::GObjectPtr object = ui::UIPackage::CreateObject(config.packageName, config.assetName);
    // An asset that exists but is not a component is refused just like a missing one.
    ui::GComponentPtr component = object ? object->As<ui::GComponent>() : nullptr;
    if (!component) {
        LogUtil::LogErrorFormat("[UIMgr]Create {0} {1}/{2} UI Component Is Null", window.uiName, config.packageName,
                                config.assetName);
        return false;
    }
    const std::string resName = object->name();
    window.uiObject = object;
    window.uiComponent = component;
    component->SetName(resName);
    window.uiResName = resName;
    // A window named Bag whose object is named Main gets "(Bag)Main".
    window.uiObjectName = Format("({0}){1}", window.uiName, resName);

    UIFullScreen::MakeFullScreen(*component);
    UIFullScreen::SizeToRootKeepPivot(*component);
    SetButtonPressEffect(*component);

    if (config.objectKind == UIObjectKind::Window) {
        auto wrapper = std::make_shared<ui::Window>();
        wrapper->SetContentPane(component);
        wrapper->Show();
        window.uiWindow = std::move(wrapper);
    }
    if (config.isMask) {
        window.uiMask = TakeMask(ToUIColor(config.maskColor));
        // Index 0 puts the mask beneath the window's own content. As a child of the component it
        // must be taken out again before the component is disposed.
        component->AddChildAt(window.uiMask, 0);
        if (config.isClickMaskClose) {
            // The callback holds a bare window pointer, so GiveBackMask has to clear it before the
            // mask serves another window.
            window.uiMask->onClick.Add(ui::EventCallback::Bind<&BaseUI::CloseSelf>(&window));
        }
    }
    ++openCumsumId;
    window.openId = openCumsumId;
    // Remembered apart from the config, so DestroyUI removes the component from the container it
    // was really added to.
    window.layerIndex = config.layer;
    layer->AddChild(component);
    return true;
}

void UIMgr::OpenSteps(const BaseUIPtr& window, const std::any& data) {
    // Listed before any hook runs: Internal_CloseUI ignores windows that are not listed, so a hook
    // closing its own window would otherwise have no effect.
    dynamicUIList.push_back(window);
    // A hook may close its own window; the rest of the open would then add listeners to, list and
    // announce a destroyed window.
    window->BindView();
    window->OnCreate();
    if (window->isClose) return;
    window->OnOpenBefore(data);
    if (window->isClose) return;
    window->OpenStep(data);
    if (window->isClose) return;
    AddNormalBaseUI(*window);
    // The payload is a BaseUI pointer, not the window's own class, and listeners must any_cast to
    // exactly that type. The other window messages sent here carry the same type.
    AppDispatcher::Instance().Dispatch(AppMsg::UIOpened, std::any(window.get()));
    if (window->uiConfig.isUpdate) updateUIList.push_back(window);
    if (window->uiConfig.isBlockWorldRaycast) {
        window->blocksWorldRaycast_ = true;
        SetWorldRaycastBlock(+1);
    }
    if (UIAnimSetting::IsOpenAnim && window->uiConfig.isOpenAnim) {
        window->KillOpenTween();
        OpenUIAnim(window);
    }
}

void UIMgr::OpenUIAnim(const BaseUIPtr& window) {
    const ui::GComponentPtr& component = window->uiComponent;
    if (!component) return;  // a hook closed it already
    // The pivot is the point the window grows from as its scale goes from 0.65 to 1.
    component->SetPivot(VectorConst::Half.x, VectorConst::Half.y);
    component->SetScale(UIAnimSetting::AnimScale.x, UIAnimSetting::AnimScale.y);
    // OutBack runs a little past 1 before it settles there.
    auto handle = TweenScale(component, {1.0f, 1.0f}, tween::Ease::OutBack);
    // Weak, so a running open tween does not keep a dropped window alive; the close tween
    // deliberately holds a strong pointer instead.
    std::weak_ptr<BaseUI> weak = window;
    handle->OnComplete([weak] {
        if (auto w = weak.lock()) {
            // Let go before the hook, so code called from OnOpenAnimEnd finds no open tween still
            // held.
            w->openTween.reset();
            w->OnOpenAnimEnd();
        }
    });
    window->openTween = handle;
}

// ---- close ----

void UIMgr::Internal_CloseUI(BaseUI& window, bool /*immediateDispose*/) {
    const auto it = std::find_if(dynamicUIList.begin(), dynamicUIList.end(),
                                 [&](const BaseUIPtr& w) { return w.get() == &window; });
    // Covers a window never opened and one already closing, so a second close during the close
    // animation does nothing.
    if (it == dynamicUIList.end()) return;
    // The list may hold the last owning pointer; without this copy the erase could destroy the
    // window while it is still being closed.
    const BaseUIPtr self = *it;
    dynamicUIList.erase(it);
    RemoveNormalBaseUI(window);
    if (window.uiConfig.isUpdate) {
        std::erase_if(updateUIList, [&](const BaseUIPtr& w) { return w.get() == &window; });
    }
    // Runs once the window is off the lists, so a close requested from inside it returns at the
    // lookup above.
    window.CloseStep();
    // Otherwise the open and the close tween would both drive the component's scale.
    if (UIAnimSetting::IsOpenAnim && window.uiConfig.isOpenAnim) window.KillOpenTween();
    if (!UIAnimSetting::IsCloseAnim || !window.uiConfig.isCloseAnim) {
        DestroyUI(self);
        return;
    }
    window.KillCloseTween();
    CloseUIAnim(self);
}

void UIMgr::CloseUIAnim(const BaseUIPtr& window) {
    if (!window->uiComponent) {
        DestroyUI(window);
        return;
    }
    auto handle = TweenScale(window->uiComponent, {UIAnimSetting::AnimScale.x, UIAnimSetting::AnimScale.y},
                             tween::Ease::InBack);
    // The tween holds the window until its destruction: nothing else may list it any more.
    handle->OnComplete([window] {
        // The window holds the tween and the tween's callback holds the window; this reset breaks
        // that cycle.
        window->closeTween.reset();
        window->OnCloseAnimEnd();
        // Looked up afresh, since the tween may complete after the manager is gone.
        if (UIMgr* mgr = UIMgr::Instance()) mgr->DestroyUI(window);
    });
    window->closeTween = handle;
}

void UIMgr::DestroyUI(const BaseUIPtr& window) {
    BaseUI& w = *window;
    // Before the component's disposal, because the mask is its child and has to survive for the
    // pool.
    if (w.uiConfig.isMask) GiveBackMask(w);
    // Only what was counted: an open stopped by its own hook never counted its window.
    if (w.uiConfig.isBlockWorldRaycast && w.blocksWorldRaycast_) {
        w.blocksWorldRaycast_ = false;
        SetWorldRaycastBlock(-1);
    }
    // While the parent's component still exists, since CloseSubUI removes each sub-window from it.
    CloseAllSubUI(w);
    if (w.uiComponent) {
        if (ui::Window* layer = GetLayer(w.layerIndex)) layer->RemoveChild(w.uiComponent.get());
    }
    if (w.uiConfig.objectKind == UIObjectKind::Window && w.uiWindow) {
        w.uiWindow->Dispose();
        w.uiWindow.reset();
    }
    if (w.uiComponent) {
        w.uiComponent->Dispose();
        w.uiComponent.reset();
    }
    // By now uiComponent and any toolkit window are gone, so the dispose hooks cannot reach them
    // through the window.
    w.DisposeStep();
    AppDispatcher::Instance().Dispatch(AppMsg::UIClosed, std::any(&w));
    // Last, so the next queued window opens only after this one is torn down and announced.
    OnSequenceUIDestroyed(w);
}

void UIMgr::SetWorldRaycastBlock(int delta) {
    // Blocking windows add up: two open ones make the count 2, closing one leaves 1 and the world
    // still blocked, and only the second close brings 0 and the raycasters back. Without a
    // CameraMgr the count still moves, so a later call applies the right state.
    worldRaycastBlockCount_ += delta;
    if (CameraMgr* camera = CameraMgr::Instance()) camera->SetRaycastEnabled(worldRaycastBlockCount_ <= 0);
}

// ---- hide and display ----

void UIMgr::Internal_HideUI(BaseUI& window) {
    // Unlike a close, hiding takes the window off no list here and leaves the raycast count as it
    // is.
    window.HideStep();
    AppDispatcher::Instance().Dispatch(AppMsg::UIHidden, std::any(&window));
}

void UIMgr::Internal_DisplayUI(BaseUI& window, const std::any& data) {
    window.DisplayStep(data);
    AppDispatcher::Instance().Dispatch(AppMsg::UIDisplayed, std::any(&window));
}

// ---- lookups ----

BaseUI* UIMgr::GetDynamicUI(std::string_view uiName) const {
    // Windows are appended as they open, so among several of one name the oldest is answered. One
    // playing its close animation is no longer listed and is not found.
    for (const auto& w : dynamicUIList) {
        if (w->uiName == uiName) return w.get();
    }
    return nullptr;
}

// ---- Normal stack ----

bool UIMgr::AddNormalBaseUI(BaseUI& window) {
    if (window.uiConfig.layer != UILayer::Normal) return false;
    // Only the top is compared: opening A on top of A adds nothing, while A, B, A stacks all
    // three.
    if (BaseUI* now = GetNowBaseUI(); now != nullptr && SameAsset(*now, window)) return false;
    normalUIStack.push_back(SharedOf(window));
    return true;
}

bool UIMgr::RemoveNormalBaseUI(BaseUI& window) {
    if (window.uiConfig.layer != UILayer::Normal) return false;
    BaseUI* now = GetNowBaseUI();
    // A window closed while another asset is on top stays in the stack, so GetBeforeBaseUI can
    // still answer it and OpenBeforeNormalUI can ask for it again.
    if (now == nullptr || !SameAsset(*now, window)) return false;
    // The window itself may never have been pushed (a second window of the same asset): then the
    // stack stays as it is.
    const auto it = std::find_if(normalUIStack.begin(), normalUIStack.end(),
                                 [&](const BaseUIPtr& w) { return w.get() == &window; });
    if (it != normalUIStack.end()) normalUIStack.erase(it);
    return true;
}

BaseUI* UIMgr::GetNowBaseUI() const { return normalUIStack.empty() ? nullptr : normalUIStack.back().get(); }

BaseUI* UIMgr::GetBeforeBaseUI() const {
    // The size test comes first because size() is unsigned: with one entry, size() - 2 would wrap
    // to a huge index.
    return normalUIStack.size() < 2 ? nullptr : normalUIStack[normalUIStack.size() - 2].get();
}

void UIMgr::CloseNowNormalUI() {
    BaseUI* now = GetNowBaseUI();
    if (now == nullptr) return;
    // The close goes out as a message for the window's controller to act on; a window with no
    // close id is left open.
    if (const UICtrlMsgId id = now->GetCloseMsgId(); id != 0) UICtrlDispatcher::Instance().Dispatch(id);
}

void UIMgr::OpenBeforeNormalUI() {
    BaseUI* beforeRaw = GetBeforeBaseUI();
    if (beforeRaw == nullptr) return;
    // Closing the current window may drop the earlier one from the stack.
    const BaseUIPtr before = SharedOf(*beforeRaw);
    // With A below B on the stack, B's close id is sent first and A's open id after it.
    CloseNowNormalUI();
    if (const UICtrlMsgId id = before->GetOpenMsgId(); id != 0) UICtrlDispatcher::Instance().Dispatch(id);
}

// ---- queue ----

void UIMgr::Internal_OpenUISequence(BaseUI& window, const std::any& data) {
    auto item = uiSequencePool_.Get();
    item->ui = SharedOf(window);
    item->data = data;
    // The item comes from a pool, so each field is set anew; a flag left true would make the queue
    // treat it as already opened.
    item->isOpened = false;
    uiSequenceList.push_back(std::move(item));
    OpenNextSequence();
}

void UIMgr::OpenNextSequence() {
    // Only the front is ever opened. With A showing and B appended, the front is already marked,
    // so B waits until A is destroyed.
    if (uiSequenceList.empty() || uiSequenceList.front()->isOpened) return;
    const auto item = uiSequenceList.front();
    // Marked before Open, because opening can lead back into this method, which would then open
    // the same window again.
    item->isOpened = true;
    if (const BaseUIPtr window = item->ui) window->Open(item->data);
}

void UIMgr::OnSequenceUIDestroyed(const BaseUI& window) {
    // Called for every destroyed window, queued or not; only the front's own window moves the
    // queue on.
    if (uiSequenceList.empty() || uiSequenceList.front()->ui.get() != &window) return;
    auto item = uiSequenceList.front();
    // Taken off before the next opening, so OpenNextSequence sees the following item as the front.
    uiSequenceList.erase(uiSequenceList.begin());
    uiSequencePool_.Release(std::move(item));
    OpenNextSequence();
}

void UIMgr::RemoveUISequence(BaseUI& window) {
    // A window may be queued more than once and all its items go. They are released only after
    // erase_if has finished with the list.
    std::vector<std::shared_ptr<UISequenceItem>> removed;
    std::erase_if(uiSequenceList, [&](const std::shared_ptr<UISequenceItem>& item) {
        if (item->ui.get() != &window) return false;
        removed.push_back(item);
        return true;
    });
    for (auto& item : removed) uiSequencePool_.Release(std::move(item));
}

void UIMgr::ClearUISequence() {
    // The queue is taken over whole, so it is already empty when the first item returns to the
    // pool.
    auto items = std::move(uiSequenceList);
    uiSequenceList.clear();
    for (auto& item : items) uiSequencePool_.Release(std::move(item));
}

// ---- sub-windows ----

std::shared_ptr<SubUI> UIMgr::OpenSubUI(BaseUI& parent, std::string_view subName, std::string_view packageName,
                                        std::string_view assetName, bool fullScreen) {
    // The parent's component becomes the sub-window's parent. CreateUI sets it before any hook
    // runs, so sub-windows can be opened from BindView onwards.
    if (!parent.uiComponent) {
        LogUtil::LogErrorFormat("[UIMgr]OpenSubUI {0} {1}/{2} Parent {3} Is Not Open", subName, packageName,
                                assetName, parent.uiName);
        return nullptr;
    }
    auto sub = std::make_shared<SubUI>();
    sub->uiName = std::string(subName);
    sub->packageName = std::string(packageName);
    sub->assetName = std::string(assetName);
    EnsurePackage(packageName);
    ui::GObjectPtr object = ui::UIPackage::CreateObject(packageName, assetName);
    ui::GComponentPtr component = object ? object->As<ui::GComponent>() : nullptr;
    if (!component) {
        LogUtil::LogErrorFormat("[UIMgr]OpenSubUI {0} {1}/{2} UI Component Is Null", subName, packageName, assetName);
        return nullptr;
    }
    const std::string resName = object->name();
    sub->uiObject = object;
    sub->uiComponent = component;
    component->SetName(resName);
    sub->uiResName = resName;
    sub->uiObjectName = Format("({0}){1}", subName, resName);
    if (fullScreen) UIFullScreen::SizeToRootKeepPivot(*component);
    // The list is made on first use, so a null list means the window has had no sub-window since
    // it was last cleared.
    if (!parent.subUIList) parent.subUIList = std::make_unique<std::vector<std::shared_ptr<SubUI>>>();
    // The caller's pointer and the list share one SubUI; passing that same pointer to CloseSubUI
    // is what finds the entry again.
    parent.subUIList->push_back(sub);
    parent.uiComponent->AddChild(object);
    return sub;
}

void UIMgr::CloseSubUI(BaseUI& parent, const std::shared_ptr<SubUI>& sub) {
    if (!sub) return;
    // Erases by pointer identity. Closing the same sub-window twice is harmless to the component,
    // since it is reset after its disposal and not disposed again.
    if (parent.subUIList) std::erase(*parent.subUIList, sub);
    if (sub->uiObject && parent.uiComponent) parent.uiComponent->RemoveChild(sub->uiObject.get());
    if (sub->uiComponent) {
        sub->uiComponent->Dispose();
        sub->uiComponent.reset();
    }
}

void UIMgr::CloseAllSubUI(BaseUI& parent) {
    if (!parent.subUIList) return;
    // Counts down with a signed index, so the loop can end at -1 and an empty list is never
    // entered.
    for (auto i = static_cast<std::ptrdiff_t>(parent.subUIList->size()) - 1; i >= 0; --i) {
        // Disposing one sub-window may run code that closes others or drops the list, so both are
        // tested again each turn.
        if (!parent.subUIList || i >= static_cast<std::ptrdiff_t>(parent.subUIList->size())) continue;
        // A copy, because CloseSubUI erases the very element a reference would point to.
        const auto sub = (*parent.subUIList)[static_cast<std::size_t>(i)];
        CloseSubUI(parent, sub);
    }
    parent.subUIList.reset();
}

// ---- bulk closes ----

void UIMgr::CloseAllUI() {
    while (!dynamicUIList.empty()) Internal_CloseUI(*dynamicUIList.back(), false);
}

// Windows close in the reverse of their opening order. Internal_CloseUI erases its window before
// running any hook, so each turn takes at least that one off the list.
void UIMgr::DisposeAllUI() {
    while (!dynamicUIList.empty()) Internal_CloseUI(*dynamicUIList.back(), true);
    ui::UIPackage::RemoveAllPackages();
}

void UIMgr::SwitchSceneCloseAllUI() {
    for (auto i = static_cast<std::ptrdiff_t>(dynamicUIList.size()) - 1; i >= 0 && !dynamicUIList.empty(); --i) {
        // Closes shorten the list, possibly by more than the one window.
        i = std::min(i, static_cast<std::ptrdiff_t>(dynamicUIList.size()) - 1);
        // With five windows, if closing index 4 takes two others along, two remain; the next
        // index, 3, is cut to 1 and the walk goes on from the new end.
        const BaseUIPtr window = dynamicUIList[static_cast<std::size_t>(i)];
        if (window->uiConfig.isSwitchSceneClose) Internal_CloseUI(*window, false);
    }
}

// ---- masks ----

std::shared_ptr<ui::GGraph> UIMgr::TakeMask(ui::Color color) {
    if (maskPool_.empty()) {
        auto mask = std::make_shared<ui::GGraph>();
        mask->SetName(std::string(kMaskName));
        // The last argument makes the pivot the anchor, so the position set next is the square's
        // centre and not its corner.
        mask->SetPivot(0.5f, 0.5f, true);
        mask->SetXY(uiCenter_.x, uiCenter_.y);
        mask->DrawRect(kMaskSize, kMaskSize, 0.0f, ui::Color{0.0f, 0.0f, 0.0f, 1.0f}, color);
        return mask;
    }
    auto mask = std::move(maskPool_.front());
    maskPool_.pop_front();
    mask->SetColor(color);
    mask->SetAlpha(color.a);
    // GiveBackMask hid the mask when it went into the pool.
    mask->SetVisible(true);
    return mask;
}

void UIMgr::GiveBackMask(BaseUI& window) {
    // Empty when the mask was already given back or never taken.
    if (!window.uiMask) return;
    window.uiMask->RemoveFromParent();
    window.uiMask->onClick.Clear();
    window.uiMask->SetVisible(false);
    maskPool_.push_back(std::move(window.uiMask));
    window.uiMask.reset();
}

// ---- button press effect ----

void UIMgr::SetButtonPressEffect(ui::GComponent& component) {
    for (int i = 0; i < component.numChildren(); ++i) {
        ui::GObjectPtr child = component.GetChildAt(i);
        if (!child) continue;
        auto button = child->As<ui::GButton>();
        // Check and radio buttons fail this test and, being components themselves, are searched
        // for push buttons inside them.
        if (button && button->mode() == ui::ButtonMode::Common) {
            // A push button's own children are not visited.
            UIUtil::GivePressScale(*button);
        } else if (auto inner = child->As<ui::GComponent>()) {
            SetButtonPressEffect(*inner);
        }
    }
}

// ---- frame and teardown ----

void UIMgr::Update() {
    for (auto i = static_cast<std::ptrdiff_t>(updateUIList.size()) - 1; i >= 0; --i) {
        if (updateUIList.empty()) break;
        // OnUpdate may close windows and shorten the list, so the index is cut back to the current
        // end before it is used.
        i = std::min(i, static_cast<std::ptrdiff_t>(updateUIList.size()) - 1);
        // Held by a local pointer, so a window that closes itself in OnUpdate lives until the call
        // returns.
        const BaseUIPtr window = updateUIList[static_cast<std::size_t>(i)];
        if (!window->isClose && window->uiConfig.isUpdate) window->OnUpdate();
    }
}

void UIMgr::OnDestroy() {
    BaseMonoMgr<UIMgr>::OnDestroy();
    dynamicUIList.clear();
    updateUIList.clear();
    normalUIStack.clear();
    ClearUISequence();
    uiSequencePool_.Dispose();
    maskPool_.clear();
    // The layer containers and the "[UI]" root go with the manager.
    for (auto& [index, container] : layerDict_) {
        if (container) container->Dispose();
    }
    layerDict_.clear();
    movedObjectOrigins_.clear();
    // The handle answers null if the root object is already gone.
    if (engine::GameObject* uiRoot = FrameRoot::uiRoot.Get()) engine::Object::Destroy(uiRoot);
}

}  // namespace tovrane
