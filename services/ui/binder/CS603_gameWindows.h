/*
 * Provides the typed parts of the windows that report on the game's own state, and gives five of
 * them the aliases that window code uses. Some windows nest smaller components: com_retry holds
 * com_btnStatus, com_gameUpdate holds com_buttomStatus, and com_networkError holds btn_gou. A
 * nested class is declared before the one that names it, and that order must be kept. Which
 * buttons a nested row shows is a matter of its controller's page, while the pointers are bound
 * once, whatever the page.
 */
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
        txt_mark = Child<ui::GTextField>(0, "txt_mark");
        img_status = Child<ui::GImage>(1, "img_status");
    }
};

class com_gameLoading : public binder::Binding<com_gameLoading> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1c", com_gameLoading)
    std::shared_ptr<ui::GImage> img_loading;
    std::shared_ptr<ui::Transition> t0;
    void ConstructFromResource() override {
        img_loading = Child<ui::GImage>(0, "img_loading");
        // Index and name are passed together, as for a child, but index 0 here counts transitions,
        // so it does not collide with img_loading at child 0.
        t0 = TransitionAt(0, "t0");
    }
};

// The reconnect window's buttons: hidden on page 0 of its controller, shown on page 1.
class com_btnStatus : public binder::Binding<com_btnStatus> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1n", com_btnStatus)
    static constexpr int PageHidden = 0;
    // Page numbers for c1, in the order the component defines its pages; if the pages are
    // reordered there, these constants have to follow.
    static constexpr int PageButtons = 1;
    std::shared_ptr<ui::Controller> c1;
    std::shared_ptr<ui::GButton> btn_feedback;
    std::shared_ptr<ui::GButton> btn_retry;
    void ConstructFromResource() override {
        c1 = ControllerAt(0, "c1");
        // Both buttons are bound without looking at the current page, so a non-null pointer does
        // not mean that the button is visible.
        btn_feedback = Child<ui::GButton>(0, "btn_feedback");
        btn_retry = Child<ui::GButton>(1, "btn_retry");
    }
};

class com_retry : public binder::Binding<com_retry> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1k", com_retry)
    std::shared_ptr<ui::GImage> img_status;
    // The buttons are one level down: code reaches the retry button as com_btnStatus_->btn_retry,
    // not as a field of this window.
    std::shared_ptr<com_btnStatus> com_btnStatus_;
    std::shared_ptr<ui::GTextField> txt_status;
    std::shared_ptr<ui::GTextField> txt_tips;
    std::shared_ptr<ui::GTextField> txt_identity;
    std::shared_ptr<ui::GTextField> txt_countdown;
    void ConstructFromResource() override {
        // Only the children used by code are bound, so the indices begin at 3 and skip 4. Adding
        // or moving a child in the component shifts those after it, and the numbers here must be
        // changed to match.
        img_status = Child<ui::GImage>(3, "img_status");
        com_btnStatus_ = Child<com_btnStatus>(5, "com_btnStatus");
        txt_status = Child<ui::GTextField>(6, "txt_status");
        txt_tips = Child<ui::GTextField>(7, "txt_tips");
        txt_identity = Child<ui::GTextField>(8, "txt_identity");
        txt_countdown = Child<ui::GTextField>(9, "txt_countdown");
    }
};

class btn_update : public binder::Binding<btn_update, ui::GButton> {
public:
    // Needs no ConstructFromResource, as it has no parts of its own to bind; the class still gives
    // com_buttomStatus a distinct type for its field.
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
    // Selects the row with two buttons. For example, an update that may be put off takes page 1,
    // and one with a single answer takes page 0.
    static constexpr int PageDouble = 1;
    std::shared_ptr<ui::Controller> c1;
    std::shared_ptr<btn_update> btn_update_;
    std::shared_ptr<btn_later> btn_later_;
    void ConstructFromResource() override {
        c1 = ControllerAt(0, "c1");
        // Child 0 is left unbound, so the two buttons are at 1 and 2. Both fields are filled even
        // when page 0 shows a single button.
        btn_update_ = Child<btn_update>(1, "btn_update");
        btn_later_ = Child<btn_later>(2, "btn_later");
    }
};

class com_gameUpdate : public binder::Binding<com_gameUpdate> {
public:
    TOVRANE_BINDING_ITEM("CS603_gameWindows", "06ybtwdr", "pxf1o", com_gameUpdate)
    std::shared_ptr<com_buttomStatus> com_buttomStatus_;
    // The answers belong to the nested row, so a click handler for updating goes on
    // com_buttomStatus_->btn_update_.
    void ConstructFromResource() override { com_buttomStatus_ = Child<com_buttomStatus>(6, "com_buttomStatus"); }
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
        n3 = Child<ui::GImage>(3, "img_icon");
        n4 = Child<ui::GTextField>(4, "txt_content");
        txt_state = Child<ui::GTextField>(7, "txt_state");
        btn_retry = Child<ui::GButton>(8, "btn_retry");
        btn_offline = Child<ui::GButton>(9, "btn_offline");
        n11 = Child<ui::GTextField>(11, "txt_remember");
        // The box is bound as btn_gou rather than as a plain ui::GButton, so that class must be
        // declared above and bound to its URL before this window is made.
        btn_gou_ = Child<btn_gou>(12, "btn_gou");
        n13 = Child<ui::GTextField>(13, "txt_tip");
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

// The suffix is needed as well as the package name: a struct called just CS603_gameWindows would
// clash with the namespace of that name in tovrane.
struct CS603_gameWindowsBinder {
    static void BindAll();
};

}  // namespace tovrane
