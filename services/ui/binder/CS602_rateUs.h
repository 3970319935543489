/*
 * Turns the components of the rating flow into classes whose parts are ready as typed fields.
 * Three window classes stand beside two button classes, and com_feedBack refers to one of those
 * buttons by its own type. Each ConstructFromResource fills only its own object's fields, so
 * nothing is shared between the windows.
 */
#pragma once
// Bindings of the package "CS602_rateUs": the star, full-rate and feedback windows.
#include "platform/ui/GList.h"
#include "services/ui/binder/Binding.h"

namespace tovrane::CS602_rateUs {

class btn_star : public binder::Binding<btn_star, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS602_rateUs", "r8tu602c", "st0", btn_star)
    std::shared_ptr<ui::Controller> lit;
    std::shared_ptr<ui::GObject> img_star;
    void ConstructFromResource() override {
        // The controller and the image both use index 0 without conflict, because ControllerAt and
        // Child count separately.
        lit = ControllerAt(0, "lit");
        img_star = Child<ui::GObject>(0, "img_star");
    }
};

class btn_feedback : public binder::Binding<btn_feedback, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS602_rateUs", "r8tu602c", "fb0", btn_feedback)
    std::shared_ptr<ui::GObject> img_bg;
    void ConstructFromResource() override { img_bg = Child<ui::GObject>(0, "img_bg"); }
};

class com_rateUs : public binder::Binding<com_rateUs> {
public:
    TOVRANE_BINDING_ITEM("CS602_rateUs", "r8tu602c", "ru0", com_rateUs)
    std::shared_ptr<ui::GButton> btn_close;
    std::shared_ptr<ui::GList> list_star;
    void ConstructFromResource() override {
        // An index belongs to one component: btn_close is child 3 here but child 4 in com_fullRate
        // and com_feedBack, so lines cannot be copied between them unchanged.
        btn_close = Child<ui::GButton>(3, "btn_close");
        list_star = Child<ui::GList>(5, "list_star");
    }
};

class com_fullRate : public binder::Binding<com_fullRate> {
public:
    TOVRANE_BINDING_ITEM("CS602_rateUs", "r8tu602c", "fr0", com_fullRate)
    std::shared_ptr<ui::GButton> btn_close;
    std::shared_ptr<ui::GButton> btn_rate;
    void ConstructFromResource() override {
        btn_close = Child<ui::GButton>(4, "btn_close");
        btn_rate = Child<ui::GButton>(5, "btn_rate");
    }
};

class com_feedBack : public binder::Binding<com_feedBack> {
public:
    TOVRANE_BINDING_ITEM("CS602_rateUs", "r8tu602c", "fd0", com_feedBack)
    std::shared_ptr<ui::GButton> btn_close;
    // The trailing underscore keeps the class name btn_feedback usable inside this class; a member
    // of exactly that name would hide the type that Child needs below.
    std::shared_ptr<btn_feedback> btn_feedback_;
    void ConstructFromResource() override {
        btn_close = Child<ui::GButton>(4, "btn_close");
        btn_feedback_ = Child<btn_feedback>(7, "btn_feedback");
    }
};

}  // namespace tovrane::CS602_rateUs

namespace tovrane {

struct CS602_rateUsBinder {
    static void BindAll();
};

}  // namespace tovrane
