#pragma once
// Base of a window controller that holds one window of its kind: it opens one unless one is open,
// forgets one that the window manager closed on its own (CloseAllUI, a scene switch) so that the
// next request opens a new one, subscribes its open and close ids, and stays inert while its
// feature switch is off. What it holds is data, given by the subclass's constructor:
//     TipsUICtrl::TipsUICtrl()
//         : HeldWindowCtrl({.openMsgId = UICtrlMsg::OpenTipsUI, .closeMsgId = UICtrlMsg::CloseTipsUI,
//                           .featureSwitch = &SwitchConfig::EnableTips}) {}
// The subclass lists its other (message, handler) pairs in Listen; the ids come first.
#include <any>
#include <memory>
#include <string_view>

#include "framework/message/Dispatchers.h"
#include "services/module/BaseUICtrl.h"
#include "services/ui/HeldWindow.h"

namespace tovrane {

struct HeldWindowSpec {
    // Subscribed to OpenUI and CloseUI; 0: none.
    UICtrlMsgId openMsgId{};
    UICtrlMsgId closeMsgId{};
    // Whether opening and closing by name (the window's close button and mask, the manager's
    // queue) go through the ids, so that every listener of them sees the request; otherwise they
    // call OpenUI / CloseUI directly.
    bool byName = false;
    // Read at Init; Dispose undoes exactly what Init did. None: always on.
    const bool* featureSwitch = nullptr;
};

template <class Window>
class HeldWindowCtrl : public BaseUICtrl {
public:
    // The held window; Held() skips one that has closed.
    std::shared_ptr<Window> window;

    void Init() override {
        if (spec_.featureSwitch != nullptr && !*spec_.featureSwitch) return;
        started_ = true;
        BaseUICtrl::Init();
    }
    void Dispose() override {
        if (!started_) return;
        started_ = false;
        BaseUICtrl::Dispose();
    }
    void OpenUI(const std::any& data) override { HeldWindow::Open(window, data, this); }
    void CloseUI(const std::any& /*data*/) override { HeldWindow::Close(window); }
    UICtrlMsgId GetOpenUIMsgId(std::string_view /*uiName*/) override {
        return spec_.byName ? spec_.openMsgId : UICtrlMsgId{};
    }
    UICtrlMsgId GetCloseUIMsgId(std::string_view /*uiName*/) override {
        return spec_.byName ? spec_.closeMsgId : UICtrlMsgId{};
    }

    // The open window, or none.
    Window* Held() {
        HeldWindow::ForgetClosed(window);
        return window.get();
    }
    const HeldWindowSpec& spec() const { return spec_; }

protected:
    explicit HeldWindowCtrl(const HeldWindowSpec& spec) : spec_(spec) {}

    void OnInit() override {}
    void OnDispose() override {}
    void AddListener() override { Walk(Subscriptions::Verb::Subscribe); }
    void RemoveListener() override { Walk(Subscriptions::Verb::Unsubscribe); }

private:
    void Walk(Subscriptions::Verb verb) {
        Subscriptions::Run(verb, [this](Subscriptions& on) {
            if (spec_.openMsgId != 0) on.To<&HeldWindowCtrl::OpenUI>(*uiCtrlDispatcher, spec_.openMsgId, this);
            if (spec_.closeMsgId != 0) on.To<&HeldWindowCtrl::CloseUI>(*uiCtrlDispatcher, spec_.closeMsgId, this);
            Listen(on);
        });
    }

    HeldWindowSpec spec_;
    // Whether Init ran with the switch on.
    bool started_ = false;
};

}  // namespace tovrane
