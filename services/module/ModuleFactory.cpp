#include "services/module/ModuleFactory.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "framework/log/LogUtil.h"
#include "platform/engine/ResetRegistry.h"
#include "services/module/DemoCoinsUI.h"
#include "services/module/ModulePlaceholders.h"
#include "services/module/ModuleTable.h"

namespace tovrane {

namespace {

struct Registry {
    std::map<std::string, ModuleFactory::ModelCreator, std::less<>> models;
    std::map<std::string, ModuleFactory::CtrlCreator, std::less<>> ctrls;
    std::map<std::string, ModuleFactory::UICtrlCreator, std::less<>> uiCtrls;
    std::map<std::string, std::type_index, std::less<>> uiTypes;
};

Registry& TheRegistry() {
    static Registry registry;
    static const engine::RegisterReset reset("ModuleFactory", &ModuleFactory::Clear);
    return registry;
}

// The one table entry this library builds itself; it belongs to no feature library.
constexpr std::string_view kDemoCoinsUI = "DemoCoinsUI";

const char* KindName(ModuleKind kind) {
    switch (kind) {
        case ModuleKind::Model: return "Model";
        case ModuleKind::UIType: return "UI";
        case ModuleKind::Ctrl: return "Ctrl";
        case ModuleKind::UICtrl: return "UICtrl";
    }
    return "Module";
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool Accept(ModuleKind kind, std::string_view name, bool hasClass) {
    if (!ModuleFactory::IsTableName(kind, name)) {
        LogUtil::LogErrorFormat("[ModuleFactory]{0} {1} Is Not In The Module Table", KindName(kind), name);
        return false;
    }
    if (!hasClass) {
        LogUtil::LogErrorFormat("[ModuleFactory]{0} {1} Has No Creator", KindName(kind), name);
        return false;
    }
    return true;
}

template <class Map, class Value>
void Store(Map& map, std::string_view name, Value value) {
    auto found = map.find(name);
    if (found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(name), std::move(value));
    }
}

}  // namespace

bool ModuleFactory::IsTableName(ModuleKind kind, std::string_view name) {
    switch (kind) {
        case ModuleKind::Model: return Contains(ModuleTable::Models, name);
        case ModuleKind::UIType: return Contains(ModuleTable::UITypes, name);
        case ModuleKind::Ctrl: return Contains(ModuleTable::Ctrls, name);
        case ModuleKind::UICtrl: return Contains(ModuleTable::UICtrls, name);
    }
    return false;
}

bool ModuleFactory::RegisterModelCreator(std::string_view name, ModelCreator creator) {
    if (!Accept(ModuleKind::Model, name, static_cast<bool>(creator))) return false;
    Store(TheRegistry().models, name, std::move(creator));
    return true;
}

bool ModuleFactory::RegisterCtrlCreator(std::string_view name, CtrlCreator creator) {
    if (!Accept(ModuleKind::Ctrl, name, static_cast<bool>(creator))) return false;
    Store(TheRegistry().ctrls, name, std::move(creator));
    return true;
}

bool ModuleFactory::RegisterUICtrlCreator(std::string_view name, UICtrlCreator creator) {
    if (!Accept(ModuleKind::UICtrl, name, static_cast<bool>(creator))) return false;
    Store(TheRegistry().uiCtrls, name, std::move(creator));
    return true;
}

bool ModuleFactory::RegisterUITypeHandle(std::string_view name, std::type_index type) {
    if (!Accept(ModuleKind::UIType, name, true)) return false;
    Store(TheRegistry().uiTypes, name, type);
    return true;
}

// A creator that answers null leaves the slot to the placeholder, so the table keeps its count.
std::shared_ptr<BaseModel> ModuleFactory::CreateModel(std::string_view name) {
    const auto& map = TheRegistry().models;
    if (auto found = map.find(name); found != map.end()) {
        if (auto model = found->second()) return model;
        LogUtil::LogErrorFormat("[ModuleFactory]Model {0} Creator Gave None", name);
    }
    return std::make_shared<PlaceholderModel>();
}

std::shared_ptr<BaseCtrl> ModuleFactory::CreateCtrl(std::string_view name) {
    const auto& map = TheRegistry().ctrls;
    if (auto found = map.find(name); found != map.end()) {
        if (auto ctrl = found->second()) return ctrl;
        LogUtil::LogErrorFormat("[ModuleFactory]Ctrl {0} Creator Gave None", name);
    }
    return std::make_shared<PlaceholderCtrl>();
}

std::shared_ptr<BaseUICtrl> ModuleFactory::CreateUICtrl(std::string_view name) {
    const auto& map = TheRegistry().uiCtrls;
    if (auto found = map.find(name); found != map.end()) {
        if (auto uiCtrl = found->second()) return uiCtrl;
        LogUtil::LogErrorFormat("[ModuleFactory]UICtrl {0} Creator Gave None", name);
    }
    return std::make_shared<PlaceholderUICtrl>();
}

std::type_index ModuleFactory::UIType(std::string_view name) {
    const auto& map = TheRegistry().uiTypes;
    if (auto found = map.find(name); found != map.end()) return found->second;
    if (name == kDemoCoinsUI) return std::type_index(typeid(DemoCoinsUI));
    return std::type_index(typeid(PlaceholderUI));
}

bool ModuleFactory::IsPlaceholder(ModuleKind kind, std::string_view name) {
    const auto& registry = TheRegistry();
    switch (kind) {
        case ModuleKind::Model: return !registry.models.contains(name);
        case ModuleKind::UIType: return !registry.uiTypes.contains(name) && name != kDemoCoinsUI;
        case ModuleKind::Ctrl: return !registry.ctrls.contains(name);
        case ModuleKind::UICtrl: return !registry.uiCtrls.contains(name);
    }
    return true;
}

void ModuleFactory::Clear() {
    auto& registry = TheRegistry();
    registry.models.clear();
    registry.ctrls.clear();
    registry.uiCtrls.clear();
    registry.uiTypes.clear();
}

}  // namespace tovrane
