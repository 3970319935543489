/*
 * Ties the items of a second shared package to C++ classes, most of them bare types without
 * fields. The toolkit makes an item as its class only after BindAll has registered it, then
 * ConstructFromResource fills the fields by index. Until that call the pointers are null.
 */
#pragma once
// Bindings of the common package "A001_common_newMakeup", loaded at start and shared by many windows.
#include "services/ui/binder/Binding.h"

namespace tovrane::A001_common_newMakeup {

#define TOVRANE_A001_ITEM_(id, name) TOVRANE_BINDING_ITEM("A001_common_newMakeup", "tb91z4lr", id, name)

// Has no fields to fill, so it does not override ConstructFromResource. It still needs registering
// for CreateInstance to return the typed object.
class com_lightPop : public binder::Binding<com_lightPop> {
public:
    TOVRANE_A001_ITEM_("avh89", com_lightPop)
};

class btn_free : public binder::Binding<btn_free, ui::GButton> {
public:
    TOVRANE_A001_ITEM_("avh8b", btn_free)
};

class com_freeAnimation : public binder::Binding<com_freeAnimation> {
public:
    TOVRANE_A001_ITEM_("avh8c", com_freeAnimation)
};

class com_status : public binder::Binding<com_status> {
public:
    TOVRANE_A001_ITEM_("eqm116", com_status)
    static constexpr int kC1_lock = 0;
    static constexpr int kC1_open = 1;
    static constexpr int kC1_done = 2;
    std::shared_ptr<ui::Controller> c1;
    // These members copy the static constants into each object, so a changed value is edited in
    // the constant alone.
    int c1_lock = kC1_lock;
    int c1_open = kC1_open;
    int c1_done = kC1_done;
    void ConstructFromResource() override { c1 = ControllerAt(0, "c1"); }
};

// The three star components need a class each, because a class carries one URL and Register binds
// just that one.
class com_star1 : public binder::Binding<com_star1> {
public:
    TOVRANE_A001_ITEM_("eqm1d", com_star1)
};

class com_star2 : public binder::Binding<com_star2> {
public:
    TOVRANE_A001_ITEM_("eqm1f", com_star2)
};

class com_star3 : public binder::Binding<com_star3> {
public:
    TOVRANE_A001_ITEM_("eqm1h", com_star3)
};

class btn_claim : public binder::Binding<btn_claim, ui::GButton> {
public:
    TOVRANE_A001_ITEM_("i2i13b", btn_claim)
};

class com_cardsbig : public binder::Binding<com_cardsbig> {
public:
    TOVRANE_A001_ITEM_("mbjq2l", com_cardsbig)
};

class com_adSpeed : public binder::Binding<com_adSpeed> {
public:
    TOVRANE_A001_ITEM_("p5284z", com_adSpeed)
};

class btn_adSpeed : public binder::Binding<btn_adSpeed, ui::GButton> {
public:
    TOVRANE_A001_ITEM_("p52853", btn_adSpeed)
    static constexpr int kC1_ad = 0;
    static constexpr int kC1_free = 1;
    std::shared_ptr<ui::Controller> c1;
    int c1_ad = kC1_ad;
    int c1_free = kC1_free;
    std::shared_ptr<ui::GTextField> txt_time;
    // The two indices count in separate lists: controller 0 and child 3, the fourth child.
    void ConstructFromResource() override {
        c1 = ControllerAt(0, "c1");
        txt_time = Child<ui::GTextField>(3, "txt_time");
    }
};

class com_countdown : public binder::Binding<com_countdown> {
public:
    TOVRANE_A001_ITEM_("rsfj2c", com_countdown)
    std::shared_ptr<ui::Transition> t0;
    void ConstructFromResource() override { t0 = TransitionAt(0, "t0"); }
};

class com_freeAnimation1 : public binder::Binding<com_freeAnimation1> {
public:
    TOVRANE_A001_ITEM_("v99z3c", com_freeAnimation1)
    std::shared_ptr<ui::GTextField> txt_free;
    // The text is the fifth child; if the package moves it, the name check logs the mismatch.
    void ConstructFromResource() override { txt_free = Child<ui::GTextField>(4, "txt_free"); }
};

#undef TOVRANE_A001_ITEM_

}  // namespace tovrane::A001_common_newMakeup

namespace tovrane {

struct A001_common_newMakeupBinder {
    static void BindAll();
};

}  // namespace tovrane
