/*
 * Connects the update prompt's buttons to its controller and shows the page passed in when the
 * window opens. Missing view parts or a missing controller are tolerated, and the action is then
 * skipped.
 */
#include "net/update/UpdataUI.h"

#include "net/update/UpdataUICtrl.h"

namespace tovrane {

namespace {
using Click = BaseUI::ClickCallback;
}  // namespace

void UpdataUI::OnCreate() {
    if (!view || !view->com_buttomStatus_) return;
    auto& row = *view->com_buttomStatus_;
    if (row.btn_update_) row.btn_update_->onClick.Add(Click::Bind<&UpdataUI::OnClickUpdate>(this));
    if (row.btn_later_) row.btn_later_->onClick.Add(Click::Bind<&UpdataUI::OnClickClose>(this));
}

void UpdataUI::OnOpen(const std::any& data) {
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so the current page then stays selected.
    const auto* page = std::any_cast<int>(&data);
    if (page && view && view->com_buttomStatus_ && view->com_buttomStatus_->c1)
        view->com_buttomStatus_->c1->SetSelectedIndex(*page);
}

int UpdataUI::Page() const {
    if (!view || !view->com_buttomStatus_ || !view->com_buttomStatus_->c1) return -1;
    return view->com_buttomStatus_->c1->selectedIndex();
}

void UpdataUI::OnClickUpdate(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->GoUpdate();
}

// Closing goes through the controller, not the window itself.
void UpdataUI::OnClickClose(ui::EventContext& /*context*/) {
    if (ctrl != nullptr) ctrl->CloseUI({});
}

}  // namespace tovrane
