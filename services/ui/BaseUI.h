#pragma once
// Base of every window. A window declares in its configuration record what it shows and how, and
// the window manager (UIMgr) creates, opens and destroys it, calling its hooks in a fixed order:
//
//   made by UIFactory:  BindFramework → OnConstruct → (config reset) SetUIConfig → OnInit
//   open:               BindView (the typed binding) → OnCreate → OnOpenBefore → OnOpen
//                       → AddListener → AddServerListener
//   (open animation)    OnOpenAnimEnd
//   Hide / Display:     OnHide / OnDisplay, any number of times
//   while open:         OnUpdate each frame, only with isUpdate
//   close:              RemoveListener → RemoveServerListener → OnClose
//   (close animation)   OnCloseAnimEnd
//   destruction:        OnDispose → UnbindFramework
//
// A window object serves one open–close cycle: destruction drops its component and its framework
// references, so a controller that shows the window again makes a new object. Windows are made only
// through UIFactory::Create, because C++ cannot run the subclass's hooks from the base constructor.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/message/Subscriptions.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Callback.h"
#include "platform/ui/EventContext.h"
#include "platform/ui/Fwd.h"
#include "services/module/FrameworkServices.h"
#include "services/ui/SubUI.h"
#include "services/ui/UIConfiglike.h"

namespace tovrane {

class BaseUICtrl;
class DynamicAssetLoader;
class UIMgr;

class BaseUI : public std::enable_shared_from_this<BaseUI>, protected FrameworkServices {
public:
    using ClickCallback = ui::Callback<void(ui::EventContext&)>;

    BaseUI(const BaseUI&) = delete;
    BaseUI& operator=(const BaseUI&) = delete;
    virtual ~BaseUI();

    UIMgr* uiMgr = nullptr;
    // The registered name ("TipsUI"), set by the subclass constructor; never empty.
    std::string uiName;
    // The name the toolkit gave the created component, and "(" + uiName + ")" + that name.
    std::string uiResName;
    std::string uiObjectName;
    UIConfiglike uiConfig;
    // The manager's open sequence number (1 for the first window ever created).
    std::uint32_t openId = 0;
    UILayer layerIndex = UILayer::None;
    BaseUICtrl* uiCtrl = nullptr;
    std::any openData;
    ui::GObjectPtr uiObject;
    ui::GComponentPtr uiComponent;
    std::shared_ptr<ui::Window> uiWindow;
    std::shared_ptr<ui::GGraph> uiMask;
    // Made on first use.
    std::unique_ptr<std::vector<std::shared_ptr<SubUI>>> subUIList;
    bool isOpen = false;
    bool isDisplay = false;
    bool isClose = false;
    // Handles of the running animations; the tween manager owns the tweens.
    std::weak_ptr<tween::Tween> openTween;
    std::weak_ptr<tween::Tween> closeTween;

    // Made on first use; released and disposed when the window is destroyed.
    DynamicAssetLoader& assetLoader();
    bool hasAssetLoader() const { return assetLoader_ != nullptr; }

    // Whether UIFactory ran the construction hooks.
    bool isConstructed() const { return isConstructed_; }

    void Open(const std::any& data = {});
    // Unless closed already.
    void Close();
    // Waits in the manager's queue until the windows queued before it are destroyed.
    void OpenSequence(const std::any& data = {});
    void Hide();
    void Display(const std::any& data = {});
    // Through the controller's close by name; nothing without a controller. Close buttons and the
    // mask use it.
    void CloseSelf();

    // The cached id, else the controller's answer (cached once it is non-zero), else 0.
    UICtrlMsgId GetOpenMsgId();
    UICtrlMsgId GetCloseMsgId();

    std::shared_ptr<SubUI> OpenSubUI(std::string_view subName, std::string_view assetName, bool fullScreen);
    std::shared_ptr<SubUI> OpenSubUI(std::string_view subName, std::string_view packageName,
                                     std::string_view assetName, bool fullScreen);
    void CloseSubUI(const std::shared_ptr<SubUI>& sub);
    void CloseAllSubUI();

    // Texts laid out again for a new language, then OnSwitchLanguage.
    void RefreshLanguage();
    // Every button in the component ends up with the callback exactly once.
    void AddClickToAllButtons(const ClickCallback& callback);
    // The layer whose container is the component's parent; None when the parent is no layer.
    UILayer GetLayerFromParent() const;
    // -1 without a component or parent.
    int GetIndexInLayer() const;

    // Assigns every text field's text again (skipping those made as package items of their own),
    // recursing into child components.
    static void ReapplyTexts(const ui::GComponentPtr& component);

protected:
    explicit BaseUI(BaseUICtrl* baseUICtrl);

    virtual void BindFramework();
    virtual void UnbindFramework();
    virtual void OnConstruct() {}
    virtual void SetUIConfig(UIConfiglike& config) = 0;
    virtual void OnInit() {}
    // Takes the created component as the window's typed binding (UIWindow does).
    virtual void BindView() {}
    virtual void OnCreate() {}
    virtual void OnOpenBefore(const std::any& /*data*/) {}
    virtual void OnOpen(const std::any& /*data*/) {}
    virtual void OnOpenAnimEnd() {}
    virtual void OnClose() {}
    virtual void OnCloseAnimEnd() {}
    virtual void OnDispose() {}
    virtual void OnHide() {}
    virtual void OnDisplay(const std::any& /*data*/) {}
    virtual void OnUpdate() {}
    virtual void OnSwitchLanguage() {}
    // The (message, handler) pairs this window answers while open, listed once: AddListener
    // subscribes them in the order listed, RemoveListener unsubscribes them.
    virtual void Listen(Subscriptions& /*on*/) {}
    virtual void AddListener();
    virtual void RemoveListener();
    virtual void AddServerListener() {}
    virtual void RemoveServerListener() {}

private:
    friend class UIFactory;
    friend class UIMgr;

    void Construct();
    // The manager's steps on the window.
    void OpenStep(const std::any& data);
    void CloseStep();
    void HideStep();
    void DisplayStep(const std::any& data);
    void DisposeStep();
    void KillOpenTween();
    void KillCloseTween();

    std::unique_ptr<DynamicAssetLoader> assetLoader_;
    bool isConstructed_ = false;
    // Whether this window is in the manager's world-raycast block count.
    bool blocksWorldRaycast_ = false;
};

// Makes windows: constructs the object, then runs the construction hooks in their order.
//     auto tips = UIFactory::Create<TipsContentUI>(this);
class UIFactory {
public:
    template <class T, class... Args>
    static std::shared_ptr<T> Create(BaseUICtrl* baseUICtrl, Args&&... args) {
        static_assert(std::is_base_of_v<BaseUI, T>, "windows derive from BaseUI");
        auto window = std::make_shared<T>(baseUICtrl, std::forward<Args>(args)...);
        static_cast<BaseUI&>(*window).Construct();
        return window;
    }
};

}  // namespace tovrane
