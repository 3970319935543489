#pragma once
// A window wrapper: a component shown on the root around a content pane, optionally modal.
#include <string_view>

#include "platform/ui/GComponent.h"

namespace tovrane::ui {

class Window : public GComponent {
public:
    static constexpr std::string_view kTypeName = "Window";
    std::string_view TypeName() const override { return kTypeName; }

    // The pane becomes the window's only content; the window takes its size.
    void SetContentPane(const GComponentPtr& pane);
    GComponentPtr contentPane() const { return contentPane_; }

    // Through the root instance (GRoot::Instance()).
    void Show();
    void Hide();
    bool isShowing() const { return parent() != nullptr; }
    void BringToFront();

    // A modal window has the root's modal layer right below it.
    bool modal() const { return modal_; }
    void SetModal(bool modal);

    void Dispose() override;

private:
    GComponentPtr contentPane_;
    bool modal_ = false;
};

}  // namespace tovrane::ui
