#pragma once
// The enter-code window of the phone check: a prompt with the number, the code input, submit, and
// the terms and privacy pages. Highest layer; the back key closes it.
#include <memory>
#include <string>

#include "services/ui/UIWindow.h"
#include "services/ui/binder/CS612_amazon_sns.h"

namespace tovrane {

class VerifyCodeUICtrl;

class VerifyCodeUI : public UIWindow<VerifyCodeUI, CS612_amazon_sns::com_verify_code_2, VerifyCodeUICtrl> {
public:
    static constexpr WindowDescriptor kDescriptor{.name = "VerifyCodeUI", .layer = UILayer::Highest, .isUpdate = true};
    static constexpr const char* PromptHead = "Enter the code that was sent to [color=#33ffff]";
    static constexpr const char* PromptTail = "[/color]";

    using UIWindow::UIWindow;

    // The number the window was opened with.
    std::string phoneNumber;

    // The prompt's rich text for a number: the number on its own line, coloured, shown as written.
    static std::string PromptFor(const std::string& phoneNumber);

protected:
    void OnCreate() override;
    void OnOpen(const std::any& data) override;
    void OnUpdate() override;

private:
    void OnClickSubmit(ui::EventContext& context);
    void OnClickTerms(ui::EventContext& context);
    void OnClickPrivacy(ui::EventContext& context);
};

}  // namespace tovrane
