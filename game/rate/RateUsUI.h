#pragma once
// The rating windows: five stars (RateUsUI); five lead to the store page (FullRateUI), fewer to
// the e-mail feedback (FeedBackUI). Top layer, modal.
#include <map>
#include <memory>

#include "services/ui/BaseItemView.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS602_rateUs.h"

namespace tovrane {

class RateUsUICtrl;
class FullRateUICtrl;
class FeedBackUICtrl;

class RateStarItem : public BaseItemView<CS602_rateUs::btn_star> {
public:
    int index = 0;
    void SetLit(bool lit);

private:
    friend struct ItemViews;
    using BaseItemView::BaseItemView;
};

class RateUsUI : public UIWindow<RateUsUI, CS602_rateUs::com_rateUs, RateUsUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "RateUsUI", .layer = UILayer::Top, .isMask = true};
    static constexpr int kStars = 5;
    // The stars lit when the window opens: indices 0 to this one.
    static constexpr int kStartStar = 3;
    using UIWindow::UIWindow;

    // Every star up to and including `index` lit, the others dim.
    void SetStars(int index);
    void OnStarClick(RateStarItem& star);
    // The cached view of a list item, made on first use.
    RateStarItem* StarOf(ui::GObject& item);

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;

private:
    void RenderStar(int index, ui::GObject& item);
    std::map<const ui::GObject*, std::unique_ptr<RateStarItem>> stars_;
};

class FullRateUI : public UIWindow<FullRateUI, CS602_rateUs::com_fullRate, FullRateUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "FullRateUI", .layer = UILayer::Top, .isMask = true};
    using UIWindow::UIWindow;

protected:
    void OnCreate() override;
};

class FeedBackUI : public UIWindow<FeedBackUI, CS602_rateUs::com_feedBack, FeedBackUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "FeedBackUI", .layer = UILayer::Top, .isMask = true};
    using UIWindow::UIWindow;

protected:
    void OnCreate() override;
};

}  // namespace tovrane
