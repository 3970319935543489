#include "net/verify/VerifyCodeUI.h"

#include "net/config/AppStatics.h"
#include "net/web/WebLink.h"
#include "net/verify/VerifyCodeUICtrl.h"
#include "platform/engine/Input.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/UBBParser.h"

namespace tovrane {

namespace {
using Click = BaseUI::ClickCallback;

std::string TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && blank(text[begin])) ++begin;
    while (end > begin && blank(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}
}  // namespace

std::string VerifyCodeUI::PromptFor(const std::string& number) {
    // The number comes from the player and the server: escaped, it cannot open or close a tag.
    std::string prompt = PromptHead;
    prompt += '\n';
    prompt += ui::EscapeUBB(number);
    prompt += PromptTail;
    return prompt;
}

void VerifyCodeUI::OnCreate() {
    if (!view) return;
    if (view->btn_submit) view->btn_submit->onClick.Add(Click::Bind<&VerifyCodeUI::OnClickSubmit>(this));
    if (view->btn_terms_) view->btn_terms_->onClick.Add(Click::Bind<&VerifyCodeUI::OnClickTerms>(this));
    if (view->btn_privacy_) view->btn_privacy_->onClick.Add(Click::Bind<&VerifyCodeUI::OnClickPrivacy>(this));
}

void VerifyCodeUI::OnOpen(const std::any& data) {
    const auto* number = std::any_cast<std::string>(&data);
    phoneNumber = number ? *number : std::string();
    if (!view) return;
    if (view->txt_prompt) view->txt_prompt->SetText(PromptFor(phoneNumber));
    if (view->input_code) ui::GRoot::Instance()->SetFocus(view->input_code);
}

void VerifyCodeUI::OnUpdate() {
    if (ctrl != nullptr && engine::Input::GetKey(engine::KeyCode::Escape)) ctrl->CloseUI({});
}

void VerifyCodeUI::OnClickSubmit(ui::EventContext& /*context*/) {
    if (!ctrl) return;
    const std::string code = view && view->input_code ? TrimBlanks(view->input_code->text()) : std::string();
    ctrl->VerifyCode(phoneNumber, code);
}

void VerifyCodeUI::OnClickTerms(ui::EventContext& /*context*/) {
    WebLink::Open(AppCommonVOStatic::values().ServiceAgreement, "ServiceAgreement");
}

void VerifyCodeUI::OnClickPrivacy(ui::EventContext& /*context*/) {
    WebLink::Open(AppCommonVOStatic::values().PrivacyPolicyLink, "PrivacyPolicyLink");
}

}  // namespace tovrane
