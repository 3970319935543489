#pragma once
// Bindings of the package "G004_setting" (the settings window) and of "G015_privacyNotice".
#include "services/ui/binder/Binding.h"

namespace tovrane::G004_setting {

// A switch button: controller 0 shows page 1 when on, page 0 when off.
class btn_setting : public binder::Binding<btn_setting, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "dvjg1f", btn_setting)
    static constexpr int PageOff = 0;
    static constexpr int PageOn = 1;
    std::shared_ptr<ui::Controller> c1;
    void ConstructFromResource() override { c1 = GetControllerAt(0); }
};

class btn_tos : public binder::Binding<btn_tos, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "rcqs10", btn_tos)
    std::shared_ptr<ui::GTextField> text;
    void ConstructFromResource() override { text = GetChildAt<ui::GTextField>(0); }
};

class btn_privacyPolicy : public binder::Binding<btn_privacyPolicy, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "rcqs11", btn_privacyPolicy)
    std::shared_ptr<ui::GTextField> text;
    void ConstructFromResource() override { text = GetChildAt<ui::GTextField>(0); }
};

class com_setting : public binder::Binding<com_setting> {
public:
    TOVRANE_BINDING_ITEM("G004_setting", "0q4ouhkw", "txga0", com_setting)
    std::shared_ptr<ui::GButton> btn_close;
    std::shared_ptr<btn_setting> btn_sound;
    std::shared_ptr<ui::GTextField> txt_version;
    std::shared_ptr<btn_tos> btn_tos_;
    std::shared_ptr<btn_privacyPolicy> btn_privacyPolicy_;
    std::shared_ptr<btn_setting> btn_vibration;
    void ConstructFromResource() override {
        btn_close = GetChildAt<ui::GButton>(4);
        btn_sound = GetChildAt<btn_setting>(7);
        txt_version = GetChildAt<ui::GTextField>(8);
        btn_tos_ = GetChildAt<btn_tos>(9);
        btn_privacyPolicy_ = GetChildAt<btn_privacyPolicy>(10);
        btn_vibration = GetChildAt<btn_setting>(12);
    }
};

}  // namespace tovrane::G004_setting

namespace tovrane::G015_privacyNotice {

class com_privacyNotice : public binder::Binding<com_privacyNotice> {
public:
    TOVRANE_BINDING_ITEM("G015_privacyNotice", "27ty4cfx", "qsw60", com_privacyNotice)
    std::shared_ptr<ui::GButton> btn_ok;
    void ConstructFromResource() override { btn_ok = GetChildAt<ui::GButton>(7); }
};

}  // namespace tovrane::G015_privacyNotice

namespace tovrane {

struct G004_settingBinder {
    static void BindAll();
};

struct G015_privacyNoticeBinder {
    static void BindAll();
};

}  // namespace tovrane
