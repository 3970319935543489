#include "services/table/ConfigMgr.h"

#include <algorithm>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "services/table/JsonConfigParser.h"
#include "services/module/ModuleMgr.h"

namespace tovrane {

void ConfigMgr::RegisterConfig(std::string_view name, IVOModel* table) {
    if (table == nullptr || GetConfig(name) != nullptr) return;
    configs_.emplace_back(std::string(name), table);
}

IVOModel* ConfigMgr::GetConfig(std::string_view name) const {
    auto it = std::find_if(configs_.begin(), configs_.end(), [&](const auto& entry) { return entry.first == name; });
    return it == configs_.end() ? nullptr : it->second;
}

void ConfigMgr::Init() {
    Singleton<ConfigMgr>::Init();
    ParseLocalConfigs();
    // With the server's document preferred, the client tables need no login first.
    if (AppSetting::PreferLocalConfig) ParseClientConfigs();
}

void ConfigMgr::ParseLocalConfigs() {
    isLocalConfigStarted_ = true;
    localConfigs_.clear();
    localParsedCount_ = 0;
    for (const auto& [name, table] : configs_)
        if (table->GetIdentifyType() == VOIdentifyType::Local) localConfigs_.push_back(table);
    LogUtil::LogFormat("[ConfigMgr]Local Config Total Count:{0}", localConfigs_.size());
    if (localConfigs_.empty()) {
        FinishLocalConfigs();
        return;
    }
    // A copy: a table's completion may end the group, which must not change the list being walked.
    auto tables = localConfigs_;
    for (IVOModel* table : tables) table->Init();
}

void ConfigMgr::ParseClientConfigs() {
    isClientConfigStarted_ = true;
    isClientConfigLoaded_ = false;
    clientConfigs_.clear();
    clientParsedCount_ = 0;
    for (const auto& [name, table] : configs_)
        if (table->GetIdentifyType() != VOIdentifyType::Local) clientConfigs_.push_back(table);
    std::string serverVersion = AppSetting::LocalConfigName;
    if (AppSetting::PreferLocalConfig) serverVersion = JsonConfigParser::GetServerConfigName().value_or(std::string{});
    LogUtil::LogFormat("[ConfigMgr]ClientConfigInternalVersion: {0} | ClientConfigServerVersion: {1}",
                       AppSetting::ConfigVersion, serverVersion);
    LogUtil::LogFormat("[ConfigMgr]Client Config Total Count:{0}", clientConfigs_.size());
    if (clientConfigs_.empty()) {
        FinishClientConfigs();
        return;
    }
    auto tables = clientConfigs_;
    for (IVOModel* table : tables) table->Init();
}

void ConfigMgr::OnLocalConfigParsed() {
    ++localParsedCount_;
    if (localParsedCount_ == static_cast<int>(localConfigs_.size())) FinishLocalConfigs();
}

void ConfigMgr::OnClientConfigParsed() {
    ++clientParsedCount_;
    if (clientParsedCount_ == static_cast<int>(clientConfigs_.size())) FinishClientConfigs();
}

void ConfigMgr::FinishLocalConfigs() {
    for (IVOModel* table : localConfigs_) table->ReleaseAsset();
    JsonConfigParser::EndLocalConfig();
    LogUtil::Log("[ConfigMgr]Local Config Parse End");
    AppDispatcher::Instance().Dispatch(AppMsg::LocalConfigParseEnd);
}

void ConfigMgr::FinishClientConfigs() {
    for (IVOModel* table : clientConfigs_) table->ReleaseAsset();
    JsonConfigParser::EndClientConfig();
    LogUtil::Log("[ConfigMgr]Client Config Parse End");
    isClientConfigLoaded_ = true;
    ModuleMgr::Instance()->AllModuleReadData();
    AppDispatcher::Instance().Dispatch(AppMsg::ClientConfigParseEnd);
}

void ConfigMgr::Dispose() {
    DisposeBefore();
    auto tables = std::move(configs_);
    configs_.clear();
    localConfigs_.clear();
    clientConfigs_.clear();
    isClientConfigLoaded_ = false;
    for (auto& [name, table] : tables) table->Dispose();
    Singleton<ConfigMgr>::Dispose();
}

}  // namespace tovrane
