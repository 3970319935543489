#pragma once
// A window controller's one window of a kind, kept in a shared pointer of its own: opened once,
// let go when it closes.
//     void TipsUICtrl::OpenUI(const std::any& data) { HeldWindow::Open(window, data, this); }
// HeldWindowCtrl is the controller base built on it.
#include <any>
#include <memory>
#include <utility>

#include "services/ui/BaseUI.h"

namespace tovrane::HeldWindow {

// A window the window manager closed on its own (a scene switch, a bulk close) no longer counts as
// held, so it cannot block the next opening.
template <class Window>
void ForgetClosed(std::shared_ptr<Window>& held) {
    if (held && held->isClose) held.reset();
}

// Makes and opens the window unless one is held; answers whether it opened one.
template <class Window, class... Args>
bool Open(std::shared_ptr<Window>& held, const std::any& data, BaseUICtrl* baseUICtrl, Args&&... args) {
    ForgetClosed(held);
    if (held) return false;
    held = UIFactory::Create<Window>(baseUICtrl, std::forward<Args>(args)...);
    // Kept in a local: a transition of zero length may close and forget it inside Open.
    auto made = held;
    made->Open(data);
    // One that could not be made (its package missing, no window manager) is not held, so a later
    // open tries again.
    if (held == made && !made->isOpen) {
        held.reset();
        return false;
    }
    return true;
}

// Closes the held window; answers whether there was one still open. It is let go first, so a
// close that comes back here finds nothing.
template <class Window>
bool Close(std::shared_ptr<Window>& held) {
    ForgetClosed(held);
    if (!held) return false;
    auto closing = std::move(held);
    held.reset();
    closing->Close();
    return true;
}

}  // namespace tovrane::HeldWindow
