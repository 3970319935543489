#pragma once
// Bindings of the package "CS603_gameWindows": water mark, game loading, retry, update and
// network-error windows.
#include "services/ui/binder/Binding.h"

namespace tovrane::CS603_gameWindows {

class com_waterMask : public binder::Binding<com_waterMask> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "hi2h0", com_waterMask)
    std::shared_ptr<ui::GTextField> txt_mark;
    std::shared_ptr<ui::GImage> img_status;
    void ConstructFromResource() override {
        txt_mark = GetChildAt<ui::GTextField>(0);
        img_status = GetChildAt<ui::GImage>(1);
    }
};

class com_gameLoading : public binder::Binding<com_gameLoading> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1c", com_gameLoading)
    std::shared_ptr<ui::GImage> img_loading;
    std::shared_ptr<ui::Transition> t0;
    void ConstructFromResource() override {
        img_loading = GetChildAt<ui::GImage>(0);
        t0 = GetTransitionAt(0);
    }
};

// The reconnect window's buttons: hidden on page 0 of its controller, shown on page 1.
class com_btnStatus : public binder::Binding<com_btnStatus> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1n", com_btnStatus)
    static constexpr int PageHidden = 0;
    static constexpr int PageButtons = 1;
    std::shared_ptr<ui::Controller> c1;
    std::shared_ptr<ui::GButton> btn_feedback;
    std::shared_ptr<ui::GButton> btn_retry;
    void ConstructFromResource() override {
        c1 = GetControllerAt(0);
        btn_feedback = GetChildAt<ui::GButton>(0);
        btn_retry = GetChildAt<ui::GButton>(1);
    }
};

class com_retry : public binder::Binding<com_retry> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1k", com_retry)
    std::shared_ptr<ui::GImage> img_status;
    std::shared_ptr<com_btnStatus> com_btnStatus_;
    std::shared_ptr<ui::GTextField> txt_status;
    std::shared_ptr<ui::GTextField> txt_tips;
    std::shared_ptr<ui::GTextField> txt_identity;
    std::shared_ptr<ui::GTextField> txt_countdown;
    void ConstructFromResource() override {
        img_status = GetChildAt<ui::GImage>(3);
        com_btnStatus_ = GetChildAt<com_btnStatus>(5);
        txt_status = GetChildAt<ui::GTextField>(6);
        txt_tips = GetChildAt<ui::GTextField>(7);
        txt_identity = GetChildAt<ui::GTextField>(8);
        txt_countdown = GetChildAt<ui::GTextField>(9);
    }
};

class btn_update : public binder::Binding<btn_update, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1v", btn_update)
};

class btn_later : public binder::Binding<btn_later, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1w", btn_later)
};

// The update prompt's bottom row: one button on page 0, two on page 1 of its controller.
class com_buttomStatus : public binder::Binding<com_buttomStatus> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1u", com_buttomStatus)
    static constexpr int PageSingle = 0;
    static constexpr int PageDouble = 1;
    std::shared_ptr<ui::Controller> c1;
    std::shared_ptr<btn_update> btn_update_;
    std::shared_ptr<btn_later> btn_later_;
    void ConstructFromResource() override {
        c1 = GetControllerAt(0);
        btn_update_ = GetChildAt<btn_update>(1);
        btn_later_ = GetChildAt<btn_later>(2);
    }
};

class com_gameUpdate : public binder::Binding<com_gameUpdate> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1o", com_gameUpdate)
    std::shared_ptr<com_buttomStatus> com_buttomStatus_;
    void ConstructFromResource() override { com_buttomStatus_ = GetChildAt<com_buttomStatus>(6); }
};

class btn_gou : public binder::Binding<btn_gou, ui::GButton> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "xxvw5", btn_gou)
};

// The network-error window: the state line, the two answers and the remember box.
class com_networkError : public binder::Binding<com_networkError> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "xxvw0", com_networkError)
    std::shared_ptr<ui::GImage> n3;
    std::shared_ptr<ui::GTextField> n4;
    std::shared_ptr<ui::GTextField> txt_state;
    std::shared_ptr<ui::GButton> btn_retry;
    std::shared_ptr<ui::GButton> btn_offline;
    std::shared_ptr<ui::GTextField> n11;
    std::shared_ptr<btn_gou> btn_gou_;
    std::shared_ptr<ui::GTextField> n13;
    void ConstructFromResource() override {
        n3 = GetChildAt<ui::GImage>(3);
        n4 = GetChildAt<ui::GTextField>(4);
        txt_state = GetChildAt<ui::GTextField>(7);
        btn_retry = GetChildAt<ui::GButton>(8);
        btn_offline = GetChildAt<ui::GButton>(9);
        n11 = GetChildAt<ui::GTextField>(11);
        btn_gou_ = GetChildAt<btn_gou>(12);
        n13 = GetChildAt<ui::GTextField>(13);
    }
};

}  // namespace tovrane::CS603_gameWindows

namespace tovrane {

// The names the windows use for their bindings.
using GameLoadingUIBinding = CS603_gameWindows::com_gameLoading;
using GameUpdateBinding = CS603_gameWindows::com_gameUpdate;
using ReconnectBinding = CS603_gameWindows::com_retry;
using WaterMaskBinding = CS603_gameWindows::com_waterMask;
using NetworkErrorBinding = CS603_gameWindows::com_networkError;

}  // namespace tovrane

namespace tovrane {

struct CS603_gameWindowsBinder {
    static void BindAll();
};

}  // namespace tovrane
