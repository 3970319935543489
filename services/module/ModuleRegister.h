#pragma once
// Constructs one module of every entry of the registration table (ModuleTable) and registers it
// with ModuleMgr under its name, walking each list from first to last. Each module is made by the
// class ModuleFactory holds for its name, or is a placeholder. Constructing runs only the
// constructor; the lifecycle starts with ModuleMgr::Init. Start-up calls the four in this order.
namespace tovrane {

class ModuleRegister {
public:
    static void RegisterModels();
    static void RegisterUITypes();
    static void RegisterCtrls();
    static void RegisterUICtrls();
};

}  // namespace tovrane
