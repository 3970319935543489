#include "services/module/BaseModel.h"

#include <utility>

#include "platform/engine/ListenerHolders.h"
#include "services/config/PrefsUtil.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

void BaseModel::Construct() { OnConstruct(); }

void BaseModel::Init() {
    BindFramework();
    AddListener();
    AddServerListener();
    OnInit();
}

void BaseModel::StartUp() { OnStartUp(); }

void BaseModel::ReadData() { OnReadData(); }

void BaseModel::GameStart() { OnGameStart(); }

void BaseModel::Reset() {
    Dispose();
    Init();
}

void BaseModel::Dispose() {
    RemoveListener();
    RemoveServerListener();
    OnDispose();
    // Whatever the hooks above left registered goes now (and is reported in debug builds).
    engine::ListenerHolders::Release(this);
    UnbindFramework();
}

std::string BaseModel::GetDataKey() {
    if (!dataKey.empty()) return dataKey;
    std::string uid = Port<ModelUidPort>::Get().Uid();
    std::string key = "M_" + modelName + "_" + uid;
    // Caching a key without a uid would keep this model on one shared key after the player logs in.
    if (!uid.empty()) dataKey = key;
    return key;
}

void BaseModel::SetDataKey(std::string_view suffix) { dataKey = modelName + "_" + std::string(suffix); }

bool BaseModel::HasData() { return PrefsUtil::HasKey(GetDataKey()); }

void BaseModel::DeleteData() { PrefsUtil::DeleteKey(GetDataKey()); }

void BaseModel::BindFramework() { BindServices(); }

void BaseModel::UnbindFramework() { UnbindServices(); }

}  // namespace tovrane
