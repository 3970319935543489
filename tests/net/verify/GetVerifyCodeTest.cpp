// The phone-number step of the phone check: the window's start, the grouping as the number is
// typed, the country list, what is sent and the server's answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/message/WSNetDispatcher.h"
#include "net/info/InfoModel.h"
#include "net/info/InfoPorts.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "net/verify/GetVerifyCodeUICtrl.h"
#include "platform/ui/ScrollPane.h"
#include "services/ui/icon/NationIconHelper.h"
#include "tests/net/settings/FeatureWindowFixture.h"
#include "tests/net/verify/RecordingInfoSession.h"
#include "tests/support/CaptureLog.h"

namespace tovrane {
namespace {

// Drives the real controllers and model with two recorders around them: `sent` takes the JSON text
// of outgoing messages, `raised` the window messages the controllers dispatch. Tests compare
// `raised` as a whole, so an extra message or a changed order fails too.
class GetVerifyCodeTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        ProtoRegistry::RegisterAll();
        Port<InfoSessionPort>::StandIn(session_);
        Modules().RegisterModel("InfoModel", std::make_shared<InfoModel>());
        Modules().RegisterUICtrl("GetVerifyCodeUICtrl", ctrl);
        Modules().RegisterUICtrl("CountryListDialogUICtrl", list);
        StartModules();
        for (auto id : {UICtrlMsg::OpenGameLoadingUI, UICtrlMsg::CloseGameLoadingUI, UICtrlMsg::ShowTip,
                        UICtrlMsg::OpenVerifyCodeUI}) {
            UICtrlDispatcher::Instance().AddListener(id, UICtrlDispatcher::Listener::FromLambda([this, id](const std::any& p) {
                // The pointer form of any_cast gives null for another payload type instead of
                // throwing. A message with text is recorded as "id:text", any other as its id
                // alone.
                const auto* text = std::any_cast<std::string>(&p);
                raised.push_back(std::to_string(id) + (text ? ":" + *text : std::string()));
            }));
        }
    }

    GetVerifyCodeUI& Open() {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenGetVerifyCodeUI);
        // EXPECT instead of ASSERT, because ASSERT returns without a value and this method has to
        // return a reference.
        EXPECT_TRUE(ctrl->window);
        return *ctrl->window;
    }
    // The player types at the end of the input; the window notices the change.
    static void Type(GetVerifyCodeUI& window, std::string_view digits) {
        for (char c : digits) {
            // The text is read back for every digit, so separators the window has just inserted
            // are part of the next input. Setting several digits at once would skip lengths at
            // which a separator is due.
            window.view->input_phone->SetText(window.view->input_phone->text() + c);
            window.OnPhoneChanged();
        }
    }
    static void Feed(std::string_view text) {
        auto message = ProtoCodec::ReadServerText(text);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(message, nullptr) << text;
        WSNetDispatcher::Instance().Dispatch(message);
        // The update runs the handlers of the queued answer, so tests can check its effects as
        // soon as Feed returns.
        WSNetDispatcher::Instance().OnUpdate();
    }

    std::shared_ptr<GetVerifyCodeUICtrl> ctrl = std::make_shared<GetVerifyCodeUICtrl>();
    std::shared_ptr<CountryListDialogUICtrl> list = std::make_shared<CountryListDialogUICtrl>();
    std::vector<std::string> sent;
    std::vector<std::string> raised;

private:
    // Holds a reference to `sent`, which must therefore stay declared above it: members are built
    // in declaration order and destroyed in reverse.
    test::RecordingInfoSession session_{sent};
};

TEST_F(GetVerifyCodeTest, OpeningShowsChinaAndTypingAfterANorthAmericanCodeGroupsTheNumber) {
    GetVerifyCodeUI& window = Open();
    ASSERT_TRUE(window.view && window.view->input_phone && window.view->ldr_flag);
    EXPECT_EQ(window.view->input_phone->text(), "+86");
    // The icon helper is asked with the lower-case name, while the table holds "CN".
    EXPECT_EQ(window.view->ldr_flag->url(), NationIconHelper::Instance()->GetIconUrl("cn").value_or(""));
    ASSERT_TRUE(GetVerifyCodeUICtrl::selectedCountry);
    EXPECT_EQ(GetVerifyCodeUICtrl::selectedCountry->shortName, "CN");

    // Picking a country replaces the whole input with its code, so "+86" gives way to "+1" and
    // typing starts from there.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CountrySelected,
                                          std::any(CountryCodeInfo{"1", "US", "United States"}));
    EXPECT_EQ(window.view->input_phone->text(), "+1");
    Type(window, "5550001234");
    EXPECT_EQ(window.view->input_phone->text(), "+1 555-000-1234");

    // Deleting inserts nothing.
    window.view->input_phone->SetText("+1 555-0");
    window.OnPhoneChanged();
    EXPECT_EQ(window.view->input_phone->text(), "+1 555-0");

    // This is a shorter text as well, yet the selection and the flag still follow the new code.
    // Only the separators depend on the text growing.
    window.view->input_phone->SetText("+44");
    window.OnPhoneChanged();
    EXPECT_EQ(GetVerifyCodeUICtrl::selectedCountry->shortName, "GB");
    EXPECT_EQ(window.view->ldr_flag->url(), NationIconHelper::Instance()->GetIconUrl("gb").value_or(""));
}

TEST_F(GetVerifyCodeTest, ANumberWithLettersIsNotSentAndAnErrorClosesTheWindow) {
    // Created before the window opens, so the check on the number further down covers everything
    // logged from then on.
    test::CaptureLog log;
    GetVerifyCodeUI& window = Open();
    // Set without OnPhoneChanged: the click reads the input's text itself. The letters stop it
    // before a message is sent or the loading window is opened.
    window.view->input_phone->SetText("+1 555 abc");
    ClickOn(window.view->btn_send_sms_);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(raised.empty());

    window.view->input_phone->SetText("+1 555-000-1234");
    ClickOn(window.view->btn_send_sms_);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("phone_number":"+15550001234")"), std::string::npos) << sent[0];
    EXPECT_EQ(raised, (std::vector<std::string>{std::to_string(UICtrlMsg::OpenGameLoadingUI)}));
    // Searched without the plus sign, so the number is caught with or without it.
    EXPECT_FALSE(log.Contains("15550001234")) << "the number never reaches a log in the clear";

    Feed(R"({"type":"S2C_get_verify_code","err":"CODE ASKED TOO SOON"})");
    // `raised` was not cleared, so the loading message of the click is still first. The tip comes
    // before the loading window closes.
    EXPECT_EQ(raised, (std::vector<std::string>{std::to_string(UICtrlMsg::OpenGameLoadingUI),
                                                std::to_string(UICtrlMsg::ShowTip) + ":CODE ASKED TOO SOON",
                                                std::to_string(UICtrlMsg::CloseGameLoadingUI)}));
    EXPECT_FALSE(ctrl->Held());
}

TEST_F(GetVerifyCodeTest, StatusTwoHundredMovesOnToTheCodeEntryWithTheNumber) {
    GetVerifyCodeUI& window = Open();
    window.view->input_phone->SetText("+8613800138000");
    ClickOn(window.view->btn_send_sms_);
    // Drops the loading message of the click, leaving what the answers raise.
    raised.clear();
    // A status other than 200 without an error text is passed over here, and the window stays
    // held. The code-entry step treats the same answer as a refusal.
    Feed(R"({"type":"S2C_get_verify_code","data":{"status":500}})");
    EXPECT_TRUE(raised.empty()) << "another status leaves the waiting window";
    EXPECT_TRUE(ctrl->Held());
    Feed(R"({"type":"S2C_get_verify_code","data":{"status":200}})");
    // The loading window closes before the code entry opens, and the number goes along as the
    // message's payload.
    EXPECT_EQ(raised, (std::vector<std::string>{std::to_string(UICtrlMsg::CloseGameLoadingUI),
                                                std::to_string(UICtrlMsg::OpenVerifyCodeUI) + ":+8613800138000"}));
    EXPECT_FALSE(ctrl->Held());
}

TEST_F(GetVerifyCodeTest, TheCountryListScrollsToTheSelectedCodeAndARowPicksItsCountry) {
    GetVerifyCodeUI& window = Open();
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCountryListDialogUI);
    ASSERT_TRUE(list->Held());
    CountryListDialogUI& dialog = *list->Held();
    ASSERT_TRUE(dialog.view && dialog.view->list_country);
    const auto& countries = dialog.countries();
    EXPECT_EQ(dialog.view->list_country->numItems(), static_cast<int>(countries.size()));
    const std::size_t china = CountryPhoneTable::ScrollIndexOf(countries, "86");
    ui::ScrollPane* pane = dialog.view->list_country->scrollPane();
    ASSERT_TRUE(pane);
    const float farthest = pane->contentHeight() - pane->viewHeight();
    // Rows are 50 high, so a country at index 10 would scroll to 500, unless the content ends
    // sooner and the position stops at the farthest offset.
    EXPECT_FLOAT_EQ(pane->posY(), std::min(50.0f * static_cast<float>(china), farthest));
    // CN is not the first row, so a list left at the top would fail here.
    EXPECT_GT(pane->posY(), 0.0f);

    // The first row in view is drawn with its country; a click picks it and closes the list.
    auto first = dialog.view->list_country->GetChildAt(0);
    ASSERT_TRUE(first);
    CountryCodeItem* row = dialog.RowOf(*first);
    ASSERT_TRUE(row && row->info());
    // Copied before the click, because the click closes the dialog that the row belongs to.
    const std::string code = row->info()->code;
    ClickOn(first);
    EXPECT_FALSE(list->Held());
    EXPECT_EQ(window.view->input_phone->text(), "+" + code);
}

}  // namespace
}  // namespace tovrane
