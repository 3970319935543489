#pragma once
// Records the player's answer in the model and announces it (CtrlMsg NetworkErrorChoice with the
// boxed bool); acting on it is the weak-network controller's business.
#include "services/module/BaseCtrl.h"

namespace tovrane {

class NetworkErrorModel;

class NetworkErrorCtrl : public BaseCtrl {
public:
    static constexpr const char* kName = "NetworkErrorCtrl";

    static NetworkErrorCtrl* Instance() { return instance_; }

    void ChooseReconnect();
    void ChooseStayOffline();

    NetworkErrorModel* model = nullptr;

protected:
    void OnInit() override;
    void OnDispose() override;

private:
    void Choose(bool reconnect);

    static inline NetworkErrorCtrl* instance_ = nullptr;
};

}  // namespace tovrane
