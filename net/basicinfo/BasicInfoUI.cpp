/*
 * Fills the bar that shows the player's level and balances. OnCreate caches widgets from the
 * generated view, and OnOpen writes values into them from the info model, PlayerBalances and
 * BasicInfoPort, then broadcasts where the balances sit. The base class binds the coin, level and
 * card widgets; PropertyBasicInfoUI adds the diamond, cash and gift-switch ones. The refresh
 * methods skip a widget that is null, so they serve both classes.
 */
#include "net/basicinfo/BasicInfoUI.h"

#include "framework/launch/SwitchConfig.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/text/Format.h"
#include "net/basicinfo/BasicInfoLayout.h"
#include "net/basicinfo/BasicInfoPort.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "platform/ui/GProgressBar.h"

namespace tovrane {

bool BasicInfoPort::GPCardShown() { return SwitchConfig::EnableGPCard; }

namespace {

// Null when there is no current model or it holds no basic record; callers then show the gift
// switch as off and the card amount as zero.
const Basic* HeldBasic() {
    const InfoModel* model = InfoModel::Current();
    return model != nullptr ? model->GetBasic() : nullptr;
}

ui::Vector2 RootPosition(const std::shared_ptr<ui::GImage>& icon) {
    // A missing icon yields a default position, so the layout can still be published without it.
    return icon ? static_cast<const ui::GObject&>(*icon).LocalToRoot({0, 0}) : ui::Vector2{};
}

}  // namespace

void BasicInfoUI::OnCreate() {
    if (!view) return;
    propertyInfo = view->com_propertyInfo_;
    gpCardText = view->txt_gpCard;
    gpCardController = view->c_gpCard;
    // propertyInfo stays null on this path, and the derived OnCreate tests it again before binding
    // its own widgets.
    if (!propertyInfo) return;
    coinIcon = propertyInfo->img_coin;
    coinText = propertyInfo->txt_coin;
    levelProgress = propertyInfo->pb_level;
    levelText = propertyInfo->btn_lv_ ? propertyInfo->btn_lv_->txt_lv : nullptr;
}

void BasicInfoUI::OnOpen(const std::any& /*data*/) {
    RefreshGiftSwitch();
    RefreshGPCard();
    RefreshLevel();
    RefreshCoins();
    RefreshDiamonds();
    RefreshCash();
    RefreshLayout();
}

void BasicInfoUI::RefreshGiftSwitch() {
    const Basic* basic = HeldBasic();
    if (giftSwitchController) giftSwitchController->SetSelectedIndex(basic != nullptr && basic->gifts_switch ? 1 : 0);
}

void BasicInfoUI::RefreshGPCard() {
    const Basic* basic = HeldBasic();
    // Without a record or its SPEC_COIN part the text reads "$ 0.00"; a GP of 12.5 reads "$
    // 12.50".
    const double amount = basic != nullptr && basic->SPEC_COIN ? basic->SPEC_COIN->GP : 0.0;
    if (gpCardText) gpCardText->SetText("$ " + Format("{0:F2}", amount));
    if (gpCardController)
        gpCardController->SetSelectedIndex(Port<BasicInfoPort>::Get().GPCardShown() ? CS609_basicInfo::com_basicInfo::CardShown
                                                                        : CS609_basicInfo::com_basicInfo::CardHidden);
}

void BasicInfoUI::RefreshLayout() {
    // Positions are computed now and do not follow later moves of the bar, so a moved bar needs
    // another call. The text fields are shared pointers to the live widgets. The diamond and cash
    // entries stay empty when those widgets were not bound.
    BasicInfoLayout layout;
    layout.coinIconPos = RootPosition(coinIcon);
    layout.coinText = coinText;
    layout.diamondIconPos = RootPosition(diamondIcon);
    layout.diamondText = diamondText;
    // The cash strip has no icon of its own: its amount text marks where cash flies to.
    layout.cashIconPos = cashText ? static_cast<const ui::GObject&>(*cashText).LocalToRoot({0, 0}) : ui::Vector2{};
    layout.cashText = cashText;
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::BasicInfoLayoutChanged, std::any(layout));
}

void BasicInfoUI::RefreshLevel() {
    // Progress is a fraction while the bar counts up to its own max: 0.4 on a bar with max 100
    // sets 40.
    if (levelProgress) levelProgress->SetValue(Port<BasicInfoPort>::Get().LevelProgress() * levelProgress->max());
    if (levelText) levelText->SetText(std::to_string(Port<BasicInfoPort>::Get().Level()));
}

void BasicInfoUI::RefreshCoins() {
    if (coinText) coinText->SetText(Port<BasicInfoPort>::Get().CoinsText());
}

void BasicInfoUI::RefreshDiamonds() {
    if (diamondText) diamondText->SetText(std::to_string(PlayerBalances::Instance().credit()));
    // Whether the reminder is due is asked again here, so the button changes on a refresh and not
    // by itself.
    if (reminderButton) reminderButton->SetVisible(Port<BasicInfoPort>::Get().DiamondReminderDue());
}

void BasicInfoUI::RefreshCash() {
    if (cashText) cashText->SetText(Format("{0:F2}", PlayerBalances::Instance().usd()));
    if (currencyText) currencyText->SetText(Port<BasicInfoPort>::Get().CurrencyText());
}

void PropertyBasicInfoUI::OnCreate() {
    // The base call must come first, because it sets the propertyInfo that the rest reads.
    BasicInfoUI::OnCreate();
    if (!propertyInfo) return;
    diamondIcon = propertyInfo->img_diamond;
    diamondButton = propertyInfo->btn_diamond;
    diamondText = propertyInfo->txt_diamond;
    reminderButton = propertyInfo->btn_reminder;
    currencyText = propertyInfo->txt_currency;
    cashButton = propertyInfo->btn_cash;
    cashText = propertyInfo->txt_cash;
    giftSwitchController = propertyInfo->c_giftSwitch;
}

}  // namespace tovrane
