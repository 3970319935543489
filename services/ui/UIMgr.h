#pragma once
// The window manager: creates, opens, hides, shows, closes and destroys windows (BaseUI), and keeps
// the open windows, the stack of Normal-layer windows for back navigation, the queue of windows
// opened one after another, the mask pool and the world-raycast block count. Hooks run inside these
// operations and may open or close other windows, so every walk re-reads its list.
//
// Windows are held by shared pointer while listed (open, queued, on the Normal stack); a closing
// window's close animation holds it until it is destroyed.
//
// The layer containers are one toolkit window per layer on the UI root, named after the layer and
// sorted by the layer value × 100. Main thread only.
#include <any>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/singleton/SingletonMono.h"
#include "framework/util/pool/ObjectPool.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"
#include "services/ui/SubUI.h"
#include "services/ui/UILayer.h"
#include "services/ui/UISequenceItem.h"

namespace tovrane {

class BaseUI;

class UIMgr : public BaseMonoMgr<UIMgr> {
public:
    using BaseUIPtr = std::shared_ptr<BaseUI>;

    // The base's Init, then the layer containers on the UI root.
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

    std::map<std::int32_t, std::shared_ptr<ui::Window>> layerDict_;
    // A free entry holds no window, so the pool never keeps one alive.
    ObjectPool<UISequenceItem> uiSequencePool_{nullptr, [](UISequenceItem& item) { item = UISequenceItem{}; }};
    std::deque<std::shared_ptr<ui::GGraph>> maskPool_;
    ui::Vector2 uiCenter_;
    std::uint32_t openCumsumId = 0;
    int worldRaycastBlockCount_ = 0;
};

}  // namespace tovrane
