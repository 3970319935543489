/*
 * Supplies the typed parts for both steps of the phone check and for choosing a country.
 * com_get_verify_code takes the phone number, com_verify_code_2 takes the code, and
 * com_list_dialog holds the list of countries, with com_country_item as the class for a country's
 * entry. The classes do not point to one another's windows, so moving from step to step is left to
 * the code that uses them.
 */
#pragma once
// Bindings of the package "CS612_amazon_sns": the enter-code window of the phone check and its
// terms and privacy buttons; the phone-number window and its country list.
#include "platform/ui/GGraph.h"
#include "platform/ui/GList.h"
#include "platform/ui/GLoader.h"
#include "services/ui/binder/Binding.h"

namespace tovrane::CS612_amazon_sns {

class btn_terms : public binder::Binding<btn_terms, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "jg477", btn_terms)
};

class btn_privacy : public binder::Binding<btn_privacy, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "jg478", btn_privacy)
};

class com_verify_code_2 : public binder::Binding<com_verify_code_2> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "n8y86", com_verify_code_2)
    std::shared_ptr<ui::GRichTextField> txt_prompt;
    std::shared_ptr<ui::GTextInput> input_code;
    std::shared_ptr<ui::GButton> btn_submit;
    // Held as plain ui::GButton, whereas com_get_verify_code holds its children of the same names
    // as btn_terms and btn_privacy. A member added to those two classes is thus reachable there
    // without a cast, but not from this window.
    std::shared_ptr<ui::GButton> btn_terms_;
    std::shared_ptr<ui::GButton> btn_privacy_;
    void ConstructFromResource() override {
        // The prompt is a GRichTextField, unlike the plain GTextField used for other texts here,
        // so the type has to be kept in step with the component.
        txt_prompt = Child<ui::GRichTextField>(1, "txt_prompt");
        input_code = Child<ui::GTextInput>(3, "input_code");
        btn_submit = Child<ui::GButton>(4, "btn_submit");
        btn_terms_ = Child<ui::GButton>(6, "btn_terms");
        btn_privacy_ = Child<ui::GButton>(8, "btn_privacy");
    }
};

class btn_send_sms : public binder::Binding<btn_send_sms, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "gvc02", btn_send_sms)
    std::shared_ptr<ui::GGraph> bg;
    // The background is bound so that code can redraw it; as a GGraph it is a drawn shape, not an
    // image.
    void ConstructFromResource() override { bg = Child<ui::GGraph>(0, "bg"); }
};

class com_get_verify_code : public binder::Binding<com_get_verify_code> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "gvc01", com_get_verify_code)
    std::shared_ptr<ui::GLoader> ldr_flag;
    std::shared_ptr<ui::GTextInput> input_phone;
    std::shared_ptr<btn_send_sms> btn_send_sms_;
    // These fields need the underscore because btn_terms and btn_privacy are also classes in this
    // namespace.
    std::shared_ptr<btn_terms> btn_terms_;
    std::shared_ptr<btn_privacy> btn_privacy_;
    void ConstructFromResource() override {
        ldr_flag = Child<ui::GLoader>(2, "ldr_flag");
        input_phone = Child<ui::GTextInput>(4, "input_phone");
        btn_send_sms_ = Child<btn_send_sms>(6, "btn_send_sms");
        // The bound children are the even indices 2 to 10; the odd ones between them are not
        // bound.
        btn_terms_ = Child<btn_terms>(8, "btn_terms");
        btn_privacy_ = Child<btn_privacy>(10, "btn_privacy");
    }
};

class com_country_item : public binder::Binding<com_country_item> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "gvc04", com_country_item)
    std::shared_ptr<ui::GLoader> ldr_flag;
    std::shared_ptr<ui::GTextField> txt_name;
    void ConstructFromResource() override {
        // The same name as in com_get_verify_code but another component: the flag is child 0 of an
        // entry and child 2 of the phone-number window.
        ldr_flag = Child<ui::GLoader>(0, "ldr_flag");
        txt_name = Child<ui::GTextField>(1, "txt_name");
    }
};

class com_list_dialog : public binder::Binding<com_list_dialog> {
public:
    TOVRANE_BINDING_ITEM("CS612_amazon_sns", "0tsnwf7q", "gvc03", com_list_dialog)
    std::shared_ptr<ui::GList> list_country;
    // Only the list itself is bound. Its entries come and go with the data, so their parts are
    // reached through each com_country_item and not through fields here.
    void ConstructFromResource() override { list_country = Child<ui::GList>(1, "list_country"); }
};

}  // namespace tovrane::CS612_amazon_sns

namespace tovrane {

struct CS612_amazon_snsBinder {
    static void BindAll();
};

}  // namespace tovrane
