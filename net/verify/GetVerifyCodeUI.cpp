#include "net/verify/GetVerifyCodeUI.h"

#include <cctype>

#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/config/AppStatics.h"
#include "net/verify/GetVerifyCodeUICtrl.h"
#include "net/web/WebLink.h"
#include "platform/engine/Input.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/ScrollPane.h"
#include "services/ui/ItemViews.h"
#include "services/ui/icon/NationIconHelper.h"

namespace tovrane {

namespace {
std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

void GetVerifyCodeUI::OnCreate() {
    if (!view) return;
    if (view->ldr_flag) {
        view->ldr_flag->onClick.AddFunction(
            [](ui::EventContext&) { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCountryListDialogUI); });
    }
    if (view->btn_send_sms_) view->btn_send_sms_->onClick.AddFunction([this](ui::EventContext&) { SendCode(); });
    if (view->btn_terms_) {
        view->btn_terms_->onClick.AddFunction([](ui::EventContext&) {
            WebLink::Open(AppCommonVOStatic::values().ServiceAgreement, "ServiceAgreement");
        });
    }
    if (view->btn_privacy_) {
        view->btn_privacy_->onClick.AddFunction([](ui::EventContext&) {
            WebLink::Open(AppCommonVOStatic::values().PrivacyPolicyLink, "PrivacyPolicyLink");
        });
    }
}

void GetVerifyCodeUI::OnOpen(const std::any& /*data*/) {
    GetVerifyCodeUICtrl::selectedCountry = CountryPhoneTable::getCountryPhoneInfo("CN");
    if (GetVerifyCodeUICtrl::selectedCountry) SetCountry(*GetVerifyCodeUICtrl::selectedCountry);
    if (view && view->input_phone) ui::GRoot::Instance()->SetFocus(view->input_phone);
}

void GetVerifyCodeUI::ShowFlag(const CountryPhoneInfo& country) {
    if (view && view->ldr_flag) {
        view->ldr_flag->SetURL(NationIconHelper::Instance()->GetIconUrl(Lower(country.shortName)).value_or(std::string()));
    }
}

void GetVerifyCodeUI::SetCountry(const CountryPhoneInfo& country) {
    ShowFlag(country);
    const std::string text = "+" + country.dialCode;
    if (view && view->input_phone) view->input_phone->SetText(text);
    seenText_ = text;
    input_.lastLength = text.size();
    input_.autoFormat = true;
    input_.selected = country;
    GetVerifyCodeUICtrl::selectedCountry = country;
}

void GetVerifyCodeUI::OnPhoneChanged() {
    if (!view || !view->input_phone) return;
    bool countryChanged = false;
    // The platform reports no delete key; a shorter text is a deletion all the same.
    const std::string text = input_.OnChanged(view->input_phone->text(), false, &countryChanged);
    if (countryChanged && input_.selected) {
        ShowFlag(*input_.selected);
        GetVerifyCodeUICtrl::selectedCountry = input_.selected;
    }
    if (text != view->input_phone->text()) view->input_phone->SetText(text);
    seenText_ = text;
}

void GetVerifyCodeUI::SendCode() {
    if (!ctrl || !view || !view->input_phone) return;
    if (auto phone = CountryPhoneTable::Sendable(view->input_phone->text())) ctrl->RequestCode(*phone);
}

void GetVerifyCodeUI::OnUpdate() {
    if (ctrl != nullptr && engine::Input::GetKey(engine::KeyCode::Escape)) {
        ctrl->CloseUI({});
        return;
    }
    if (view && view->input_phone && view->input_phone->text() != seenText_) OnPhoneChanged();
}

CountryCodeItem* CountryListDialogUI::RowOf(ui::GObject& item) {
    auto& cached = rows_[&item];
    if (!cached) cached = ItemViews::Create<CountryCodeItem>(item.shared_from_this());
    return cached.get();
}

void CountryListDialogUI::RenderRow(int index, ui::GObject& item) {
    if (index < 0 || static_cast<std::size_t>(index) >= countries_.size()) return;
    CountryCodeItem* row = RowOf(item);
    if (row == nullptr) return;
    const CountryPhoneInfo& country = countries_[static_cast<std::size_t>(index)];
    row->SetData(std::any(CountryCodeInfo{country.dialCode, country.shortName, country.countryName}));
}

void CountryListDialogUI::OnOpen(const std::any& /*data*/) {
    countries_ = CountryPhoneTable::GetCountryList();
    if (!view || !view->list_country) return;
    auto& list = *view->list_country;
    list.SetVirtual();
    list.itemRenderer = [this](int index, ui::GObject& item) { RenderRow(index, item); };
    list.SetNumItems(static_cast<int>(countries_.size()));
    const auto& selected = GetVerifyCodeUICtrl::selectedCountry;
    const std::size_t before = selected ? CountryPhoneTable::ScrollIndexOf(countries_, selected->dialCode) : 0;
    if (ui::ScrollPane* pane = list.scrollPane()) pane->SetPosY(kRowHeight * static_cast<float>(before));
}

}  // namespace tovrane
