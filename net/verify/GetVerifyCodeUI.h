#pragma once
// The phone-number step of the phone check: the country's flag and calling code, the number with
// its separators as it is typed, send, and the terms and privacy pages; and the country picker.
// Highest layer for the number (the back key closes it), Top for the modal list.
#include <map>
#include <memory>
#include <string>

#include "net/verify/CountryPhoneInfo.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS612_amazon_sns.h"
#include "services/ui/reward/CountryCodeItem.h"

namespace tovrane {

class GetVerifyCodeUICtrl;
class CountryListDialogUICtrl;

class GetVerifyCodeUI
    : public UIWindow<GetVerifyCodeUI, CS612_amazon_sns::com_get_verify_code, GetVerifyCodeUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "GetVerifyCodeUI", .layer = UILayer::Highest, .isUpdate = true};
    using UIWindow::UIWindow;

    // Clears the input to "+" and the code, shows the flag; the country becomes the selected one.
    void SetCountry(const CountryPhoneInfo& country);
    // The input's text changed (the window also notices it each frame).
    void OnPhoneChanged();
    void SendCode();

    const PhoneInputState& input() const { return input_; }

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;

private:
    void ShowFlag(const CountryPhoneInfo& country);
    PhoneInputState input_;
    std::string seenText_;
};

class CountryListDialogUI
    : public UIWindow<CountryListDialogUI, CS612_amazon_sns::com_list_dialog, CountryListDialogUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{
        .name = "CountryListDialogUI", .layer = UILayer::Top, .isMask = true, .isClickMaskClose = true};
    static constexpr float kRowHeight = 50.0f;
    using UIWindow::UIWindow;

    const std::vector<CountryPhoneInfo>& countries() const { return countries_; }
    CountryCodeItem* RowOf(ui::GObject& item);

protected:
    void OnOpen(const std::any& data) override;

private:
    void RenderRow(int index, ui::GObject& item);
    std::vector<CountryPhoneInfo> countries_;
    std::map<const ui::GObject*, std::unique_ptr<CountryCodeItem>> rows_;
};

}  // namespace tovrane
