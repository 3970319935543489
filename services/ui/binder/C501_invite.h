/*
 * Gives code a typed handle on each part of the referral-code pop-up that it needs. The fields
 * start out null, and ConstructFromResource fills them all in one pass, looking each part up by
 * its index together with its name. Code must therefore leave the fields alone until that call has
 * run.
 */
#pragma once
// Bindings of the package "C501_invite" that take children: the referral-code pop-up.
#include "platform/ui/GGraph.h"
#include "services/ui/binder/Binding.h"

namespace tovrane::C501_invite {

class com_referralCodePop : public binder::Binding<com_referralCodePop> {
public:
    TOVRANE_BINDING_ITEM("C501_invite", "bkhvv87f", "rog61v", com_referralCodePop)
    // Page 1: the code was empty or refused.
    std::shared_ptr<ui::Controller> c1;
    std::shared_ptr<ui::GTextField> txt_tip;
    std::shared_ptr<ui::GTextInput> input_code;
    std::shared_ptr<ui::GButton> btn_confirm;
    std::shared_ptr<ui::GTextField> txt_reward;
    std::shared_ptr<ui::GGraph> icon;
    std::shared_ptr<ui::GButton> btn_close;
    void ConstructFromResource() override {
        // Controllers have a numbering of their own: 0 here is the first controller and says
        // nothing about child 0, which is not bound.
        c1 = ControllerAt(0, "c1");
        txt_tip = Child<ui::GTextField>(7, "txt_tip");
        input_code = Child<ui::GTextInput>(8, "input_code");
        btn_confirm = Child<ui::GButton>(9, "btn_confirm");
        txt_reward = Child<ui::GTextField>(11, "txt_reward");
        icon = Child<ui::GGraph>(12, "icon");
        btn_close = Child<ui::GButton>(13, "btn_close");
    }
};

}  // namespace tovrane::C501_invite
