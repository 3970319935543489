#pragma once
// The window manager: creates, opens, hides, shows, closes and destroys windows (BaseUI), and keeps
// the open windows, the stack of Normal-layer windows for back navigation, the queue of windows
// opened one after another, the mask pool and the world-raycast block count. Hooks run inside these
// operations and may open or close other windows, so every walk re-reads its list.
//
// Windows are held by shared pointer while listed (open, queued, on the Normal stack); a closing
// window's close animation holds it until it is destroyed.
//
// Init also sets up the UI side of the app: the "[UI]" and "[UICache]" roots, the toolkit's
// settings and stage, the content scale for the design resolution, one layer container per layer
// (a toolkit window on the UI root, named after the layer and sorted by the layer value × 100), the
// common packages and the UI language. Main thread only.
#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "framework/util/pool/ObjectPool.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UIFontRegistry.h"
#include "platform/ui/UITypes.h"
#include "services/ui/SubUI.h"
#include "services/ui/UILayer.h"
#include "services/ui/UISequenceItem.h"

namespace tovrane {

class BaseUI;

class UIMgr : public BaseMonoMgr<UIMgr> {
public:
    // The path of the package named {0}, under the resources root.
    static constexpr std::string_view kUIPackagePathFormat = "UI/{0}";

    using BaseUIPtr = std::shared_ptr<BaseUI>;

    // The base's Init, then InitUIMgr.
    void Init() override;
    // The base's, then DisposeAllUI.
    void DisposeBefore() override;

    void Internal_OpenUI(BaseUI& window, const std::any& data);
    // The flag (true from DisposeAllUI) does not change the steps.
    void Internal_CloseUI(BaseUI& window, bool immediateDispose);
    void Internal_HideUI(BaseUI& window);
    void Internal_DisplayUI(BaseUI& window, const std::any& data);

    // The oldest open window of that name, or none.
    BaseUI* GetDynamicUI(std::string_view uiName) const;
    bool IsExistUI(std::string_view uiName) const { return GetDynamicUI(uiName) != nullptr; }
    int GetExistDynamicUICount() const { return static_cast<int>(dynamicUIList.size()); }
    std::uint32_t GetCurrUIOpenCumsumId() const { return openCumsumId; }

    bool AddNormalBaseUI(BaseUI& window);
    bool RemoveNormalBaseUI(BaseUI& window);
    BaseUI* GetNowBaseUI() const;
    BaseUI* GetBeforeBaseUI() const;
    // Back navigation through the controllers' message ids.
    void CloseNowNormalUI();
    void OpenBeforeNormalUI();

    void Internal_OpenUISequence(BaseUI& window, const std::any& data);
    // The window's entries go; the queue does not advance.
    void RemoveUISequence(BaseUI& window);
    void ClearUISequence();

    std::shared_ptr<SubUI> OpenSubUI(BaseUI& parent, std::string_view subName, std::string_view packageName,
                                     std::string_view assetName, bool fullScreen);
    void CloseSubUI(BaseUI& parent, const std::shared_ptr<SubUI>& sub);
    void CloseAllSubUI(BaseUI& parent);

    // Each closes the newest open window until none is left.
    void CloseAllUI();
    // Then removes every package from the toolkit.
    void DisposeAllUI();
    // Only windows with isSwitchSceneClose; called before a scene change.
    void SwitchSceneCloseAllUI();

    // The container of a layer; none for None or before Init.
    ui::Window* GetLayer(UILayer layer) const;
    ui::Vector2 uiCenter() const { return uiCenter_; }
    int worldRaycastBlockCount() const { return worldRaycastBlockCount_; }
    int maskPoolCount() const { return static_cast<int>(maskPool_.size()); }

    // ---- stage, packages, fonts, languages and layers ----

    void RegisterCommonPackage(std::string_view packageName);
    void RegisterCommonPackages(const std::vector<std::string>& packageNames);
    // Before Init, so the toolkit's default font is set there.
    void RegisterDefaultFont(std::string_view fontName);
    // "DynamicFont/" + name for each; a missing font is skipped.
    void RegisterFont(const std::vector<std::string>& fontNames);
    void RegisterReplaceFont(std::string_view alias, std::string_view fontName);
    void RegisterMapFont(std::string_view alias, std::string_view fontName);
    std::shared_ptr<ui::Font> GetFont(std::string_view name) const;

    // Only with UseLanguageTable, and only to a language of the list: loads its strings and lays
    // the open windows' texts out again.
    void SetSwitchLanguage(std::string_view code);
    // None (empty) until a language is chosen.
    static const std::string& CurrentUILanguage();
    // The start-up choice (run by Init): only with UseLanguageTable, the device's language among
    // the strings files listed, its strings loaded unless it is the default language.
    void InitLanguage();

    void RemoveUIPackage(std::string_view nameOrId);
    static std::vector<std::map<std::string, std::string>> GetUIPackageDependencies(const ui::UIPackage& package);

    void SetUILayerAddTop(const ui::GComponentPtr& component, UILayer layer);
    void SetUILayerAddBottom(const ui::GComponentPtr& component, UILayer layer);
    void SetUILayerAddTop(const BaseUI* window, UILayer layer);
    void SetUILayerAddBottom(const BaseUI* window, UILayer layer);
    // Moves objects onto a layer, keeping where they are on screen; the first move records where
    // each came from, and the reset puts them back there.
    void SetGObjectUILayer(UILayer layer, const std::vector<ui::GObjectPtr>& objects);
    void ResetGObjectUILayer(const std::vector<ui::GObjectPtr>& objects);

    void EnableEventSystem(bool enable);
    int GetStageRenderOrder() const;
    float GetUIContentScaleFactor() const;
    void SetGObjectPosCenter(ui::GObject& object) const;
    void SetGObjectFullScreen(ui::GObject& object) const;

    engine::Handle<engine::GameObject> eventSystemObject;
    engine::Handle<engine::EventSystem> eventSystem;
    // The engine's event system is its own input module.
    engine::Handle<engine::EventSystem> inputModule;
    std::string defaultFontName;
    std::vector<std::string> commonPackageList;

    std::vector<BaseUIPtr> dynamicUIList;
    std::vector<BaseUIPtr> updateUIList;
    std::vector<BaseUIPtr> normalUIStack;
    std::vector<std::shared_ptr<UISequenceItem>> uiSequenceList;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // A layer container, named and sorted for its layer; the stage set-up adds its settings here.
    static std::shared_ptr<ui::Window> MakeLayerContainer(UILayer layer);
    void InitLayers();
    void InitUIMgr();
    void InitEventSystem();
    void InitStage();
    void LoadCommonPackages();
    // The language list of the strings files; empty when missing, blank or malformed.
    static std::vector<std::string> ReadLanguageList();
    // The strings file of a language as the toolkit's strings source; false when missing or blank.
    static bool LoadLanguageStrings(const std::string& code);

    bool CreateUI(BaseUI& window);
    void OpenSteps(const BaseUIPtr& window, const std::any& data);
    void OpenUIAnim(const BaseUIPtr& window);
    void CloseUIAnim(const BaseUIPtr& window);
    void DestroyUI(const BaseUIPtr& window);
    void SetWorldRaycastBlock(int delta);
    void OpenNextSequence();
    void OnSequenceUIDestroyed(const BaseUI& window);
    std::shared_ptr<ui::GGraph> TakeMask(ui::Color color);
    void GiveBackMask(BaseUI& window);
    static void SetButtonPressEffect(ui::GComponent& component);
    static void EnsurePackage(std::string_view packageName);

    struct MovedOrigin {
        std::weak_ptr<ui::GObject> object;
        std::weak_ptr<ui::GComponent> parent;
        int index = 0;
    };

    std::map<std::int32_t, std::shared_ptr<ui::Window>> layerDict_;
    // Keyed by the object's address; the weak pointer tells a reused address from the same object.
    std::map<const ui::GObject*, MovedOrigin> movedObjectOrigins_;
    // A free entry holds no window, so the pool never keeps one alive.
    ObjectPool<UISequenceItem> uiSequencePool_{nullptr, [](UISequenceItem& item) { item = UISequenceItem{}; }};
    std::deque<std::shared_ptr<ui::GGraph>> maskPool_;
    ui::Vector2 uiCenter_;
    std::uint32_t openCumsumId = 0;
    int worldRaycastBlockCount_ = 0;
};

}  // namespace tovrane
