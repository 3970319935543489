/*
 * Ties six items of one package to C++ classes, so that code reaches their controllers,
 * transitions and texts through typed fields. BindAll has to run before the items are created,
 * because CreateInstance answers null for an object not made as the bound class.
 */
#pragma once
// Bindings of the common package "A000_common", loaded at start and shared by many windows.
#include "services/ui/binder/Binding.h"

namespace tovrane::A000_common {

// The id must be a string literal, as it is joined to the package id at compile time; the name is
// a bare token that becomes both text and class name.
#define TOVRANE_A000_ITEM_(id, name) TOVRANE_BINDING_ITEM("A000_common", "rdsdz34z", id, name)

class btn_diamonds : public binder::Binding<btn_diamonds, ui::GButton> {
public:
    TOVRANE_A000_ITEM_("dvjg5r", btn_diamonds)
    static constexpr int kC1_normal = 0;
    static constexpr int kC1_add = 1;
    std::shared_ptr<ui::Controller> c1;
    int c1_normal = kC1_normal;
    int c1_add = kC1_add;
    void ConstructFromResource() override { c1 = ControllerAt(0, "c1"); }
};

class com_hand : public binder::Binding<com_hand> {
public:
    TOVRANE_A000_ITEM_("m0rs7f", com_hand)
    std::shared_ptr<ui::Transition> t0;
    void ConstructFromResource() override { t0 = TransitionAt(0, "t0"); }
};

class com_light : public binder::Binding<com_light> {
public:
    TOVRANE_A000_ITEM_("m0rs7g", com_light)
    std::shared_ptr<ui::Transition> t0;
    void ConstructFromResource() override { t0 = TransitionAt(0, "t0"); }
};

class com_cashCard_language : public binder::Binding<com_cashCard_language> {
public:
    TOVRANE_A000_ITEM_("mjmgh", com_cashCard_language)
};

class btn_redeem : public binder::Binding<btn_redeem, ui::GButton> {
public:
    TOVRANE_A000_ITEM_("mjmgk", btn_redeem)
    std::shared_ptr<ui::GTextField> txt_amount;
    // Indices count from 0, so this is the second child; reordering the package's nodes means
    // changing it.
    void ConstructFromResource() override { txt_amount = Child<ui::GTextField>(1, "txt_amount"); }
};

class pb_paypal : public binder::Binding<pb_paypal, ui::GProgressBar> {
public:
    TOVRANE_A000_ITEM_("mjmgl", pb_paypal)
    std::shared_ptr<ui::GTextField> txt_value;
    void ConstructFromResource() override { txt_value = Child<ui::GTextField>(2, "txt_value"); }
};

#undef TOVRANE_A000_ITEM_

}  // namespace tovrane::A000_common

namespace tovrane {

struct A000_commonBinder {
    static void BindAll();
};

}  // namespace tovrane
