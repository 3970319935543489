#include "economy/procedure/ProcedureModules.h"

#include "economy/procedure/ExchangeEmail_CommonUICtrl.h"
#include "economy/procedure/ExchangeSuccess_CommonUI.h"
#include "framework/log/LogUtil.h"
#include "framework/message/Subscriptions.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void CommonCongratulationUICtrl::Init() {
    if (!SwitchConfig::EnableCongratulation) return;
    started_ = true;
    BaseUICtrl::Init();
}

void CommonCongratulationUICtrl::Dispose() {
    if (!started_) return;
    started_ = false;
    BaseUICtrl::Dispose();
}

void CommonCongratulationUICtrl::OpenUI(const std::any& /*data*/) {
    LogUtil::LogError("[CommonCongratulationUICtrl]the congratulation window is not part of this build; not opened");
}

void CommonCongratulationUICtrl::CloseUI(const std::any& /*data*/) {}

void CommonCongratulationUICtrl::Listen(Subscriptions& on) {
    on.To<&CommonCongratulationUICtrl::OpenUI>(*uiCtrlDispatcher, UICtrlMsg::OpenCommonCongratulationUI, this);
    on.To<&CommonCongratulationUICtrl::CloseUI>(*uiCtrlDispatcher, UICtrlMsg::CloseCommonCongratulationUI, this);
}

void ProcedureModules::Register() {
    ModuleFactory::RegisterModel<ExchangeEmail_CommonModel>("ExchangeEmail_CommonModel");
    ModuleFactory::RegisterModel<ExchangeRule_CommonModel>("ExchangeRule_CommonModel");
    ModuleFactory::RegisterModel<ExchangeSuccess_CommonModel>("ExchangeSuccess_CommonModel");
    ModuleFactory::RegisterCtrl<ExchangeEmail_CommonCtrl>("ExchangeEmail_CommonCtrl");
    ModuleFactory::RegisterCtrl<ExchangeRule_CommonCtrl>("ExchangeRule_CommonCtrl");
    ModuleFactory::RegisterCtrl<ExchangeSuccess_CommonCtrl>("ExchangeSuccess_CommonCtrl");
    ModuleFactory::RegisterUIType<ExchangeEmail_CommonUI>();
    // The Indonesia window carries the common window's name; it is registered under its own.
    ModuleFactory::RegisterUIType<ExchangeEmail_IndonesiaUI>("ExchangeEmail_IndonesiaUI");
    ModuleFactory::RegisterUIType<ExchangeSuccess_CommonUI>();
    ModuleFactory::RegisterUIType<ExchangeRule_CommonUI>();
    ModuleFactory::RegisterUICtrl<ExchangeEmail_CommonUICtrl>("ExchangeEmail_CommonUICtrl");
    ModuleFactory::RegisterUICtrl<ExchangeSuccess_CommonUICtrl>("ExchangeSuccess_CommonUICtrl");
    ModuleFactory::RegisterUICtrl<ExchangeRule_CommonUICtrl>("ExchangeRule_CommonUICtrl");
    ModuleFactory::RegisterUICtrl<CommonCongratulationUICtrl>("CommonCongratulationUICtrl");
}

}  // namespace tovrane
