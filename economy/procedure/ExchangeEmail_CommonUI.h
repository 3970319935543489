#pragma once
// The account-entry step of a cash-out: the account typed twice (an e-mail address in the common
// window, an 11-character phone number in the one for Indonesia). Confirm writes the account into
// the request and hands it to the pipeline: sent to the game server when it is real, completed
// locally after a short unscaled wait otherwise. The pipeline reads the answers; this step only
// keeps confirm off while its request is in flight, and closes on the pipeline's close message.
#include <any>
#include <memory>
#include <string>

#include "economy/exchange/ExchangeData_Common.h"
#include "services/ui/UIWindow.h"
#include "services/ui/binder/NM_makeupProcedure.h"

namespace tovrane {

class ExchangeEmail_CommonUICtrl;

// What both windows share, over the widgets each binds.
struct ExchangeEmailStep {
    struct Widgets {
        ui::GTextField* hint = nullptr;
        ui::GTextInput* first = nullptr;
        ui::GTextInput* second = nullptr;
        ui::GButton* confirm = nullptr;
        ui::GLoader* icon = nullptr;
        ui::GTextField* value = nullptr;
        ui::GLoader* name = nullptr;
    };

    // The tips of a confirm that does not pass.
    static constexpr const char* kBlank = "IS BLANK";
    static constexpr const char* kNotEmail = "EMAIL NOT RIGHT";
    static constexpr const char* kNotEqual = "NOT EQUAL";
    static constexpr const char* kNotRight = "NOT RIGHT";
    static constexpr std::size_t kIndonesiaLength = 11;
    static constexpr float kWaitingSeconds = 5.0f;
    static constexpr float kLocalDelayMin = 0.75f;
    static constexpr float kLocalDelayMax = 2.0f;

    // The tip for the entries, or the empty text when they pass.
    static std::string CommonTip(const std::string& first, const std::string& second, bool isCheckEmail);
    static std::string IndonesiaTip(const std::string& first, const std::string& second);
    // Whether the hint hides: both filled, equal and (checked) an address; Indonesia: filled and equal.
    static bool CommonAcceptable(const std::string& first, const std::string& second, bool isCheckEmail);
    static bool IndonesiaAcceptable(const std::string& first, const std::string& second);
    // `valueFunc`'s text when set, else "$" and `amount`.
    static std::string ValueText(const ExchangeData_Common& request);

    // Card images, value, prompts and a pre-filled account.
    static void Fill(const ExchangeData_Common& request, const Widgets& widgets);
    // The waiting window, the account, the click callback, then the pipeline (at once when real,
    // after 0.75 to 2 unscaled seconds otherwise).
    static void Submit(const ExchangeRequest& request, const std::string& account);
};

// The window of either variant: `Self` gives its check (`Tip`, `Acceptable`) and any more buttons.
template <class Self, class Binding>
class ExchangeEmailWindow : public UIWindow<Self, Binding, ExchangeEmail_CommonUICtrl> {
public:
    using UIWindow<Self, Binding, ExchangeEmail_CommonUICtrl>::UIWindow;

    ExchangeRequest request;

    void OnClickConfirm(ui::EventContext& context);

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;
    void OnClose() override { request.reset(); }
    virtual void BindMore() {}

private:
    void OnClickClose(ui::EventContext& context);
    ExchangeEmailStep::Widgets Widgets() const;
};

class ExchangeEmail_CommonUI : public ExchangeEmailWindow<ExchangeEmail_CommonUI, NM_makeupProcedure::com_rewardEmail> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "ExchangeEmail_CommonUI", .layer = UILayer::Top,
                                                  .isUpdate = true, .isOpenAnim = true, .isCloseAnim = true,
                                                  .isMask = true};
    using ExchangeEmailWindow::ExchangeEmailWindow;

    static std::string Tip(const ExchangeData_Common& r, const std::string& first, const std::string& second) {
        return ExchangeEmailStep::CommonTip(first, second, r.isCheckEmail);
    }
    static bool Acceptable(const ExchangeData_Common& r, const std::string& first, const std::string& second) {
        return ExchangeEmailStep::CommonAcceptable(first, second, r.isCheckEmail);
    }

protected:
    void BindMore() override;

private:
    void OnClickAgreement(ui::EventContext& context);
};

// Registered as "ExchangeEmail_IndonesiaUI", named as the common window so its controller treats
// both alike.
class ExchangeEmail_IndonesiaUI
    : public ExchangeEmailWindow<ExchangeEmail_IndonesiaUI, NM_makeupProcedure::com_rewardEmail_indonesia> {
public:
    static constexpr WindowDescriptor kDescriptor = ExchangeEmail_CommonUI::kDescriptor;
    using ExchangeEmailWindow::ExchangeEmailWindow;

    static std::string Tip(const ExchangeData_Common&, const std::string& first, const std::string& second) {
        return ExchangeEmailStep::IndonesiaTip(first, second);
    }
    static bool Acceptable(const ExchangeData_Common&, const std::string& first, const std::string& second) {
        return ExchangeEmailStep::IndonesiaAcceptable(first, second);
    }
};

extern template class ExchangeEmailWindow<ExchangeEmail_CommonUI, NM_makeupProcedure::com_rewardEmail>;
extern template class ExchangeEmailWindow<ExchangeEmail_IndonesiaUI, NM_makeupProcedure::com_rewardEmail_indonesia>;

}  // namespace tovrane
