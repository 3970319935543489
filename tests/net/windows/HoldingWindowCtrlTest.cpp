// Every holding window controller of the app: after the window manager closed its window on its
// own (a bulk close, a scene switch), the next request opens a new window; while one is open a
// request opens no second one.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/message/ChannelDispatcher.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/ChannelRawMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "net/basicinfo/BasicInfoUICtrl.h"
#include "net/neterror/NetworkErrorUICtrl.h"
#include "net/reconnect/ReconnectUICtrl.h"
#include "net/settings/SettingUICtrl.h"
#include "net/update/UpdataUICtrl.h"
#include "net/update/WaterMaskUICtrl.h"
#include "net/verify/VerifyCodeUICtrl.h"
#include "services/ui/loading/GameLoadingUICtrl.h"
#include "services/ui/loading/LoadingUICtrl.h"
#include "services/ui/tips/TipsUICtrl.h"
#include "tests/net/settings/FeatureWindowFixture.h"

namespace tovrane {
namespace {

// One controller under test, seen through what every holding controller shares.
struct Held {
    virtual ~Held() = default;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual BaseUI* Window() = 0;
};

template <class Ctrl>
struct HeldBy : Held {
    std::shared_ptr<Ctrl> ctrl = std::make_shared<Ctrl>();
    void Init() override { ctrl->Init(); }
    void Dispose() override { ctrl->Dispose(); }
    BaseUI* Window() override { return ctrl->Held(); }
};

struct Case {
    const char* window;
    std::function<std::unique_ptr<Held>()> make;
    // The controller's own way of asking for its window.
    std::function<void()> request;
};

template <class Ctrl>
std::function<std::unique_ptr<Held>()> Make() {
    return [] { return std::make_unique<HeldBy<Ctrl>>(); };
}

std::function<void()> Ask(UICtrlMsgId id, std::any data = {}) {
    return [id, data] { UICtrlDispatcher::Instance().Dispatch(id, data); };
}

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases{
        {"TipsUI", Make<TipsUICtrl>(), Ask(UICtrlMsg::OpenTipsUI, std::string("tip"))},
        {"LoadingUI", Make<LoadingUICtrl>(), Ask(UICtrlMsg::OpenLoadingUI)},
        {"GameLoadingUI", Make<GameLoadingUICtrl>(), Ask(UICtrlMsg::OpenGameLoadingUI)},
        {"SettingUI", Make<SettingUICtrl>(), Ask(UICtrlMsg::OpenSettingUI)},
        {"VerifyCodeUI", Make<VerifyCodeUICtrl>(), Ask(UICtrlMsg::OpenVerifyCodeUI, std::string("5550100"))},
        {"BasicInfoUI", Make<BasicInfoUICtrl>(), Ask(UICtrlMsg::OpenBasicInfoUI)},
        {"NetworkErrorUI", Make<NetworkErrorUICtrl>(),
         [] { CtrlDispatcher::Instance().Dispatch(CtrlMsg::OpenNetworkErrorWindow); }},
        {"ReconnectUI", Make<ReconnectUICtrl>(), Ask(UICtrlMsg::ShowReconnect)},
        {"UpdataUI", Make<UpdataUICtrl>(), Ask(UICtrlMsg::OpenUpdataUI)},
        {"WaterMaskUI", Make<WaterMaskUICtrl>(), Ask(UICtrlMsg::OpenWaterMaskUI)},
    };
    return cases;
}

class HoldingWindowCtrlTest : public test::FeatureWindowFixture {
protected:
    void SetUp() override {
        FeatureWindowFixture::SetUp();
        // The bar's switch is off in this build; the table needs it on.
        basicInfoWas_ = BasicInfoUICtrl::basicInfoEnabled;
        BasicInfoUICtrl::basicInfoEnabled = true;
    }
    void TearDown() override {
        BasicInfoUICtrl::basicInfoEnabled = basicInfoWas_;
        FeatureWindowFixture::TearDown();
    }

private:
    bool basicInfoWas_ = false;
};

TEST_F(HoldingWindowCtrlTest, EachOpensItsWindowAgainAfterTheManagerClosedIt) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.window);
        auto held = c.make();
        held->Init();

        c.request();
        BaseUI* first = held->Window();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->uiName, c.window);
        EXPECT_TRUE(mgr().IsExistUI(c.window));
        c.request();
        EXPECT_EQ(held->Window(), first) << "one at a time";

        mgr().CloseAllUI();
        EXPECT_FALSE(mgr().IsExistUI(c.window));
        EXPECT_EQ(held->Window(), nullptr);
        c.request();
        BaseUI* afterBulkClose = held->Window();
        ASSERT_NE(afterBulkClose, nullptr) << "a request after CloseAllUI opens a new window";
        EXPECT_TRUE(mgr().IsExistUI(c.window));

        // A window that stays across scenes stays held: the request opens no second one.
        mgr().SwitchSceneCloseAllUI();
        EXPECT_EQ(held->Window(), afterBulkClose);
        c.request();
        EXPECT_EQ(held->Window(), afterBulkClose);

        // One that the switch closes is let go, and the next request opens a new one.
        afterBulkClose->uiConfig.isSwitchSceneClose = true;
        mgr().SwitchSceneCloseAllUI();
        EXPECT_FALSE(mgr().IsExistUI(c.window));
        c.request();
        ASSERT_NE(held->Window(), nullptr) << "a request after a scene switch opens a new window";
        EXPECT_TRUE(mgr().IsExistUI(c.window));

        mgr().CloseAllUI();
        held->Dispose();
    }
}

TEST_F(HoldingWindowCtrlTest, EachStaysInertWithoutInit) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.window);
        auto held = c.make();
        c.request();
        EXPECT_EQ(held->Window(), nullptr);
        EXPECT_FALSE(mgr().IsExistUI(c.window));
    }
}

}  // namespace
}  // namespace tovrane
