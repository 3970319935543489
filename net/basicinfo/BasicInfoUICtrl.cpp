#include "net/basicinfo/BasicInfoUICtrl.h"

#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/basicinfo/BasicInfoUI.h"
#include "net/basicinfo/RewardAnimationState.h"

namespace tovrane {

namespace {
using UIListener = UICtrlDispatcher::Listener;
using CtrlListener = CtrlDispatcher::Listener;
using ModelListener = ModelDispatcher::Listener;
using DataListener = DataChangeDispatcher::Listener;
using LevelDispatcher = ValueChangeDispatcher<std::int32_t>;
using LevelListener = LevelDispatcher::Listener;
}  // namespace

void BasicInfoUICtrl::Init() {
    if (!basicInfoEnabled) return;
    started_ = true;
    BaseUICtrl::Init();
}

void BasicInfoUICtrl::Dispose() {
    if (!started_) return;
    started_ = false;
    BaseUICtrl::Dispose();
}

void BasicInfoUICtrl::OpenUI(const std::any& data) {
    if (basicInfoUI) return;
    basicInfoUI = UIFactory::Create<PropertyBasicInfoUI>(this);
    auto window = basicInfoUI;
    window->Open(data);
    if (basicInfoUI == window && !window->isOpen) basicInfoUI.reset();
}

void BasicInfoUICtrl::CloseUI(const std::any& /*data*/) {
    if (!basicInfoUI || basicInfoUI->isClose) return;
    auto window = std::move(basicInfoUI);
    basicInfoUI.reset();
    window->Close();
}

void BasicInfoUICtrl::RefreshAll(const std::any& /*param*/) {
    if (!basicInfoUI) return;
    basicInfoUI->RefreshGiftSwitch();
    basicInfoUI->RefreshGPCard();
    // The balance texts held back during a reward animation catch up here (RefreshBasicInfo comes
    // when it ends); while one plays they keep waiting.
    if (!RewardAnimationState::isRewardAnimationPlaying()) {
        basicInfoUI->RefreshCoins();
        basicInfoUI->RefreshDiamonds();
        basicInfoUI->RefreshCash();
    }
    basicInfoUI->RefreshLayout();
}

void BasicInfoUICtrl::RefreshLevel(const ValueChange<std::int32_t>& /*change*/) {
    if (basicInfoUI) basicInfoUI->RefreshLevel();
}

void BasicInfoUICtrl::RefreshCoins(const std::any& /*param*/) {
    if (basicInfoUI && !RewardAnimationState::isRewardAnimationPlaying()) basicInfoUI->RefreshCoins();
}

void BasicInfoUICtrl::RefreshDiamonds(const std::any& /*param*/) {
    if (basicInfoUI && !RewardAnimationState::isRewardAnimationPlaying()) basicInfoUI->RefreshDiamonds();
}

void BasicInfoUICtrl::RefreshCash(const std::any& /*param*/) {
    if (basicInfoUI && !RewardAnimationState::isRewardAnimationPlaying()) basicInfoUI->RefreshCash();
}

void BasicInfoUICtrl::RefreshGPCard(const std::any& /*param*/) {
    if (basicInfoUI && !RewardAnimationState::isRewardAnimationPlaying()) basicInfoUI->RefreshGPCard();
}

void BasicInfoUICtrl::AddListener() {
    uiCtrlDispatcher->AddListener(UICtrlMsg::OpenBasicInfoUI, UIListener::Bind<&BasicInfoUICtrl::OpenUI>(this));
    uiCtrlDispatcher->AddListener(UICtrlMsg::CloseBasicInfoUI, UIListener::Bind<&BasicInfoUICtrl::CloseUI>(this));
    ctrlDispatcher->AddListener(CtrlMsg::MainSceneShownEarly, CtrlListener::Bind<&BasicInfoUICtrl::OpenUI>(this));
    ctrlDispatcher->AddListener(CtrlMsg::RefreshBasicInfo, CtrlListener::Bind<&BasicInfoUICtrl::RefreshAll>(this));
    ctrlDispatcher->AddListener(CtrlMsg::InfoUpdated, CtrlListener::Bind<&BasicInfoUICtrl::RefreshAll>(this));
    LevelDispatcher::Instance().AddListener(LevelKey, LevelListener::Bind<&BasicInfoUICtrl::RefreshLevel>(this));
    LevelDispatcher::Instance().AddListener(LevelProgressKey, LevelListener::Bind<&BasicInfoUICtrl::RefreshLevel>(this));
    dataChangeDispatcher->AddListener(CoinKey, DataListener::Bind<&BasicInfoUICtrl::RefreshCoins>(this));
    modelDispatcher->AddListener(ModelMsg::CreditChanged, ModelListener::Bind<&BasicInfoUICtrl::RefreshDiamonds>(this));
    modelDispatcher->AddListener(ModelMsg::UsdChanged, ModelListener::Bind<&BasicInfoUICtrl::RefreshCash>(this));
    modelDispatcher->AddListener(ModelMsg::GPCardChanged, ModelListener::Bind<&BasicInfoUICtrl::RefreshGPCard>(this));
}

void BasicInfoUICtrl::RemoveListener() {
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::OpenBasicInfoUI, UIListener::Bind<&BasicInfoUICtrl::OpenUI>(this));
    uiCtrlDispatcher->RemoveListener(UICtrlMsg::CloseBasicInfoUI, UIListener::Bind<&BasicInfoUICtrl::CloseUI>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::MainSceneShownEarly, CtrlListener::Bind<&BasicInfoUICtrl::OpenUI>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::RefreshBasicInfo, CtrlListener::Bind<&BasicInfoUICtrl::RefreshAll>(this));
    ctrlDispatcher->RemoveListener(CtrlMsg::InfoUpdated, CtrlListener::Bind<&BasicInfoUICtrl::RefreshAll>(this));
    LevelDispatcher::Instance().RemoveListener(LevelKey, LevelListener::Bind<&BasicInfoUICtrl::RefreshLevel>(this));
    LevelDispatcher::Instance().RemoveListener(LevelProgressKey,
                                               LevelListener::Bind<&BasicInfoUICtrl::RefreshLevel>(this));
    dataChangeDispatcher->RemoveListener(CoinKey, DataListener::Bind<&BasicInfoUICtrl::RefreshCoins>(this));
    modelDispatcher->RemoveListener(ModelMsg::CreditChanged,
                                    ModelListener::Bind<&BasicInfoUICtrl::RefreshDiamonds>(this));
    modelDispatcher->RemoveListener(ModelMsg::UsdChanged, ModelListener::Bind<&BasicInfoUICtrl::RefreshCash>(this));
    modelDispatcher->RemoveListener(ModelMsg::GPCardChanged,
                                    ModelListener::Bind<&BasicInfoUICtrl::RefreshGPCard>(this));
}

}  // namespace tovrane
