/*
 * Ties a component to the root: showing, hiding, stacking and modality are passed on to GRoot,
 * while the window itself keeps its pane and modal flag.
 */
#include "platform/ui/Window.h"

#include "platform/ui/GRoot.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

// The size is copied from the pane once, at this call; a null pane removes the old one and leaves
// the size alone.
void Window::SetContentPane(const GComponentPtr& pane) {
    if (pane == contentPane_) return;
    if (contentPane_) RemoveChild(contentPane_.get());
    contentPane_ = pane;
    if (!contentPane_) return;
    AddChildAt(contentPane_, 0);
    SetSize(contentPane_->width(), contentPane_->height());
}

void Window::Show() {
    auto self = As<Window>();
    if (!self || isDisposed()) {
        LogError("[Window]", "Show: '" + name() + "' is disposed or not owned by a shared pointer");
        return;
    }
    GRoot::Instance()->ShowWindow(self);
}

void Window::Hide() {
    // Held to the end of the call, because removal from the parent may release the last other
    // reference to this window.
    auto self = weak_from_this().lock();
    if (GComponent* p = parent()) {
        if (auto* root = dynamic_cast<GRoot*>(p)) {
            root->HideWindow(this);
        } else {
            p->RemoveChild(this);
        }
    }
}

void Window::BringToFront() {
    if (auto* root = dynamic_cast<GRoot*>(parent())) root->BringToFront(this);
}

void Window::SetModal(bool modal) {
    modal_ = modal;
    if (auto* root = dynamic_cast<GRoot*>(parent())) root->AdjustModalLayer();
}

void Window::Dispose() {
    if (isDisposed()) return;
    // Hide's own hold ends when it returns, so this one keeps the members valid for the lines
    // after it.
    auto self = weak_from_this().lock();
    Hide();
    contentPane_.reset();
    GComponent::Dispose();
}

}  // namespace tovrane::ui
