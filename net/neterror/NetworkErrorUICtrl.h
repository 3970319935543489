#pragma once
// Opens the network-error window on CtrlMsg OpenNetworkErrorWindow (one at a time) and passes its
// two answers to the network-error controller.
#include <any>
#include <memory>

#include "services/module/BaseUICtrl.h"

namespace tovrane {

class NetworkErrorUI;

class NetworkErrorUICtrl : public BaseUICtrl {
public:
    static constexpr const char* kName = "NetworkErrorUICtrl";

    std::shared_ptr<NetworkErrorUI> window;

    void OpenUI(const std::any& data) override;
    void CloseUI(const std::any& data) override;

    void OnRetry();
    void OnOffline();

protected:
    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override;
    void RemoveListener() override;
};

}  // namespace tovrane
