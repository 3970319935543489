#pragma once
// A window controller that takes part only while its feature switch is on: off at Init, it
// listens to nothing, and Dispose undoes exactly what Init did.
#include "services/module/BaseUICtrl.h"

namespace tovrane {

class SwitchedUICtrl : public BaseUICtrl {
public:
    void Init() override {
        if (!*featureSwitch_) return;
        started_ = true;
        BaseUICtrl::Init();
    }
    void Dispose() override {
        if (!started_) return;
        started_ = false;
        BaseUICtrl::Dispose();
    }
    bool IsStarted() const { return started_; }

protected:
    explicit SwitchedUICtrl(const bool& featureSwitch) : featureSwitch_(&featureSwitch) {}
    void OnInit() override {}
    void OnDispose() override {}

private:
    const bool* featureSwitch_;
    bool started_ = false;
};

}  // namespace tovrane
