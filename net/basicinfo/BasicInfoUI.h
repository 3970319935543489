#pragma once
// The basic-info bar at the top of the main screen (package "CS609_basicInfo", Top layer): coins,
// diamonds, cash with its currency, the Google Play card amount, and the level with its progress.
// The refresh operations read the held values and set the matching elements; an element the
// package lacks is skipped.
#include <memory>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS609_basicInfo.h"

namespace tovrane {

class BasicInfoUICtrl;

class BasicInfoUI : public UIWindow<BasicInfoUI, CS609_basicInfo::com_basicInfo, BasicInfoUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "BasicInfoUI", .layer = UILayer::Top};

    using UIWindow::UIWindow;

    std::shared_ptr<CS609_basicInfo::com_propertyInfo> propertyInfo;
    // The elements the refreshes set.
    std::shared_ptr<ui::GImage> coinIcon;
    std::shared_ptr<ui::GTextField> coinText;
    std::shared_ptr<ui::GImage> diamondIcon;
    std::shared_ptr<ui::GButton> diamondButton;
    std::shared_ptr<ui::GTextField> diamondText;
    std::shared_ptr<ui::GButton> reminderButton;
    std::shared_ptr<ui::GTextField> currencyText;
    std::shared_ptr<ui::GButton> cashButton;
    std::shared_ptr<ui::GTextField> cashText;
    std::shared_ptr<ui::Controller> giftSwitchController;
    std::shared_ptr<ui::GProgressBar> levelProgress;
    std::shared_ptr<ui::GTextField> levelText;
    std::shared_ptr<ui::GTextField> gpCardText;
    std::shared_ptr<ui::Controller> gpCardController;

    void RefreshGiftSwitch();
    void RefreshGPCard();
    // Publishes the icon positions and texts (BasicInfoLayoutChanged).
    void RefreshLayout();
    void RefreshLevel();
    void RefreshCoins();
    void RefreshDiamonds();
    void RefreshCash();

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
};

// The variant the bar's controller opens: the diamond, reminder, cash and gift-switch elements come
// from the balances strip.
class PropertyBasicInfoUI : public BasicInfoUI {
public:
    using BasicInfoUI::BasicInfoUI;

protected:
    void OnCreate() override;
};

}  // namespace tovrane
