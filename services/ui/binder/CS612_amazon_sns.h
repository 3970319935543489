#pragma once
// Bindings of the package "CS612_amazon_sns": the enter-code window of the phone check and its
// terms and privacy buttons. The get-code window's classes come with the exchange windows.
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
    std::shared_ptr<ui::GButton> btn_terms_;
    std::shared_ptr<ui::GButton> btn_privacy_;
    void ConstructFromResource() override {
        txt_prompt = Child<ui::GRichTextField>(1, "txt_prompt");
        input_code = Child<ui::GTextInput>(3, "input_code");
        btn_submit = Child<ui::GButton>(4, "btn_submit");
        btn_terms_ = Child<ui::GButton>(6, "btn_terms");
        btn_privacy_ = Child<ui::GButton>(8, "btn_privacy");
    }
};

}  // namespace tovrane::CS612_amazon_sns

namespace tovrane {

struct CS612_amazon_snsBinder {
    static void BindAll();
};

}  // namespace tovrane
