// The settings window: both switches, where they are kept, when the kept values come back, and the
// terms and privacy pages.
#include <gtest/gtest.h>

#include "framework/launch/AppInfo.h"
#include "framework/message/ids/CtrlMsg.h"
#include "net/config/AppStatics.h"
#include "net/settings/SettingModel.h"
#include "net/settings/SettingPort.h"
#include "net/settings/SettingUI.h"
#include "net/settings/SettingUICtrl.h"
#include "net/web/WebLink.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/native/UrlOpener.h"
#include "services/audio/AudioMgr.h"
#include "services/media/VibrationUtil.h"
#include "tests/net/settings/FeatureWindowFixture.h"

namespace tovrane {
namespace {

// Registers the model and the controller but leaves StartModules to the test, so that stored
// values and live switches can be set up before the modules run.
class SettingsTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        VibrationUtil::Reset();
        native::UrlOpener::Reset();
        AppCommonVOStatic::ResetDefaults();
        model_ = std::make_shared<SettingModel>();
        ctrl_ = std::make_shared<SettingUICtrl>();
        Modules().RegisterModel("SettingModel", model_);
        Modules().RegisterUICtrl("SettingUICtrl", ctrl_);
    }
    void TearDown() override {
        VibrationUtil::Reset();
        native::UrlOpener::Reset();
        AppCommonVOStatic::ResetDefaults();
        // Asks HasInstance first so that a test without sound does not touch the manager merely to
        // dispose it.
        if (AudioMgr::HasInstance()) AudioMgr::Instance()->Dispose();
        FeatureWindowFixture::TearDown();
    }

    static AudioMgr& Audio() {
        AudioMgr* mgr = AudioMgr::Instance();
        if (!mgr->IsInit()) mgr->Init();
        return *mgr;
    }
    // Opens the window by message, the way the rest of the client does, so the controller's
    // listener is covered too; the modules must be started first. The window belongs to the
    // controller, which forgets it on close.
    SettingUI& OpenWindow() {
        UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenSettingUI);
        EXPECT_TRUE(ctrl_->window);
        return *ctrl_->window;
    }
    // Gives -1 for a missing button or controller, so a broken binding cannot pass for the off
    // page, 0.
    static int Page(const std::shared_ptr<G004_setting::btn_setting>& button) {
        return button && button->c1 ? button->c1->selectedIndex() : -1;
    }

    std::shared_ptr<SettingModel> model_;
    std::shared_ptr<SettingUICtrl> ctrl_;
};

TEST_F(SettingsTest, FirstStartShowsBothOnAndSoundOffIsStoredAndSilencesEffectsAtOnce) {
    Audio();
    StartModules();
    static struct Version final : SettingPort {
        std::string AppVersion() override { return "1.4.2"; }
    } version;
    Port<SettingPort>::StandIn(version);
    SettingUI& window = OpenWindow();
    ASSERT_TRUE(window.view);
    EXPECT_EQ(window.uiConfig.layer, UILayer::Normal);
    EXPECT_TRUE(window.uiConfig.isMask);
    EXPECT_FLOAT_EQ(window.uiConfig.maskColor.a, 235.0f / 255.0f);
    // Nothing is stored yet, so page 1 on both switches shows that a missing value reads as on.
    EXPECT_EQ(Page(window.view->btn_sound), 1);
    EXPECT_EQ(Page(window.view->btn_vibration), 1);
    EXPECT_EQ(window.view->txt_version->text(), "1.4.2");

    ClickOn(window.view->btn_sound);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingModel::SoundKey, -1), 0);
    EXPECT_FALSE(Audio().IsOpenEffect());
    // A null result means no effect was started: the switch acts at once, without a restart.
    EXPECT_EQ(Audio().PlayDynamicEffect(AudioMgr::UIButtonDefault, 0, false, false), nullptr);
    EXPECT_EQ(Page(window.view->btn_sound), 0);

    ClickOn(window.view->btn_sound);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingModel::SoundKey, -1), 1);
    EXPECT_TRUE(Audio().IsOpenEffect());
    EXPECT_EQ(Page(window.view->btn_sound), 1);
}

TEST_F(SettingsTest, VibrationWritesBothKeysAndTheWindowFollows) {
    StartModules();
    SettingUI& window = OpenWindow();
    ClickOn(window.view->btn_vibration);
    EXPECT_FALSE(VibrationUtil::IsOpenVibration());
    // The same switch is kept under two keys with different codes: off is 0 for the model but 2
    // for VibrationUtil, while on is 1 for both.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingModel::VibrationKey, -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VibrationUtil::PrefsKey, -1), 2);
    EXPECT_EQ(Page(window.view->btn_vibration), 0);
    ClickOn(window.view->btn_vibration);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(SettingModel::VibrationKey, -1), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VibrationUtil::PrefsKey, -1), 1);
}

TEST_F(SettingsTest, KeptValuesApplyAtTheSecondMainScreenStepWhateverTheLiveSwitchesHeld) {
    engine::PlayerPrefs::SetInt(SettingModel::SoundKey, 0);
    engine::PlayerPrefs::SetInt(SettingModel::VibrationKey, 0);
    // The live switch is set against the kept 0, so the moment at which the kept value takes over
    // can be seen.
    Audio().SetIsOpenEffect(true);
    StartModules();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep1);
    // The first step must leave the live switches alone; the kept values are applied at the
    // second.
    EXPECT_TRUE(Audio().IsOpenEffect());
    EXPECT_TRUE(VibrationUtil::IsOpenVibration());
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep2);
    EXPECT_FALSE(Audio().IsOpenEffect());
    EXPECT_FALSE(VibrationUtil::IsOpenVibration());

    // After the dispose the model no longer listens.
    Modules().DisposeAllModule();
    // The kept value is still 0, so a model that went on listening would switch the sound off
    // again at the next step.
    Audio().SetIsOpenEffect(true);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep2);
    EXPECT_TRUE(Audio().IsOpenEffect());
    // The fixture still counts the modules as started and disposes them in TearDown, so they are
    // initialised again here for that second dispose.
    Modules().InitModule();
}

TEST_F(SettingsTest, AKeyNeverStoredLeavesItsSwitchAsItIs) {
    // Both switches start off, against the default of on. If a missing key were applied as its
    // default, the second step would turn them on.
    Audio().SetIsOpenEffect(false);
    engine::PlayerPrefs::DeleteKey(SettingModel::SoundKey);
    VibrationUtil::SetOpenVibration(false);
    StartModules();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ShowSceneStep2);
    EXPECT_FALSE(Audio().IsOpenEffect());
    EXPECT_FALSE(VibrationUtil::IsOpenVibration());
}

TEST_F(SettingsTest, ASecondOpenDoesNothingAndTheCloseButtonClosesAndForgets) {
    StartModules();
    SettingUI& window = OpenWindow();
    // Keeps a handle of its own, because the controller drops its window on close and the closed
    // one is still needed for the isClose check and to compare with the next window.
    auto held = ctrl_->window;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenSettingUI);
    EXPECT_EQ(ctrl_->window, held);
    ClickOn(window.view->btn_close);
    EXPECT_FALSE(ctrl_->window);
    EXPECT_TRUE(held->isClose);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseSettingUI);  // nothing open: nothing
    OpenWindow();
    EXPECT_NE(ctrl_->window, held);
}

TEST_F(SettingsTest, TermsAndPrivacyOpenOnlyWebAddresses) {
    StartModules();
    AppCommonVOStatic::values().ServiceAgreement = "https://tovrane.example/terms";
    AppCommonVOStatic::values().PrivacyPolicyLink = "javascript:alert(1)";
    SettingUI& window = OpenWindow();
    ClickOn(window.view->btn_tos_);
    ClickOn(window.view->btn_privacyPolicy_);
    // The list holds exactly one address after two clicks, so the privacy click opened nothing.
    EXPECT_EQ(native::UrlOpener::Opened(), std::vector<std::string>{"https://tovrane.example/terms"});
    EXPECT_TRUE(LogContains("[WebLink]PrivacyPolicyLink: not an http or https address (scheme javascript"));
    // The log names the setting and the scheme but leaves out the rest of the refused address.
    EXPECT_FALSE(LogContains("alert(1)"));
}

TEST_F(SettingsTest, WebAddressCheck) {
    const struct {
        const char* url;
        bool ok;
    } cases[] = {{"https://a.example/p?q=1", true}, {"HTTP://a.example", true}, {"http://", false},
                 {"https:///x", false},          {"", false},                {"file:///etc/passwd", false},
                 {"intent://x#Intent;end", false}, {"https://a.example/\nx", false}, {"ftp://a.example", false},
                 {" https://a.example", false}};
    for (const auto& c : cases) EXPECT_EQ(WebLink::IsWebAddress(c.url), c.ok) << c.url;
}

}  // namespace
}  // namespace tovrane
