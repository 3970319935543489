#pragma once
// Name → class of the modules of the registration table. Every name of the table but DemoCoinsUI
// (built here) starts as a placeholder; the library that builds the real class registers it under
// the same name at start-up, before ModuleRegister runs:
//
//     ModuleFactory::RegisterModel<RaffleModel>("RaffleModel");
//     ModuleFactory::RegisterCtrl<RaffleCtrl>("RaffleCtrl");
//     ModuleFactory::RegisterUICtrl<RaffleUICtrl>("RaffleUICtrl");
//     ModuleFactory::RegisterUIType<RaffleUI>();   // the name its window descriptor states
//
// Only names of the table are accepted, so the order and the counts of the table never change.
// The last registration of a name wins. The classes outlive restarts; each restart constructs new
// modules from them. Main thread only.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "services/module/BaseCtrl.h"
#include "services/module/BaseModel.h"
#include "services/module/BaseUICtrl.h"
#include "services/module/ModuleTable.h"

namespace tovrane {

enum class ModuleKind { Model, UIType, Ctrl, UICtrl };

class ModuleFactory {
public:
    using ModelCreator = std::function<std::shared_ptr<BaseModel>()>;
    using CtrlCreator = std::function<std::shared_ptr<BaseCtrl>()>;
    using UICtrlCreator = std::function<std::shared_ptr<BaseUICtrl>()>;

    template <class T>
    static bool RegisterModel(std::string_view name) {
        static_assert(std::is_base_of_v<BaseModel, T> && std::is_default_constructible_v<T>);
        return RegisterModelCreator(name, [] { return std::make_shared<T>(); });
    }
    template <class T>
    static bool RegisterCtrl(std::string_view name) {
        static_assert(std::is_base_of_v<BaseCtrl, T> && !std::is_base_of_v<BaseUICtrl, T> &&
                      std::is_default_constructible_v<T>);
        return RegisterCtrlCreator(name, [] { return std::make_shared<T>(); });
    }
    template <class T>
    static bool RegisterUICtrl(std::string_view name) {
        static_assert(std::is_base_of_v<BaseUICtrl, T> && std::is_default_constructible_v<T>);
        return RegisterUICtrlCreator(name, [] { return std::make_shared<T>(); });
    }
    template <class T>
    static bool RegisterUIType(std::string_view name) {
        return RegisterUITypeHandle(name, std::type_index(typeid(T)));
    }
    // A window type under the name of its descriptor, which the table must hold.
    template <class T>
    static bool RegisterUIType() {
        static_assert(ModuleTable::HasUIType(T::kDescriptor.name), "the window's name is not in the module table");
        return RegisterUIType<T>(T::kDescriptor.name);
    }

    // False, with an error line, for a name the table does not hold or an empty creator.
    static bool RegisterModelCreator(std::string_view name, ModelCreator creator);
    static bool RegisterCtrlCreator(std::string_view name, CtrlCreator creator);
    static bool RegisterUICtrlCreator(std::string_view name, UICtrlCreator creator);
    static bool RegisterUITypeHandle(std::string_view name, std::type_index type);

    // A new module of the class registered under the name, or a placeholder.
    static std::shared_ptr<BaseModel> CreateModel(std::string_view name);
    static std::shared_ptr<BaseCtrl> CreateCtrl(std::string_view name);
    static std::shared_ptr<BaseUICtrl> CreateUICtrl(std::string_view name);
    static std::type_index UIType(std::string_view name);

    static bool IsPlaceholder(ModuleKind kind, std::string_view name);
    static bool IsTableName(ModuleKind kind, std::string_view name);

    // Every name back to its placeholder.
    static void Clear();
};

}  // namespace tovrane
