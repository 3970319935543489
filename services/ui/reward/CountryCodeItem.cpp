/*
 * Shows one country in a list row and reports a click on it. InitView finds the widgets, SetData
 * stores a typed copy of the row in info_, and Refresh and OnClick work from that copy, doing
 * nothing while it is empty.
 */
#include "services/ui/reward/CountryCodeItem.h"

#include <algorithm>
#include <cctype>

#include "framework/message/ids/UICtrlMsg.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "services/ui/icon/NationIconHelper.h"

namespace tovrane {

void CountryCodeItem::InitView() {
    if (!view) return;
    for (int i = 0; i < view->numChildren(); ++i) {
        const ui::GObjectPtr child = view->GetChildAt(i);
        // The null tests keep the first match of each type; later text fields or loaders are
        // passed over.
        if (!text) text = std::dynamic_pointer_cast<ui::GTextField>(child);
        if (!icon) icon = std::dynamic_pointer_cast<ui::GLoader>(child);
    }
}

void CountryCodeItem::InitEvents() {
    BaseItemView::InitEvents();
    if (!view) return;
    const auto handler = ui::UIEvent::CallbackType::Bind<&CountryCodeItem::OnClick>(this);
    // Removing first keeps a single handler when InitEvents runs again on the same row; otherwise
    // one click could be reported twice.
    view->onClick.Remove(handler);
    view->onClick.Add(handler);
}

void CountryCodeItem::RemoveListeners() {
    if (view) view->onClick.Remove(ui::UIEvent::CallbackType::Bind<&CountryCodeItem::OnClick>(this));
    BaseItemView::RemoveListeners();
}

void CountryCodeItem::SetData(std::any value) {
    // The copy must be taken before value is moved into the base call below.
    if (const auto* row = std::any_cast<CountryCodeInfo>(&value)) {
        info_ = *row;
    } else {
        info_.reset();
    }
    BaseItemView::SetData(std::move(value));
}

void CountryCodeItem::Refresh() {
    if (!info_) return;
    if (text) {
        std::string label = info_->countryName;
        // Name "France" with code "33" gives "France(+33)".
        label.append("(+").append(info_->code).append(")");
        text->SetText(label);
    }
    if (icon) {
        std::string key = info_->iconKey;
        std::transform(key.begin(), key.end(), key.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // An icon found in neither package sets an empty URL, so a reused row doesn't keep the
        // previous flag.
        icon->SetURL(NationIconHelper::Instance()->GetIconUrl(key).value_or(std::string()));
    }
}

void CountryCodeItem::OnClick(ui::EventContext&) {
    if (!info_) return;
    // The choice goes out before the request to close the list.
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CountrySelected, std::any(*info_));
    uiCtrlDispatcher->Dispatch(UICtrlMsg::CloseCountryListDialogUI);
}

}  // namespace tovrane
