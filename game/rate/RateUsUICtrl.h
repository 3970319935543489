#pragma once
// The controllers of the rating windows. The star window opens at most once a run (it is asked
// for after every reward taken); the other two open once each request while none is held.
#include <any>

#include "game/rate/RateUsUI.h"
#include "services/ui/HeldWindowCtrl.h"

namespace tovrane {

class RateUsUICtrl : public HeldWindowCtrl<RateUsUI> {
public:
    RateUsUICtrl();
    void OpenUI(const std::any& data) override;
    // Five stars (index 4) ask for the full-rate window, fewer for the feedback window; then the
    // star window closes. A negative index does nothing.
    void OnStarRated(int index);

private:
    bool openedThisRun_ = false;
};

class FullRateUICtrl : public HeldWindowCtrl<FullRateUI> {
public:
    FullRateUICtrl();
    void RateNow();
};

class FeedBackUICtrl : public HeldWindowCtrl<FeedBackUI> {
public:
    FeedBackUICtrl();
    void SendFeedback();
};

}  // namespace tovrane
