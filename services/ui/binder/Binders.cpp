// Each package binder registers its URLs in a fixed order; the factory keeps the last class per URL.
#include "services/ui/binder/A000_common.h"
#include "services/ui/binder/A001_common_newMakeup.h"
#include "services/ui/binder/C501_invite.h"
#include "services/ui/binder/C505_tips.h"
#include "services/ui/binder/CS602_rateUs.h"
#include "services/ui/binder/CS603_gameWindows.h"
#include "services/ui/binder/CS608_loading.h"
#include "services/ui/binder/CS609_basicInfo.h"
#include "services/ui/binder/CS612_amazon_sns.h"
#include "services/ui/binder/DiamondExchange.h"
#include "services/ui/binder/G004_setting.h"
#include "services/ui/binder/NM_makeupProcedure.h"
#include "services/ui/binder/PlainBindings.h"

namespace tovrane {

namespace {
// The fold over the comma operator calls Register on the classes from left to right. Each type
// must offer a static Register, which binder::Binding supplies using the URL of the derived class.
template <class... Bindings>
void RegisterAll() {
    (Bindings::Register(), ...);
}
}  // namespace

// The classes are written with their namespace, so no using directive is needed for such a short
// list.
void TipsBinder::BindAll() { RegisterAll<C505_tips::TipsUIBinding, C505_tips::TipContentBinding>(); }

void CS608_loadingBinder::BindAll() { RegisterAll<CS608_loading::com_loading>(); }

// The using directive stays inside the function on purpose to the names: packages repeat them,
// btn_close for one, and opening several namespaces at file level would make such a name
// ambiguous.
void CS603_gameWindowsBinder::BindAll() {
    using namespace CS603_gameWindows;
    RegisterAll<com_waterMask, com_gameLoading, com_retry, com_btnStatus, com_gameUpdate, btn_update, btn_later,
                com_buttomStatus, com_networkError, btn_gou>();
}

// The list has to be kept in step with the header. A class left out still compiles, but its item
// is not made as that class and CreateInstance answers null.
void A000_commonBinder::BindAll() {
    using namespace A000_common;
    RegisterAll<btn_diamonds, com_hand, com_light, com_cashCard_language, btn_redeem, pb_paypal>();
}

// Covers all 13 classes of the header, including those without fields.
void A001_common_newMakeupBinder::BindAll() {
    using namespace A001_common_newMakeup;
    RegisterAll<com_lightPop, btn_free, com_freeAnimation, com_status, com_star1, com_star2, com_star3, btn_claim,
                com_cardsbig, com_adSpeed, btn_adSpeed, com_countdown, com_freeAnimation1>();
}

// Shares four class names with the next binder, yet they are different types in another namespace.
// Here com_exchangedim comes on top.
void NewMakeup_DiamondExchangeBinder::BindAll() {
    using namespace NewMakeup_DiamondExchange;
    RegisterAll<btn_close, com_gift, com_diamonds, com_exchange, com_exchangedim>();
}

void NM_DiamondExchangeBinder::BindAll() {
    using namespace NM_DiamondExchange;
    RegisterAll<btn_close, com_gift, com_diamonds, com_exchange>();
}

void G004_settingBinder::BindAll() {
    using namespace G004_setting;
    RegisterAll<com_setting, btn_setting, btn_tos, btn_privacyPolicy>();
}

void G015_privacyNoticeBinder::BindAll() { RegisterAll<G015_privacyNotice::com_privacyNotice>(); }

void CS602_rateUsBinder::BindAll() {
    using namespace CS602_rateUs;
    RegisterAll<btn_star, btn_feedback, com_rateUs, com_fullRate, com_feedBack>();
}

void CS609_basicInfoBinder::BindAll() {
    using namespace CS609_basicInfo;
    RegisterAll<btn_lv, com_propertyInfo, com_basicInfo>();
}

// Registration affects objects made afterwards; one that already exists keeps the class it was
// made with.
void CS612_amazon_snsBinder::BindAll() {
    using namespace CS612_amazon_sns;
    RegisterAll<btn_terms, btn_privacy, com_verify_code_2, btn_send_sms, com_get_verify_code, com_country_item,
                com_list_dialog>();
}

void CS605_congratulationBinder::BindAll() {
    using namespace CS605_congratulation;
    RegisterAll<com_congratulation>();
}

void CS607_broadcastBinder::BindAll() {
    using namespace CS607_broadcast;
    RegisterAll<com_broadcast, com_broad>();
}

void CS613_pp_redeemBinder::BindAll() {
    using namespace CS613_pp_redeem;
    RegisterAll<com_player, btn_invite, com_giftWallet, com_pp_redeem, com_pp_login, com_giftRedeem,
                com_cashRedeem, btn_faceBook>();
}

void CS610_paypalTrialBinder::BindAll() {
    using namespace CS610_paypalTrial;
    RegisterAll<com_paypalTrial, btn_cutTime, com_paypalTrialFriends, com_friendItem>();
}

// Order within the list matters only if two classes carry the same URL, where the later one wins.
void C501_inviteBinder::BindAll() {
    using namespace C501_invite;
    RegisterAll<com_inviteCode, com_inviteLink, com_invite, com_invitedStatus, com_referralCodePop>();
}

void C506_rewardAniBinder::BindAll() {
    using namespace C506_rewardAni;
    RegisterAll<com_rewardAni>();
}

void G005_gameOverBinder::BindAll() {
    using namespace G005_gameOver;
    RegisterAll<com_gameOver>();
}

void G008_com_orderRecordBinder::BindAll() {
    using namespace G008_com_orderRecord;
    RegisterAll<com_orderRecord, com_cardStatus>();
}

// btn_close, com_rewardEmail and com_rewardsSucc also exist in NM_makeupProcedure. The directive
// above the list decides which set is registered, so copying a list between binders without
// changing it would bind the wrong package.
void NewMakeup_makeupProcedureBinder::BindAll() {
    using namespace NewMakeup_makeupProcedure;
    RegisterAll<com_tipOk, com_tips, com_t, com_paypalConfirm, com_ad, com_bindSucc, com_moreCash, com_money,
                com_paypalAccount, btn_close, com_cardsbig, com_rewardEmail, com_rewardsSucc>();
}

void NM_paypalBinder::BindAll() {
    using namespace NM_paypal;
    RegisterAll<com_congratulations, btn_avatar, com_image, com_text, com_scrollClick, com_bigImage, com_big,
                com_success, com_exchangeRule, btn_ruleClose, com_paypal, com_myCash, com_scroll>();
}

void NM_makeupProcedureBinder::BindAll() {
    using namespace NM_makeupProcedure;
    RegisterAll<btn_close, btn_confirm, btn_agreement, com_rewardEmail, com_rewardEmail_indonesia, com_rewardsSucc>();
}

// Running a binder again sets the same class for each URL, so a repeated call leaves the mapping
// as it was.
void NM_vipBinder::BindAll() {
    using namespace NM_vip;
    RegisterAll<com_subscription, btn_paypalCar, btn_vip>();
}

}  // namespace tovrane
