#include "net/config/ConfigTableRegistry.h"

#include <map>
#include <memory>
#include <string>

#include "net/config/AppTables.h"
#include "platform/engine/ResetRegistry.h"
#include "services/table/ConfigMgr.h"
#include "services/table/langue/LangueTables.h"

namespace tovrane {

namespace {

using T = VOIdentifyType;

VODescriptor D(std::string name, T kind, bool keyIndex = false, bool staticKeyIndex = false, bool rawRows = false) {
    VODescriptor d;
    d.voName = std::move(name);
    d.identifyType = kind;
    d.hasStringKey = keyIndex;
    d.hasStaticField = staticKeyIndex;
    d.useFieldKeyObjDict = rawRows;
    return d;
}

std::map<std::string, ConfigTableRegistry::Maker, std::less<>>& Supplied() {
    static std::map<std::string, ConfigTableRegistry::Maker, std::less<>> makers;
    return makers;
}

// Generic tables live as long as the process; a reset drops them with the manager's registry.
std::vector<std::unique_ptr<GenericVOModel>>& Generic() {
    static std::vector<std::unique_ptr<GenericVOModel>> tables;
    return tables;
}

template <class Model>
ConfigTableRegistry::Maker Own() {
    return [] { return static_cast<IVOModel*>(Model::Instance()); };
}

std::map<std::string, ConfigTableRegistry::Maker, std::less<>> OwnModels() {
    return {
        {"AppCommon", Own<AppCommonVOModel>()},
        {"AppLocal", Own<AppLocalVOModel>()},
        {"CommonActivity", Own<CommonActivityVOModel>()},
        {"CommonFunc", Own<CommonFuncVOModel>()},
        {"Human", Own<HumanVOModel>()},
        {"LangueConfig", Own<LangueConfigVOModel>()},
        {"LangueGame", Own<LangueGameVOModel>()},
        {"Langue", Own<LangueVOModel>()},
        {"ModuleControl", Own<ModuleControlVOModel>()},
        {"Sheet2", Own<Sheet2VOModel>()},
    };
}

}  // namespace

const std::vector<VODescriptor>& ConfigTableRegistry::Tables() {
    // name, kind, key index, static-key index, raw rows
    static const std::vector<VODescriptor> tables{
        D("Achievement", T::All),
        D("ActivityCardMission", T::Client),
        D("ActivityCard", T::All),
        D("ActivitySign", T::All),
        D("AmazonCard", T::All),
        D("AmazonValueCard", T::All),
        D("AppCommon", T::All, false, true),
        D("AppLocal", T::Local),
        D("CardLocal", T::All),
        D("CardStatus", T::All),
        D("CheckIn", T::All),
        D("CommonActivity", T::All, false, true),
        D("CommonFunc", T::All, false, true),
        D("Common", T::All, false, true),
        D("DiamondOutput", T::All),
        D("DiamondRedeem", T::All),
        D("DiceMerageReward", T::All),
        D("Dice", T::All),
        D("Email", T::Local),
        D("ExchangeCommon", T::All, false, true),
        D("FastCard", T::All),
        D("GPCard", T::All),
        D("GuidanceGroup", T::All),
        D("Guidance", T::All),
        D("Human", T::All),
        D("IAP", T::Client),
        D("Insterstitial", T::All),
        D("Invite", T::All),
        D("LangueConfig", T::Local, true, false, true),
        D("LangueGame", T::Local, true, false, true),
        D("Langue", T::Local, true, false, true),
        D("ModuleControl", T::All, true),
        D("PayPalCard", T::All),
        D("Redeem", T::All),
        D("RewardsMax", T::All),
        D("ScratchCond", T::All),
        D("Scratch", T::All),
        D("ShareConfig", T::Client),
        D("Sheet2", T::All),
        D("SpecialInviteReward", T::All),
        D("Task", T::All),
    };
    return tables;
}

void ConfigTableRegistry::Supply(std::string_view voName, Maker maker) {
    Supplied().insert_or_assign(std::string(voName), std::move(maker));
}

void ConfigTableRegistry::RegisterAll() {
    static const engine::RegisterReset reset("ConfigTableRegistry", [] {
        // The manager disposes the tables it holds, so it lets go before they are freed.
        if (ConfigMgr::HasInstance()) ConfigMgr::Instance()->Dispose();
        Generic().clear();
        Supplied().clear();
    });
    const auto own = OwnModels();
    ConfigMgr* mgr = ConfigMgr::Instance();
    for (const VODescriptor& table : Tables()) {
        IVOModel* model = nullptr;
        if (auto it = own.find(table.voName); it != own.end()) {
            model = it->second();
        } else if (auto supplied = Supplied().find(table.voName); supplied != Supplied().end() && supplied->second) {
            model = supplied->second();
        }
        if (model == nullptr) {
            Generic().push_back(std::make_unique<GenericVOModel>(table));
            model = Generic().back().get();
        }
        mgr->RegisterConfig(table.voName, model);
    }
}

}  // namespace tovrane
