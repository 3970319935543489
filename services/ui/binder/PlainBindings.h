/*
 * Declares binding classes in bulk, one macro line for each component, grouped in one namespace
 * per package. Each line gives the package name, the package id, the component's item id and the
 * class name, with a toolkit base class where the component is a button. A class of this kind has
 * no fields for its children; com_exchangeRule is written out because it binds one. The structs at
 * the end are the entry points for binding, one per package.
 */
#pragma once
// Bindings of the packages whose windows are not built yet: one class per component URL the
// binder registry names, so the toolkit makes them from the first; their children are bound
// with their windows.
#include "services/ui/binder/Binding.h"

namespace tovrane::CS605_congratulation {
// With no fifth argument the class has no special base named, as with a window written
// Binding<com_retry>. The two ids together identify the component, so a copied line needs a new
// item id as well as a new class name.
TOVRANE_PLAIN_BINDING("CS605_congratulation", "q1733h3i", "z1r23", com_congratulation)
}  // namespace tovrane::CS605_congratulation

namespace tovrane::CS607_broadcast {
// The package id repeats on each line of a package, while the item id differs: jpkq4 for
// com_broadcast and jpkq5 for com_broad.
TOVRANE_PLAIN_BINDING("CS607_broadcast", "xvae776s", "jpkq4", com_broadcast)
TOVRANE_PLAIN_BINDING("CS607_broadcast", "xvae776s", "jpkq5", com_broad)
}  // namespace tovrane::CS607_broadcast

namespace tovrane::CS613_pp_redeem {
// The buttons btn_invite and btn_faceBook pass ui::GButton as a fifth argument, the same base that
// handwritten button bindings give to Binding. Dropping it would leave a class without the
// button's members.
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "m21q37", com_player)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "m21q38", btn_invite, ui::GButton)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "nsco1o", com_giftWallet)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "rog60", com_pp_redeem)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "rog61k", com_pp_login)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "unhv2b", com_giftRedeem)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "unhv2d", com_cashRedeem)
TOVRANE_PLAIN_BINDING("CS613_pp_redeem", "r9xxqyvy", "xphm1v", btn_faceBook, ui::GButton)
}  // namespace tovrane::CS613_pp_redeem

namespace tovrane::CS610_paypalTrial {
// A component inside a window gets its own line too: com_friendItem is bound separately from
// com_paypalTrialFriends, as each has its own item id.
TOVRANE_PLAIN_BINDING("CS610_paypalTrial", "nbv7hwyr", "gcgk0", com_paypalTrial)
TOVRANE_PLAIN_BINDING("CS610_paypalTrial", "nbv7hwyr", "gcgk8", btn_cutTime, ui::GButton)
TOVRANE_PLAIN_BINDING("CS610_paypalTrial", "nbv7hwyr", "gcgkb", com_paypalTrialFriends)
TOVRANE_PLAIN_BINDING("CS610_paypalTrial", "nbv7hwyr", "gcgkh", com_friendItem)
}  // namespace tovrane::CS610_paypalTrial

namespace tovrane::C501_invite {
// Reopens the namespace that also holds com_referralCodePop. That class must not be declared again
// here, since a source file including both headers would then define it twice.
TOVRANE_PLAIN_BINDING("C501_invite", "bkhvv87f", "mmo11e", com_inviteCode)
TOVRANE_PLAIN_BINDING("C501_invite", "bkhvv87f", "mmo11f", com_inviteLink)
TOVRANE_PLAIN_BINDING("C501_invite", "bkhvv87f", "mmo1m", com_invite)
TOVRANE_PLAIN_BINDING("C501_invite", "bkhvv87f", "ri1d1z", com_invitedStatus)
}  // namespace tovrane::C501_invite

namespace tovrane::C506_rewardAni {
// When a component gains bound children, its macro line has to give way to a written-out class;
// keeping both would define the same name twice.
TOVRANE_PLAIN_BINDING("C506_rewardAni", "msh2bq9p", "pwee0", com_rewardAni)
}  // namespace tovrane::C506_rewardAni

namespace tovrane::G005_gameOver {
TOVRANE_PLAIN_BINDING("G005_gameOver", "14cz2g03", "88gt0", com_gameOver)
}  // namespace tovrane::G005_gameOver

namespace tovrane::G008_com_orderRecord {
TOVRANE_PLAIN_BINDING("G008_com_orderRecord", "hbxbeq3x", "t1ax0", com_orderRecord)
TOVRANE_PLAIN_BINDING("G008_com_orderRecord", "hbxbeq3x", "t1ax3", com_cardStatus)
}  // namespace tovrane::G008_com_orderRecord

namespace tovrane::NewMakeup_makeupProcedure {
// Several names, such as btn_close, com_rewardEmail and com_rewardsSucc, also exist in
// NM_makeupProcedure. The package ids differ, djzx6jq0 here and nmmp5c1e there, so they are
// unrelated types. Code that uses both packages must qualify the names, and a using directive for
// both namespaces would make them ambiguous.
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7p12", com_tipOk)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7p16", com_tips)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7p17", com_t)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7p1a", com_paypalConfirm)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7pf", com_ad)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7ph", com_bindSucc)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7pn", com_moreCash)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7po", com_money)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "fk7pt", com_paypalAccount)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "jer04", btn_close, ui::GButton)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "jer06", com_cardsbig)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "jer0c", com_rewardEmail)
TOVRANE_PLAIN_BINDING("NewMakeup_makeupProcedure", "djzx6jq0", "jer0d", com_rewardsSucc)
}  // namespace tovrane::NewMakeup_makeupProcedure

namespace tovrane::NM_paypal {
// The item ids run in text order and not by number, so mjmg10 comes before mjmg9. They are keys to
// be copied exactly, not counters.
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg0", com_congratulations)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg10", btn_avatar, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg11", com_image)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg14", com_text)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg15", com_scrollClick)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg16", com_bigImage)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg17", com_big)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg19", com_success)
// The exchange rules: the text is the component's; only its close button is the code's.
class com_exchangeRule : public binder::Binding<com_exchangeRule> {
public:
    // Uses the item macro inside the class body, because a class with its own fields and override
    // cannot be made by the one-line form.
    TOVRANE_BINDING_ITEM("NM_paypal", "btfgq7zu", "mjmg9", com_exchangeRule)
    std::shared_ptr<ui::GButton> btn_close;
    // Looked up as ui::GButton, so this class does not depend on btn_ruleClose, which can
    // therefore be declared after it.
    void ConstructFromResource() override { btn_close = Child<ui::GButton>(4, "btn_close"); }
};
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmg1c", btn_ruleClose, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmgb", com_paypal)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmgv", com_myCash)
TOVRANE_PLAIN_BINDING("NM_paypal", "btfgq7zu", "mjmgz", com_scroll)
}  // namespace tovrane::NM_paypal

namespace tovrane::NM_vip {
// The two buttons are types of their own but not fields of com_subscription, so holding the window
// gives no typed path to them.
TOVRANE_PLAIN_BINDING("NM_vip", "srcw2q3n", "famh0", com_subscription)
TOVRANE_PLAIN_BINDING("NM_vip", "srcw2q3n", "famh8", btn_paypalCar, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_vip", "srcw2q3n", "famhh", btn_vip, ui::GButton)
}  // namespace tovrane::NM_vip

namespace tovrane {

// BindAll is static and the struct has no data, so it is called by name without an object:
// CS605_congratulationBinder::BindAll(). The structs below have the same form.
struct CS605_congratulationBinder {
    static void BindAll();
};
struct CS607_broadcastBinder {
    static void BindAll();
};
struct CS613_pp_redeemBinder {
    static void BindAll();
};
struct CS610_paypalTrialBinder {
    static void BindAll();
};
// The package has five binding classes, four above and com_referralCodePop in C501_invite.h, so
// code that names all five needs both headers.
struct C501_inviteBinder {
    static void BindAll();
};
struct C506_rewardAniBinder {
    static void BindAll();
};
struct G005_gameOverBinder {
    static void BindAll();
};
struct G008_com_orderRecordBinder {
    static void BindAll();
};
// Easily confused with NM_makeupProcedureBinder, which belongs to the other package; calling one
// does not stand in for the other.
struct NewMakeup_makeupProcedureBinder {
    static void BindAll();
};
struct NM_paypalBinder {
    static void BindAll();
};
struct NM_vipBinder {
    static void BindAll();
};

}  // namespace tovrane
