/*
 * Runs the account entry from opening to submission for both windows. OnOpen takes the request out
 * of the message and fills the widgets, OnUpdate keeps the hint and the confirm button in step
 * with the entries and the pipeline, and a confirm click goes through the variant's Tip to Submit.
 * The rules sit in ExchangeEmailStep as plain functions over text and widgets, while the window
 * template only binds them. An empty request makes the update and confirm handlers do nothing.
 */
#include "economy/procedure/ExchangeEmail_CommonUI.h"

#include "economy/exchange/ExchangeCardUtil.h"
#include "economy/exchange/Exchange_CommonCtrl.h"
#include "economy/procedure/ExchangeEmail_CommonUICtrl.h"
#include "framework/log/LogUtil.h"
#include "framework/math/MathUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/text/Format.h"
#include "framework/text/Utf16.h"
#include "framework/time/TimerUtil.h"
#include "framework/validate/EmailValidator.h"
#include "net/config/AppStatics.h"
#include "net/web/WebLink.h"
#include "services/app/AppFacade.h"

namespace tovrane {

namespace {

using Click = BaseUI::ClickCallback;

bool IsEmail(const std::string& text) { return EmailValidator::Instance()->IsEmail(text); }

void ShowTip(const std::string& tip) { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::ShowTip, std::any(tip)); }

// A missing input reads as empty, which the tips report as blank.
std::string TextOf(const ui::GTextInput* input) { return input != nullptr ? input->text() : std::string(); }

// The hint follows the entries; confirm is off while the request is in flight.
void Refresh(const ExchangeEmailStep::Widgets& w, bool acceptable, const ExchangeRequest& request) {
    if (w.hint != nullptr) w.hint->SetVisible(!acceptable);
    if (w.confirm != nullptr) {
        const Exchange_CommonCtrl* pipeline = Exchange_CommonCtrl::Instance();
        // Without a pipeline nothing counts as in flight, so confirm stays usable and Submit logs
        // the error.
        const bool busy = pipeline != nullptr && pipeline->IsInFlight(request);
        w.confirm->SetTouchable(!busy);
        w.confirm->SetGrayed(busy);
    }
}

// A confirm that passes its check submits the first entry; one in flight does nothing.
void Confirm(const ExchangeRequest& request, const std::string& tip, const std::string& account) {
    if (!request) return;
    const Exchange_CommonCtrl* pipeline = Exchange_CommonCtrl::Instance();
    // The button's state dates from the last Refresh, so the pipeline is asked again before a
    // second submit could start.
    if (pipeline != nullptr && pipeline->IsInFlight(request)) return;
    if (!tip.empty()) {
        ShowTip(tip);
        return;
    }
    // An empty tip means both entries are equal, so the first one stands for both.
    ExchangeEmailStep::Submit(request, account);
}

ExchangeRequest RequestOf(const std::any& data) {
    // The pointer form of any_cast yields null for a payload of another type instead of throwing;
    // the window then opens with an empty request.
    const auto* request = std::any_cast<ExchangeRequest>(&data);
    return request != nullptr ? *request : ExchangeRequest{};
}

}  // namespace

std::string ExchangeEmailStep::CommonTip(const std::string& first, const std::string& second, bool isCheckEmail) {
    if (first.empty() || second.empty()) return kBlank;
    // This tip needs both entries to fail the address check. If only one fails, the two differ and
    // the last line answers NOT EQUAL, so an equal pair that passes is an address whenever the
    // check is on.
    if (isCheckEmail && !IsEmail(first) && !IsEmail(second)) return kNotEmail;
    if (first == second) return {};
    return kNotEqual;
}

std::string ExchangeEmailStep::IndonesiaTip(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) return kBlank;
    // Length is counted in UTF-16 units, not UTF-8 bytes, so a character that takes several bytes
    // does not inflate it. Entries of 10 and 11 give NOT RIGHT; two different entries of 11 give
    // NOT EQUAL.
    const std::size_t length = Utf16::FromUtf8(first).size();
    if (length != Utf16::FromUtf8(second).size() || length != kIndonesiaLength) return kNotRight;
    if (first == second) return {};
    return kNotEqual;
}

bool ExchangeEmailStep::CommonAcceptable(const std::string& first, const std::string& second, bool isCheckEmail) {
    return !first.empty() && !second.empty() && first == second && (!isCheckEmail || IsEmail(first));
}

// Length is left to IndonesiaTip: two equal entries of 10 characters hide the hint, but a confirm
// still answers NOT RIGHT.
bool ExchangeEmailStep::IndonesiaAcceptable(const std::string& first, const std::string& second) {
    return !first.empty() && !second.empty() && first == second;
}

// The success window uses this too, so both steps show the same value for a request.
std::string ExchangeEmailStep::ValueText(const ExchangeData_Common& request) {
    if (request.valueFunc) return request.valueFunc();
    return "$" + Format("{0}", static_cast<float>(request.amount.dollars()));
}

void ExchangeEmailStep::Fill(const ExchangeData_Common& request, const Widgets& w) {
    using Kind = ExchangeCardUtil::ImageKind;
    if (w.icon != nullptr) w.icon->SetURL(ExchangeCardUtil::CardImagePath(Kind::SmallCardIcon, request.cardType));
    if (w.name != nullptr) w.name->SetURL(ExchangeCardUtil::CardImagePath(Kind::CardNameLogo, request.cardType));
    if (w.value != nullptr) w.value->SetText(ValueText(request));
    if (!request.defaultText.empty()) {
        const std::string prompt = Format("[color=#666666]{0}[/color]", request.defaultText);
        if (w.first != nullptr) w.first->SetPrompt(prompt);
        if (w.second != nullptr) w.second->SetPrompt(prompt);
    }
    // Both inputs get the account, so a pre-filled pair is already equal and needs no retyping. An
    // empty account leaves the inputs untouched.
    if (!request.email.empty()) {
        if (w.first != nullptr) w.first->SetText(request.email);
        if (w.second != nullptr) w.second->SetText(request.email);
    }
}

void ExchangeEmailStep::Submit(const ExchangeRequest& request, const std::string& account) {
    Exchange_CommonCtrl* pipeline = Exchange_CommonCtrl::Instance();
    // Checked before anything else, so that without a pipeline no waiting window opens, the
    // request stays unchanged and the click callback does not run.
    if (pipeline == nullptr) {
        LogUtil::LogError("[ExchangeEmail_CommonUI]no exchange pipeline is started; not submitted");
        return;
    }
    AppFacade::OpenGameLoadingWithAction(kWaitingSeconds, {});
    // Written before the callback and the pipeline see the request, since both work on this same
    // object.
    request->email = account;
    if (request->exchangeClickCallback) request->exchangeClickCallback();
    if (request->isReal) {
        pipeline->SendExchange(request);
        return;
    }
    pipeline->HoldLocal(request);
    const float delay = MathUtil::RandomInRange(kLocalDelayMin, kLocalDelayMax);
    // The lambda keeps its own hold on the request, because the window may close and drop its one
    // during the wait. The pipeline is looked up again when the timer fires, as it may be gone by
    // then.
    TimerUtil::UnscaledTimer()->AddTimer(delay, TimerTask::Callback::FromLambda([request](TimerTask&) {
        if (Exchange_CommonCtrl* live = Exchange_CommonCtrl::Instance()) live->CompleteLocalExchange(request);
    }));
}

// ---- Either window.

template <class Self, class Binding>
ExchangeEmailStep::Widgets ExchangeEmailWindow<Self, Binding>::Widgets() const {
    const auto& v = this->view;
    if (!v) return {};
    // Filled by position: the order must follow the fields of ExchangeEmailStep::Widgets, or a
    // widget of the same type silently takes another's role.
    return {v->txt_hint.get(), v->input_first.get(), v->input_second.get(), v->btn_confirm_.get(),
            v->ldr_icon.get(),  v->txt_value.get(),   v->ldr_name.get()};
}

template <class Self, class Binding>
void ExchangeEmailWindow<Self, Binding>::OnCreate() {
    const auto& v = this->view;
    if (!v) return;
    if (v->btn_close_) v->btn_close_->onClick.Add(Click::Bind<&ExchangeEmailWindow::OnClickClose>(this));
    if (v->btn_confirm_) v->btn_confirm_->onClick.Add(Click::Bind<&ExchangeEmailWindow::OnClickConfirm>(this));
    BindMore();
}

template <class Self, class Binding>
void ExchangeEmailWindow<Self, Binding>::OnOpen(const std::any& data) {
    request = RequestOf(data);
    if (!request) return;
    ExchangeEmailStep::Fill(*request, Widgets());
    // Sets the hint and the confirm button for the pre-filled entries without waiting for the next
    // update.
    OnUpdate();
}

template <class Self, class Binding>
void ExchangeEmailWindow<Self, Binding>::OnUpdate() {
    if (!request) return;
    const auto w = Widgets();
    // The entries are read afresh on each call, so the inputs need no change handlers.
    Refresh(w, Self::Acceptable(*request, TextOf(w.first), TextOf(w.second)), request);
}

template <class Self, class Binding>
void ExchangeEmailWindow<Self, Binding>::OnClickConfirm(ui::EventContext& /*context*/) {
    if (!request) return;
    const auto w = Widgets();
    const std::string first = TextOf(w.first);
    Confirm(request, Self::Tip(*request, first, TextOf(w.second)), first);
    // Grays confirm at once if the request is now in flight.
    OnUpdate();
}

template <class Self, class Binding>
void ExchangeEmailWindow<Self, Binding>::OnClickClose(ui::EventContext& /*context*/) {
    // Closing goes through the controller, which also drops its own request.
    if (this->ctrl != nullptr) this->ctrl->CloseUI({});
}

// The template's bodies live in this file, so each variant must be instantiated here, matching the
// extern declarations in the header; a new variant needs both.
template class ExchangeEmailWindow<ExchangeEmail_CommonUI, NM_makeupProcedure::com_rewardEmail>;
template class ExchangeEmailWindow<ExchangeEmail_IndonesiaUI, NM_makeupProcedure::com_rewardEmail_indonesia>;

// ---- The common window's service agreement.

void ExchangeEmail_CommonUI::BindMore() {
    // OnCreate calls this after binding the shared buttons.
    if (view && view->btn_agreement_) {
        view->btn_agreement_->onClick.Add(Click::Bind<&ExchangeEmail_CommonUI::OnClickAgreement>(this));
    }
}

void ExchangeEmail_CommonUI::OnClickAgreement(ui::EventContext& /*context*/) {
    WebLink::Open(AppCommonVOStatic::values().ServiceAgreement, "ServiceAgreement");
}

}  // namespace tovrane
