#pragma once
// Bindings of the package "NM_makeupProcedure": the account-entry step of a cash-out (the common
// window and the one for Indonesia) and the success window.
#include "platform/ui/GLoader.h"
#include "services/ui/binder/Binding.h"

namespace tovrane::NM_makeupProcedure {

TOVRANE_PLAIN_BINDING("NM_makeupProcedure", "nmmp5c1e", "ep0b1", btn_close, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_makeupProcedure", "nmmp5c1e", "ep0b2", btn_confirm, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_makeupProcedure", "nmmp5c1e", "ep0b3", btn_agreement, ui::GButton)

class com_rewardEmail : public binder::Binding<com_rewardEmail> {
public:
    TOVRANE_BINDING_ITEM("NM_makeupProcedure", "nmmp5c1e", "ep0e1", com_rewardEmail)
    std::shared_ptr<ui::GButton> btn_close_;
    std::shared_ptr<ui::GTextField> txt_hint;
    std::shared_ptr<ui::GTextInput> input_first;
    std::shared_ptr<ui::GTextInput> input_second;
    std::shared_ptr<ui::GButton> btn_confirm_;
    std::shared_ptr<ui::GButton> btn_agreement_;
    std::shared_ptr<ui::GLoader> ldr_icon;
    std::shared_ptr<ui::GTextField> txt_value;
    std::shared_ptr<ui::GLoader> ldr_name;
    void ConstructFromResource() override {
        btn_close_ = Child<ui::GButton>(7, "btn_close");
        txt_hint = Child<ui::GTextField>(8, "txt_hint");
        input_first = Child<ui::GTextInput>(9, "input_first");
        input_second = Child<ui::GTextInput>(10, "input_second");
        btn_confirm_ = Child<ui::GButton>(11, "btn_confirm");
        btn_agreement_ = Child<ui::GButton>(13, "btn_agreement");
        ldr_icon = Child<ui::GLoader>(17, "ldr_icon");
        txt_value = Child<ui::GTextField>(19, "txt_value");
        ldr_name = Child<ui::GLoader>(20, "ldr_name");
    }
};

class com_rewardEmail_indonesia : public binder::Binding<com_rewardEmail_indonesia> {
public:
    TOVRANE_BINDING_ITEM("NM_makeupProcedure", "nmmp5c1e", "ep0e2", com_rewardEmail_indonesia)
    std::shared_ptr<ui::GButton> btn_close_;
    std::shared_ptr<ui::GTextField> txt_hint;
    std::shared_ptr<ui::GTextInput> input_first;
    std::shared_ptr<ui::GTextInput> input_second;
    std::shared_ptr<ui::GButton> btn_confirm_;
    std::shared_ptr<ui::GLoader> ldr_icon;
    std::shared_ptr<ui::GTextField> txt_value;
    std::shared_ptr<ui::GLoader> ldr_name;
    void ConstructFromResource() override {
        btn_close_ = Child<ui::GButton>(7, "btn_close");
        txt_hint = Child<ui::GTextField>(8, "txt_hint");
        input_first = Child<ui::GTextInput>(9, "input_first");
        input_second = Child<ui::GTextInput>(10, "input_second");
        btn_confirm_ = Child<ui::GButton>(11, "btn_confirm");
        ldr_icon = Child<ui::GLoader>(14, "ldr_icon");
        txt_value = Child<ui::GTextField>(16, "txt_value");
        ldr_name = Child<ui::GLoader>(17, "ldr_name");
    }
};

class com_rewardsSucc : public binder::Binding<com_rewardsSucc> {
public:
    TOVRANE_BINDING_ITEM("NM_makeupProcedure", "nmmp5c1e", "ep0s1", com_rewardsSucc)
    std::shared_ptr<ui::GButton> btn_close_;
    std::shared_ptr<ui::GLoader> ldr_icon;
    std::shared_ptr<ui::GTextField> txt_value;
    std::shared_ptr<ui::GLoader> ldr_name;
    void ConstructFromResource() override {
        btn_close_ = Child<ui::GButton>(4, "btn_close");
        ldr_icon = Child<ui::GLoader>(8, "ldr_icon");
        txt_value = Child<ui::GTextField>(10, "txt_value");
        ldr_name = Child<ui::GLoader>(11, "ldr_name");
    }
};

}  // namespace tovrane::NM_makeupProcedure

namespace tovrane {

struct NM_makeupProcedureBinder {
    static void BindAll();
};

}  // namespace tovrane
