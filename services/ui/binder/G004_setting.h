/*
 * Exposes the switches, links and version text of the settings window, and the one button of the
 * privacy notice. com_setting uses btn_setting twice, for sound and for vibration, and each use is
 * an object with its own controller, so the two switches change independently. The two packages
 * have separate namespaces and separate binders.
 */
#pragma once
// Bindings of the package "G004_setting" (the settings window) and of "G015_privacyNotice".
#include "services/ui/binder/Binding.h"

namespace tovrane::G004_setting {

// A switch button: controller 0 shows page 1 when on, page 0 when off.
class btn_setting : public binder::Binding<btn_setting, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "dvjg1f", btn_setting)
    static constexpr int PageOff = 0;
    // Page for c1 when the switch is on: turning sound on means selecting page 1 on btn_sound->c1,
    // which leaves btn_vibration->c1 as it was.
    static constexpr int PageOn = 1;
    std::shared_ptr<ui::Controller> c1;
    void ConstructFromResource() override { c1 = ControllerAt(0, "c1"); }
};

class btn_tos : public binder::Binding<btn_tos, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "rcqs10", btn_tos)
    std::shared_ptr<ui::GTextField> text;
    // The child is called title in the component, and only the field is called text;
    // btn_privacyPolicy follows the same pattern.
    void ConstructFromResource() override { text = Child<ui::GTextField>(0, "title"); }
};

class btn_privacyPolicy : public binder::Binding<btn_privacyPolicy, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "rcqs11", btn_privacyPolicy)
    std::shared_ptr<ui::GTextField> text;
    void ConstructFromResource() override { text = Child<ui::GTextField>(0, "title"); }
};

class com_setting : public binder::Binding<com_setting> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "txga0", com_setting)
    std::shared_ptr<ui::GButton> btn_close;
    std::shared_ptr<btn_setting> btn_sound;
    std::shared_ptr<ui::GTextField> txt_version;
    std::shared_ptr<btn_tos> btn_tos_;
    std::shared_ptr<btn_privacyPolicy> btn_privacyPolicy_;
    // Shares the type btn_setting with btn_sound; only the index and the name in the lookup, 12
    // against 7, tell the two apart.
    std::shared_ptr<btn_setting> btn_vibration;
    void ConstructFromResource() override {
        btn_close = Child<ui::GButton>(4, "btn_close");
        btn_sound = Child<btn_setting>(7, "btn_sound");
        txt_version = Child<ui::GTextField>(8, "txt_version");
        // The typed lookup is what makes the link's own text field available, as btn_tos_->text.
        btn_tos_ = Child<btn_tos>(9, "btn_tos");
        btn_privacyPolicy_ = Child<btn_privacyPolicy>(10, "btn_privacyPolicy");
        btn_vibration = Child<btn_setting>(12, "btn_vibration");
    }
};

}  // namespace tovrane::G004_setting

namespace tovrane::G015_privacyNotice {

class com_privacyNotice : public binder::Binding<com_privacyNotice> {
public:
    TOVRANE_BINDING_ITEM("G015_privacyNotice", "27ty4cfx", "qsw60", com_privacyNotice)
    std::shared_ptr<ui::GButton> btn_ok;
    void ConstructFromResource() override { btn_ok = Child<ui::GButton>(7, "btn_ok"); }
};

}  // namespace tovrane::G015_privacyNotice

namespace tovrane {

struct G004_settingBinder {
    static void BindAll();
};

// A binder of its own, since the notice is a package of its own: each BindAll is a separate call.
struct G015_privacyNoticeBinder {
    static void BindAll();
};

}  // namespace tovrane
