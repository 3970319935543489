/*
 * Registers the invite area: first its config tables, then models, controllers and one UI type
 * with the module factory.
 */
#include "features/invite/InviteModules.h"

#include "features/invite/InviteTables.h"
#include "features/invite/InviteUICtrl.h"
#include "features/invite/NewMakeup_InviteModel.h"
#include "features/invite/NewMakeup_InviteUICtrl.h"
#include "features/invite/PayPalTrialFriendsUICtrl.h"
#include "features/invite/PayPalTrialModel.h"
#include "features/invite/ReferralCodeUICtrl.h"
#include "services/module/ModuleFactory.h"

namespace tovrane {

void InviteModules::Register() {
    InviteTables::Supply();
    // The string is the lookup key: NewMakeup_InviteUICtrl::OnInit asks for this model by kName,
    // which holds the same text, so a rename has to change both.
    ModuleFactory::RegisterModel<NewMakeup_InviteModel>("NewMakeup_InviteModel");
    ModuleFactory::RegisterModel<PayPalTrialModel>("PayPalTrialModel");
    ModuleFactory::RegisterUICtrl<NewMakeup_InviteUICtrl>("NewMakeup_InviteUICtrl");
    ModuleFactory::RegisterUICtrl<InviteUICtrl>("InviteUICtrl");
    ModuleFactory::RegisterUICtrl<ReferralCodeUICtrl>("ReferralCodeUICtrl");
    ModuleFactory::RegisterUICtrl<PayPalTrialFriendsUICtrl>("PayPalTrialFriendsUICtrl");
    ModuleFactory::RegisterUIType<ReferralCodeUI>();
}

}  // namespace tovrane
