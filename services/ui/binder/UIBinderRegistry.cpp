/*
 * Keeps one fixed table pairing UI package names with bind functions, and walks it from first to
 * last in BindAllPackages. A package without bindings points at a shared empty function, so the
 * walk can call each entry without a null test. RegisterCommonPackageNames doesn't use the table:
 * it copies the short list of common names from the header and hands it to the window manager, if
 * there is one.
 */
#include "services/ui/binder/UIBinderRegistry.h"

#include <string>
#include <vector>

#include "services/ui/UIMgr.h"
#include "services/ui/binder/A000_common.h"
#include "services/ui/binder/A001_common_newMakeup.h"
#include "services/ui/binder/C505_tips.h"
#include "services/ui/binder/CS603_gameWindows.h"
#include "services/ui/binder/CS608_loading.h"
#include "services/ui/binder/CS609_basicInfo.h"
#include "services/ui/binder/CS602_rateUs.h"
#include "services/ui/binder/CS612_amazon_sns.h"
#include "services/ui/binder/DiamondExchange.h"
#include "services/ui/binder/G004_setting.h"
#include "services/ui/binder/NM_makeupProcedure.h"
#include "services/ui/binder/PlainBindings.h"

namespace tovrane {

namespace {
// Stands in the table where a package has no binder, so that bindAll is still a callable pointer
// there.
void BindsNothingYet() {}
}  // namespace

// The size 43 is written in the header as well as here, and has to change together with the rows.
// A row too many fails to compile, but a row too few does compile: the last element is then
// value-initialised, with an empty name and a null bindAll that BindAllPackages would call.
const std::array<UIBinderRegistry::PackageBinder, 43>& UIBinderRegistry::Binders() {
    // Built on the first call and shared by later ones. The names are views of string literals, so
    // they stay valid for the whole run.
    static const std::array<PackageBinder, 43> binders{{
        {"C501_invite", &C501_inviteBinder::BindAll},
        {"C503_redeem", &BindsNothingYet},
        {"CS608_loading", &CS608_loadingBinder::BindAll},
        {"CS609_basicInfo", &CS609_basicInfoBinder::BindAll},
        {"CS610_paypalTrial", &CS610_paypalTrialBinder::BindAll},
        {"CS613_pp_redeem", &CS613_pp_redeemBinder::BindAll},
        {"A000_common", &A000_commonBinder::BindAll},
        {"A001_common_newMakeup", &A001_common_newMakeupBinder::BindAll},
        {"C502_wakeUp", &BindsNothingYet},
        {"C504_raffle", &BindsNothingYet},
        {"C505_tips", &TipsBinder::BindAll},
        {"C506_rewardAni", &C506_rewardAniBinder::BindAll},
        {"CS601_taskAchievements", &BindsNothingYet},
        {"CS602_rateUs", &CS602_rateUsBinder::BindAll},
        {"CS603_gameWindows", &CS603_gameWindowsBinder::BindAll},
        {"CS604_checkIn", &BindsNothingYet},
        {"CS605_congratulation", &CS605_congratulationBinder::BindAll},
        {"CS606_sprintActivity", &BindsNothingYet},
        {"CS607_broadcast", &CS607_broadcastBinder::BindAll},
        {"CS611_googleplayCard", &BindsNothingYet},
        {"CS612_amazon_sns", &CS612_amazon_snsBinder::BindAll},
        {"G001_main", &BindsNothingYet},
        {"G002_pause", &BindsNothingYet},
        {"G003_top", &BindsNothingYet},
        {"G004_setting", &G004_settingBinder::BindAll},
        {"G005_gameOver", &G005_gameOverBinder::BindAll},
        {"G006_chooseItem", &BindsNothingYet},
        {"G007_congratulations", &BindsNothingYet},
        {"G008_com_orderRecord", &G008_com_orderRecordBinder::BindAll},
        {"G008_rewards", &BindsNothingYet},
        {"G015_privacyNotice", &G015_privacyNoticeBinder::BindAll},
        {"NewMakeup_DiamondExchange", &NewMakeup_DiamondExchangeBinder::BindAll},
        {"NewMakeup_invite", &BindsNothingYet},
        {"NewMakeup_makeup", &BindsNothingYet},
        {"NewMakeup_makeupProcedure", &NewMakeup_makeupProcedureBinder::BindAll},
        {"NM_beginnersGuide", &BindsNothingYet},
        {"NM_DiamondExchange", &NM_DiamondExchangeBinder::BindAll},
        {"NM_invite", &BindsNothingYet},
        {"NM_makeupProcedure", &NM_makeupProcedureBinder::BindAll},
        {"NM_orderRecord", &BindsNothingYet},
        {"NM_paypal", &NM_paypalBinder::BindAll},
        {"NM_popUps", &BindsNothingYet},
        {"NM_vip", &NM_vipBinder::BindAll},
    }};
    return binders;
}

// Calls through bindAll unchecked, which relies on the table having no null entry.
void UIBinderRegistry::BindAllPackages() {
    for (const PackageBinder& binder : Binders()) binder.bindAll();
}

void UIBinderRegistry::RegisterCommonPackageNames() {
    // The constants are string views, so owning strings are built for the manager's list.
    std::vector<std::string> names(CommonPackageNames.begin(), CommonPackageNames.end());
    // With no manager instance the names are dropped and nothing here tries again, so the manager
    // has to exist before this call.
    if (UIMgr* mgr = UIMgr::Instance()) mgr->RegisterCommonPackages(names);
}

}  // namespace tovrane
