/*
 * Connects change messages to the bar's own refresh operations. Listen binds level, coin, credit,
 * cash and card changes to handlers that ignore the payload and let the held bar re-read its
 * values. Handlers do nothing while no bar is held.
 */
#include "net/basicinfo/BasicInfoUICtrl.h"

#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/basicinfo/RewardAnimationState.h"

namespace tovrane {

namespace {
using LevelDispatcher = ValueChangeDispatcher<std::int32_t>;
}  // namespace

// Hands over the switch's address, not its value, so a change made before the base reads it still
// counts.
BasicInfoUICtrl::BasicInfoUICtrl()
    : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenBasicInfoUI,
                      .closeMsgId = UICtrlMsg::CloseBasicInfoUI,
                      .featureSwitch = &basicInfoEnabled}) {}

void BasicInfoUICtrl::RefreshAll(const std::any& /*param*/) {
    auto* bar = Held();
    if (bar == nullptr) return;
    bar->RefreshGiftSwitch();
    bar->RefreshGPCard();
    // The balance texts held back during a reward animation catch up here (RefreshBasicInfo comes
    // when it ends); while one plays they keep waiting.
    if (!RewardAnimationState::isRewardAnimationPlaying()) {
        bar->RefreshCoins();
        bar->RefreshDiamonds();
        bar->RefreshCash();
    }
    // Stays last because it publishes the texts that the refreshes above have just set.
    bar->RefreshLayout();
}

// Not held back by a reward animation, unlike the balance handlers.
void BasicInfoUICtrl::RefreshLevel(const ValueChange<std::int32_t>& /*change*/) {
    if (auto* bar = Held()) bar->RefreshLevel();
}

// A change arriving during an animation is dropped, not queued. If coins go 100, 150, 180 while it
// plays, the RefreshAll at its end makes one refresh from the value held then.
void BasicInfoUICtrl::RefreshCoins(const std::any& /*param*/) {
    if (auto* bar = Held(); bar != nullptr && !RewardAnimationState::isRewardAnimationPlaying()) bar->RefreshCoins();
}

void BasicInfoUICtrl::RefreshDiamonds(const std::any& /*param*/) {
    if (auto* bar = Held(); bar != nullptr && !RewardAnimationState::isRewardAnimationPlaying()) bar->RefreshDiamonds();
}

void BasicInfoUICtrl::RefreshCash(const std::any& /*param*/) {
    if (auto* bar = Held(); bar != nullptr && !RewardAnimationState::isRewardAnimationPlaying()) bar->RefreshCash();
}

void BasicInfoUICtrl::RefreshGPCard(const std::any& /*param*/) {
    if (auto* bar = Held(); bar != nullptr && !RewardAnimationState::isRewardAnimationPlaying()) bar->RefreshGPCard();
}

void BasicInfoUICtrl::Listen(Subscriptions& on) {
    auto& level = LevelDispatcher::Instance();
    on.To<&BasicInfoUICtrl::OpenUI>(*ctrlDispatcher, CtrlMsg::MainSceneShownEarly, this);
    on.To<&BasicInfoUICtrl::RefreshAll>(*ctrlDispatcher, CtrlMsg::RefreshBasicInfo, this);
    on.To<&BasicInfoUICtrl::RefreshAll>(*ctrlDispatcher, CtrlMsg::InfoUpdated, this);
    // Level and progress share one handler, since RefreshLevel covers both.
    on.To<&BasicInfoUICtrl::RefreshLevel>(level, LevelKey, this);
    on.To<&BasicInfoUICtrl::RefreshLevel>(level, LevelProgressKey, this);
    on.To<&BasicInfoUICtrl::RefreshCoins>(*dataChangeDispatcher, CoinKey, this);
    on.To<&BasicInfoUICtrl::RefreshDiamonds>(*modelDispatcher, ModelMsg::CreditChanged, this);
    on.To<&BasicInfoUICtrl::RefreshCash>(*modelDispatcher, ModelMsg::UsdChanged, this);
    on.To<&BasicInfoUICtrl::RefreshGPCard>(*modelDispatcher, ModelMsg::GPCardChanged, this);
}

}  // namespace tovrane
