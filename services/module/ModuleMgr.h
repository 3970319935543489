#pragma once
// The registry of models, window types, controllers and window controllers, by registered name,
// and the driver of their lifecycle. Every phase walks models, then controllers, then window
// controllers, each in registration order:
//   Init → InitModule (construct all, then init all)   from the managers' start-up
//   StartUpAllModule                                   after every manager started
//   AllModuleReadData (also switched-off controllers)   after the client tables are parsed
//   AllModuleGameStart                                  at the end of the main scene's start-up
//   DisposeAllModule                                    at quit and restart
// A hook that throws leaves its phase; the registry does not catch. Main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/log/LogUtil.h"
#include "framework/singleton/Singleton.h"
#include "services/module/BaseCtrl.h"
#include "services/module/BaseModel.h"
#include "services/module/BaseUICtrl.h"
#include "services/module/NamedModuleList.h"

namespace tovrane {

class ModuleMgr : public Singleton<ModuleMgr> {
public:
    void Init() override;
    void StartUp() override;
    void Dispose() override;

    void InitModule();
    void StartUpAllModule();
    void AllModuleReadData();
    void AllModuleGameStart();

    // A second registration under a name replaces the first in its place; the replaced module
    // gets no further phase.
    void RegisterModel(std::string_view name, std::shared_ptr<BaseModel> model);
    void RegisterUIType(std::string_view name, std::type_index type);
    void RegisterCtrl(std::string_view name, std::shared_ptr<BaseCtrl> ctrl);
    void RegisterUICtrl(std::string_view name, std::shared_ptr<BaseUICtrl> uiCtrl);

    // Null (none) after an error line when the name is not registered.
    BaseModel* GetModel(std::string_view name);
    std::optional<std::type_index> GetUIType(std::string_view name);
    BaseCtrl* GetCtrl(std::string_view name);
    BaseUICtrl* GetUICtrl(std::string_view name);

    // The module as its own class; null after an error line when it is missing or of another
    // class (a placeholder still standing in for it).
    template <class T>
    T* GetModel(std::string_view name) {
        return Cast<T>(GetModel(name), "Model", name);
    }
    template <class T>
    T* GetCtrl(std::string_view name) {
        return Cast<T>(GetCtrl(name), "Ctrl", name);
    }
    template <class T>
    T* GetUICtrl(std::string_view name) {
        return Cast<T>(GetUICtrl(name), "UICtrl", name);
    }

    // Starts (construct, init, start-up) or stops (dispose) one controller at run time. A module
    // started this way gets no ReadData or GameStart.
    void SetCtrlActive(std::string_view name, bool active);
    void SetUICtrlActive(std::string_view name, bool active);

    void ResetModel(std::string_view name);
    void ResetAllModel();
    void DisposeAllModel();
    // The window types stay registered.
    void DisposeAllCtrl();
    void DisposeAllModule();

    // Registered names in registration order.
    std::vector<std::string> ModelKeys() const { return models_.Keys(); }
    std::vector<std::string> UITypeKeys() const { return uiTypes_.Keys(); }
    std::vector<std::string> CtrlKeys() const { return ctrls_.Keys(); }
    std::vector<std::string> UICtrlKeys() const { return uiCtrls_.Keys(); }
    std::size_t ModelCount() const { return models_.Count(); }
    std::size_t UITypeCount() const { return uiTypes_.Count(); }
    std::size_t CtrlCount() const { return ctrls_.Count(); }
    std::size_t UICtrlCount() const { return uiCtrls_.Count(); }

private:
    friend class Singleton<ModuleMgr>;
    ModuleMgr() = default;

    template <class T, class Base>
    static T* Cast(Base* module, std::string_view kind, std::string_view name) {
        if (module == nullptr) return nullptr;
        if (auto* typed = dynamic_cast<T*>(module)) return typed;
        LogUtil::LogErrorFormat("[ModuleMgr]{0} {1} Is Not The Requested Class", kind, name);
        return nullptr;
    }

    static void SetActive(BaseCtrl* ctrl, bool active);

    NamedModuleList<std::shared_ptr<BaseModel>> models_;
    NamedModuleList<std::type_index> uiTypes_;
    NamedModuleList<std::shared_ptr<BaseCtrl>> ctrls_;
    NamedModuleList<std::shared_ptr<BaseUICtrl>> uiCtrls_;
};

}  // namespace tovrane
