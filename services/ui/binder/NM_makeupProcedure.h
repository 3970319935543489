/*
 * Binds the windows for entering an account and for a finished cash-out. The two entry components
 * share a template that looks up the common fields, taking the three indices that differ as
 * template arguments. The derived classes add the component's identity, and com_rewardEmail adds
 * one more button. The success window is bound on its own, because its children are at other
 * places.
 */
#pragma once
// Bindings of the package "NM_makeupProcedure": the account-entry step of a cash-out (the common
// window and the one for Indonesia) and the success window.
#include "platform/ui/GLoader.h"
#include "services/ui/binder/Binding.h"

namespace tovrane::NM_makeupProcedure {

// These names are types in this namespace, which is why the button fields below end in an
// underscore.
TOVRANE_PLAIN_BINDING("NM_makeupProcedure", "nmmp5c1e", "ep0b1", btn_close, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_makeupProcedure", "nmmp5c1e", "ep0b2", btn_confirm, ui::GButton)
TOVRANE_PLAIN_BINDING("NM_makeupProcedure", "nmmp5c1e", "ep0b3", btn_agreement, ui::GButton)

// What both entry components bind; the card's loaders and value sit at each one's own indices.
template <class Self, int IconIndex, int ValueIndex, int NameIndex>
class EmailEntryBinding : public binder::Binding<Self> {
public:
    // Both entry windows inherit these fields, so code written against them can serve either one
    // as a template over the window type.
    std::shared_ptr<ui::GButton> btn_close_;
    std::shared_ptr<ui::GTextField> txt_hint;
    std::shared_ptr<ui::GTextInput> input_first;
    std::shared_ptr<ui::GTextInput> input_second;
    std::shared_ptr<ui::GButton> btn_confirm_;
    std::shared_ptr<ui::GLoader> ldr_icon;
    std::shared_ptr<ui::GTextField> txt_value;
    std::shared_ptr<ui::GLoader> ldr_name;
    void ConstructFromResource() override {
        // The base class depends on Self, so this-> is needed for Child to be found at all, and
        // the word template is needed for the angle bracket after it to open an argument list.
        btn_close_ = this->template Child<ui::GButton>(7, "btn_close");
        txt_hint = this->template Child<ui::GTextField>(8, "txt_hint");
        input_first = this->template Child<ui::GTextInput>(9, "input_first");
        input_second = this->template Child<ui::GTextInput>(10, "input_second");
        btn_confirm_ = this->template Child<ui::GButton>(11, "btn_confirm");
        // For com_rewardEmail the indices are 17, 19 and 20; for com_rewardEmail_indonesia they
        // are 14, 16 and 17, three lower in each case.
        ldr_icon = this->template Child<ui::GLoader>(IconIndex, "ldr_icon");
        txt_value = this->template Child<ui::GTextField>(ValueIndex, "txt_value");
        ldr_name = this->template Child<ui::GLoader>(NameIndex, "ldr_name");
    }
};

class com_rewardEmail : public EmailEntryBinding<com_rewardEmail, 17, 19, 20> {
public:
    TOVRANE_BINDING_ITEM("NM_makeupProcedure", "nmmp5c1e", "ep0e1", com_rewardEmail)
    std::shared_ptr<ui::GButton> btn_agreement_;
    void ConstructFromResource() override {
        // This override replaces the template's, so the shared lookups run only through this
        // explicit call; without it every inherited field would stay null.
        EmailEntryBinding::ConstructFromResource();
        btn_agreement_ = Child<ui::GButton>(13, "btn_agreement");
    }
};

class com_rewardEmail_indonesia : public EmailEntryBinding<com_rewardEmail_indonesia, 14, 16, 17> {
public:
    // Adds no override, so the template's ConstructFromResource runs as it is. There is no
    // btn_agreement_ here, and shared code must not count on one.
    TOVRANE_BINDING_ITEM("NM_makeupProcedure", "nmmp5c1e", "ep0e2", com_rewardEmail_indonesia)
};

class com_rewardsSucc : public binder::Binding<com_rewardsSucc> {
public:
    TOVRANE_BINDING_ITEM("NM_makeupProcedure", "nmmp5c1e", "ep0s1", com_rewardsSucc)
    std::shared_ptr<ui::GButton> btn_close_;
    std::shared_ptr<ui::GLoader> ldr_icon;
    std::shared_ptr<ui::GTextField> txt_value;
    std::shared_ptr<ui::GLoader> ldr_name;
    void ConstructFromResource() override {
        // Child 4 here, whereas the entry windows have their close button at 7.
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
