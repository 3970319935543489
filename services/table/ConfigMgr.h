#pragma once
// Knows every configuration table by name. The local tables are parsed when the managers start
// (Init), the client tables after login (ParseClientConfigs, start-up step ConfigInit); each
// group ends with its app message: AppMsg::LocalConfigParseEnd, then AppMsg::ClientConfigParseEnd
// once every module has read its data.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/singleton/Singleton.h"
#include "services/table/IVOModel.h"

namespace tovrane {

class ConfigMgr : public Singleton<ConfigMgr> {
public:
    // A second table under a name already registered is ignored.
    void RegisterConfig(std::string_view name, IVOModel* table);
    IVOModel* GetConfig(std::string_view name) const;
    const std::vector<std::pair<std::string, IVOModel*>>& configs() const { return configs_; }

    void Init() override;
    void Dispose() override;

    void ParseLocalConfigs();
    void ParseClientConfigs();
    void OnLocalConfigParsed();
    void OnClientConfigParsed();

    bool IsLocalConfigStarted() const { return isLocalConfigStarted_; }
    bool IsClientConfigStarted() const { return isClientConfigStarted_; }
    // Whether the client group ended, its message sent.
    bool IsClientConfigLoaded() const { return isClientConfigLoaded_; }
    int localParsedCount() const { return localParsedCount_; }
    int clientParsedCount() const { return clientParsedCount_; }
    const std::vector<IVOModel*>& localConfigs() const { return localConfigs_; }
    const std::vector<IVOModel*>& clientConfigs() const { return clientConfigs_; }

private:
    void FinishLocalConfigs();
    void FinishClientConfigs();

    std::vector<std::pair<std::string, IVOModel*>> configs_;
    std::vector<IVOModel*> localConfigs_;
    std::vector<IVOModel*> clientConfigs_;
    int localParsedCount_ = 0;
    int clientParsedCount_ = 0;
    bool isLocalConfigStarted_ = false;
    bool isClientConfigStarted_ = false;
    bool isClientConfigLoaded_ = false;
};

}  // namespace tovrane
