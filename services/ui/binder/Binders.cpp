// Each package binder registers its URLs in a fixed order; the factory keeps the last class per URL.
#include "services/ui/binder/A000_common.h"
#include "services/ui/binder/A001_common_newMakeup.h"
#include "services/ui/binder/C505_tips.h"
#include "services/ui/binder/CS603_gameWindows.h"
#include "services/ui/binder/CS608_loading.h"
#include "services/ui/binder/DiamondExchange.h"

namespace tovrane {

namespace {
template <class... Bindings>
void RegisterAll() {
    (Bindings::Register(), ...);
}
}  // namespace

void TipsBinder::BindAll() { RegisterAll<C505_tips::TipsUIBinding, C505_tips::TipContentBinding>(); }

void CS608_loadingBinder::BindAll() { RegisterAll<CS608_loading::com_loading>(); }

void CS603_gameWindowsBinder::BindAll() {
    using namespace CS603_gameWindows;
    RegisterAll<com_waterMask, com_gameLoading, com_retry, com_btnStatus, com_gameUpdate, btn_update, btn_later,
                com_buttomStatus, com_networkError, btn_gou>();
}

void A000_commonBinder::BindAll() {
    using namespace A000_common;
    RegisterAll<btn_diamonds, com_hand, com_light, com_cashCard_language, btn_redeem, pb_paypal>();
}

void A001_common_newMakeupBinder::BindAll() {
    using namespace A001_common_newMakeup;
    RegisterAll<com_lightPop, btn_free, com_freeAnimation, com_status, com_star1, com_star2, com_star3, btn_claim,
                com_cardsbig, com_adSpeed, btn_adSpeed, com_countdown, com_freeAnimation1>();
}

void NewMakeup_DiamondExchangeBinder::BindAll() {
    using namespace NewMakeup_DiamondExchange;
    RegisterAll<btn_close, com_gift, com_diamonds, com_exchange, com_exchangedim>();
}

void NM_DiamondExchangeBinder::BindAll() {
    using namespace NM_DiamondExchange;
    RegisterAll<btn_close, com_gift, com_diamonds, com_exchange>();
}

}  // namespace tovrane
