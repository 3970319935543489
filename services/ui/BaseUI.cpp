#include "services/ui/BaseUI.h"

#include "framework/log/LogUtil.h"
#include "platform/engine/ListenerHolders.h"
#include "platform/ui/GButton.h"
#include "platform/ui/GComponent.h"
#include "platform/ui/GTextField.h"
#include "services/asset/DynamicAssetLoader.h"
#include "services/module/BaseUICtrl.h"
#include "services/ui/UIMgr.h"

namespace tovrane {

BaseUI::BaseUI(BaseUICtrl* baseUICtrl) : uiCtrl(baseUICtrl) {}

BaseUI::~BaseUI() = default;

void BaseUI::Construct() {
    BindFramework();
    OnConstruct();
    isOpen = false;
    isDisplay = false;
    isClose = false;
    uiConfig = UIConfiglike{};
    SetUIConfig(uiConfig);
    OnInit();
    isConstructed_ = true;
}

void BaseUI::BindFramework() {
    uiMgr = UIMgr::Instance();
    BindServices();
}

void BaseUI::UnbindFramework() {
    uiMgr = nullptr;
    UnbindServices();
}

DynamicAssetLoader& BaseUI::assetLoader() {
    if (!assetLoader_) assetLoader_ = std::make_unique<DynamicAssetLoader>();
    return *assetLoader_;
}

void BaseUI::Open(const std::any& data) {
    if (!isConstructed_) {
        LogUtil::LogErrorFormat("[BaseUI]Open {0} Not Made By UIFactory", uiName);
        return;
    }
    openData = data;
    // None once destroyed: a window object is not opened a second time.
    if (uiMgr) uiMgr->Internal_OpenUI(*this, data);
}

void BaseUI::Close() {
    if (!isClose && uiMgr) uiMgr->Internal_CloseUI(*this, false);
}

void BaseUI::OpenSequence(const std::any& data) {
    openData = data;
    if (uiMgr) uiMgr->Internal_OpenUISequence(*this, data);
}

void BaseUI::Hide() {
    if (uiMgr) uiMgr->Internal_HideUI(*this);
}

void BaseUI::Display(const std::any& data) {
    openData = data;
    if (uiMgr) uiMgr->Internal_DisplayUI(*this, data);
}

void BaseUI::CloseSelf() {
    if (uiCtrl) uiCtrl->CloseUIByName(uiName, {});
}

UICtrlMsgId BaseUI::GetOpenMsgId() {
    if (uiConfig.openMsgId != 0) return uiConfig.openMsgId;
    if (!uiCtrl) return UICtrlMsgId{};
    uiConfig.openMsgId = uiCtrl->GetOpenUIMsgId(uiName);
    return uiConfig.openMsgId;
}

UICtrlMsgId BaseUI::GetCloseMsgId() {
    if (uiConfig.closeMsgId != 0) return uiConfig.closeMsgId;
    if (!uiCtrl) return UICtrlMsgId{};
    uiConfig.closeMsgId = uiCtrl->GetCloseUIMsgId(uiName);
    return uiConfig.closeMsgId;
}

std::shared_ptr<SubUI> BaseUI::OpenSubUI(std::string_view subName, std::string_view assetName, bool fullScreen) {
    return OpenSubUI(subName, uiConfig.packageName, assetName, fullScreen);
}

std::shared_ptr<SubUI> BaseUI::OpenSubUI(std::string_view subName, std::string_view packageName,
                                         std::string_view assetName, bool fullScreen) {
    return uiMgr ? uiMgr->OpenSubUI(*this, subName, packageName, assetName, fullScreen) : nullptr;
}

void BaseUI::CloseSubUI(const std::shared_ptr<SubUI>& sub) {
    if (uiMgr) uiMgr->CloseSubUI(*this, sub);
}

void BaseUI::CloseAllSubUI() {
    if (uiMgr) uiMgr->CloseAllSubUI(*this);
}

void BaseUI::RefreshLanguage() {
    if (isClose || !uiComponent || uiComponent->isDisposed()) return;
    ReapplyTexts(uiComponent);
    OnSwitchLanguage();
}

void BaseUI::ReapplyTexts(const ui::GComponentPtr& component) {
    if (!component || component->isDisposed()) return;
    for (int i = 0; i < component->numChildren(); ++i) {
        ui::GObjectPtr child = component->GetChildAt(i);
        if (!child || child->isDisposed()) continue;
        if (auto inner = child->As<ui::GComponent>()) {
            ReapplyTexts(inner);
            continue;
        }
        // A text made as a package item of its own lays itself out when it is made.
        if (child->packageItem() || child->parent() == nullptr) continue;
        if (auto text = child->As<ui::GTextField>()) text->SetText(std::string(text->text()));
    }
}

namespace {
void AddClickTo(ui::GComponent& component, const BaseUI::ClickCallback& callback) {
    for (int i = 0; i < component.numChildren(); ++i) {
        ui::GObjectPtr child = component.GetChildAt(i);
        if (!child) continue;
        if (auto button = child->As<ui::GButton>()) {
            button->onClick.Remove(callback);
            button->onClick.Add(callback);
        } else if (auto inner = child->As<ui::GComponent>()) {
            AddClickTo(*inner, callback);
        }
    }
}
}  // namespace

void BaseUI::AddClickToAllButtons(const ClickCallback& callback) {
    if (uiComponent && callback) AddClickTo(*uiComponent, callback);
}

UILayer BaseUI::GetLayerFromParent() const {
    if (!uiComponent || uiComponent->parent() == nullptr) return UILayer::None;
    return UILayerNames::FromName(uiComponent->parent()->name());
}

int BaseUI::GetIndexInLayer() const {
    if (!uiComponent || uiComponent->parent() == nullptr) return -1;
    return uiComponent->parent()->GetChildIndex(uiComponent.get());
}

void BaseUI::AddListener() {
    Subscriptions::Run(Subscriptions::Verb::Subscribe, [this](Subscriptions& on) { Listen(on); });
}

void BaseUI::RemoveListener() {
    Subscriptions::Run(Subscriptions::Verb::Unsubscribe, [this](Subscriptions& on) { Listen(on); });
}

void BaseUI::OpenStep(const std::any& data) {
    OnOpen(data);
    AddListener();
    AddServerListener();
    isOpen = true;
}

void BaseUI::CloseStep() {
    RemoveListener();
    RemoveServerListener();
    OnClose();
    isClose = true;
}

void BaseUI::HideStep() {
    isDisplay = false;
    if (uiComponent) uiComponent->SetVisible(false);
    OnHide();
}

void BaseUI::DisplayStep(const std::any& data) {
    isDisplay = true;
    if (uiComponent) uiComponent->SetVisible(true);
    OnDisplay(data);
}

void BaseUI::DisposeStep() {
    if (assetLoader_) {
        assetLoader_->Release();
        assetLoader_->Dispose();
        assetLoader_.reset();
    }
    OnDispose();
    // Whatever the hooks left registered for this window goes now (and is reported in debug builds).
    engine::ListenerHolders::Release(this);
    UnbindFramework();
    isOpen = false;
    isDisplay = false;
    uiComponent.reset();
    uiWindow.reset();
    isClose = true;
    uiObject.reset();
}

namespace {
void KillTween(std::weak_ptr<tween::Tween>& handle) {
    if (auto running = handle.lock(); running && !running->IsComplete()) running->Kill(false);
    handle.reset();
}
}  // namespace

void BaseUI::KillOpenTween() { KillTween(openTween); }

void BaseUI::KillCloseTween() { KillTween(closeTween); }

}  // namespace tovrane
