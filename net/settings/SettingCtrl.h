#pragma once
// The settings feature's controller: it only keeps its instance; the model and the window
// controller do the work.
#include "services/module/BaseCtrl.h"

namespace tovrane {

class SettingCtrl : public BaseCtrl {
public:
    static SettingCtrl* Instance() { return instance_; }

protected:
    void OnInit() override { instance_ = this; }
    void OnDispose() override {
        if (instance_ == this) instance_ = nullptr;
    }

private:
    static inline SettingCtrl* instance_ = nullptr;
};

}  // namespace tovrane
