// The publisher SDK controller on the simulation: the SDK starts on the main scene only (again
// after a failed start), re-logins fetch unconsumed items, and the gifts switch becomes events.
#include "channel/publisher/HalvenorSDKCtrl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "channel/core/BaseChannel.h"
#include "framework/message/ids/AppMsg.h"
#include "net/info/InfoModel.h"
#include "tests/channel/publisher/PublisherRoadFixture.h"

namespace tovrane::channel::test {
namespace {

// Puts an InfoModel in place for the controller to read. ctrl itself is started by each test, so a
// test can change the channel or the model first.
class HalvenorSDKCtrlTest : public PublisherRoadFixture<tovrane::test::EngineFixture> {
protected:
    void SetUp() override {
        PublisherRoadFixture::SetUp();
        auto model = std::make_shared<InfoModel>();
        // info just borrows the model: once SetUp returns, the shared pointer given to ModuleMgr
        // is what keeps it alive.
        info = model.get();
        ModuleMgr::Instance()->RegisterModel("InfoModel", model);
    }
    void TearDown() override {
        ctrl.Dispose();
        PublisherRoadFixture::TearDown();
    }

    static void EnterScene(std::int32_t id) {
        // std::any casts match the exact type, so the id has to keep the type std::int32_t on its
        // way to the listener.
        AppDispatcher::Instance().Dispatch(AppMsg::SceneEntered, std::any(id));
    }
    std::size_t InitCalls() {
        const auto calls = PluginCalls();
        return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), "init(1.0)"));
    }
    // The custom events as "name:value".
    std::vector<std::string> CustomEvents() {
        std::vector<std::string> events;
        for (const auto& e : sdk().LoggedEvents()) {
            if (e.method != "logCustomEvent") continue;
            // Reports the shape too: a missing map gives <no map>, and a map that holds anything
            // but the single key value gives <other map>, so wrong data fails a comparison and
            // does not throw.
            std::string value = "<no map>";
            if (e.data) value = e.data->size() == 1 && e.data->count("value") ? e.data->at("value") : "<other map>";
            events.push_back(e.name + ":" + value);
        }
        return events;
    }

    HalvenorSDKCtrl ctrl;
    InfoModel* info = nullptr;
};

TEST_F(HalvenorSDKCtrlTest, TheSdkStartsOnTheMainSceneAndAgainOnlyAfterAFailedStart) {
    ctrl.Init();
    EnterScene(1);
    EnterScene(2);
    Frame();
    EXPECT_EQ(InitCalls(), 0u) << "the lobby and the game scene start nothing";

    // The start is made to fail: the init call still goes out, but Inited stays false.
    sdk().State().initError = native::PublisherSdkError{};
    EnterScene(0);
    Frame();
    EXPECT_EQ(InitCalls(), 1u);
    EXPECT_FALSE(SdkMgr::Inited());
    const auto calls = PluginCalls();
    // A listener call that was not made would be found at the end position and fail this
    // comparison as well.
    EXPECT_LT(std::find(calls.begin(), calls.end(), "setUnconsumedItemUpdatedListener()") - calls.begin(),
              std::find(calls.begin(), calls.end(), "init(1.0)") - calls.begin())
        << "the listeners are handed over before the init";

    sdk().State().initError.reset();
    EnterScene(0);
    Frame();
    EXPECT_EQ(InitCalls(), 2u) << "a failed start is tried again";
    EXPECT_TRUE(SdkMgr::Inited());

    EnterScene(0);
    Frame();
    EXPECT_EQ(InitCalls(), 2u) << "a started SDK is not started again";
}

TEST_F(HalvenorSDKCtrlTest, ARelogInFetchesTheUnconsumedItems) {
    ctrl.Init();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(std::int32_t{2}));
    EXPECT_EQ(PluginCalls(), std::vector<std::string>{"fetchUnconsumedPurchasedItems()"});
}

TEST_F(HalvenorSDKCtrlTest, TheGiftsSwitchBecomesCustomEvents) {
    ctrl.Init();
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneReady);
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{"gifts_switch:False"});

    info->EnsureBasic().gifts_switch = true;
    // The first report gave just the current state. This change adds two events, first the
    // duration and then the new state.
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::GiftsSwitchChanged);
    const auto events = CustomEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].rfind("gifts_switch_open_duration:", 0), 0u);
    // The duration depends on the clock, so just its numeric form is checked: stod throws when the
    // text does not begin with a number.
    EXPECT_NO_THROW((void)std::stod(events[1].substr(std::string("gifts_switch_open_duration:").size())));
    EXPECT_EQ(events[2], "gifts_switch:True");
}

TEST_F(HalvenorSDKCtrlTest, OnAnotherChannelTheControllerHandlesNothing) {
    // The channel is replaced before Init, so the controller meets the other channel from its
    // start. The messages that follow are the ones that cause calls or events in the tests above.
    Channel::Init(std::make_shared<BaseChannel>());
    native::NativeBridge::Instance().ClearCalls();
    ctrl.Init();
    EnterScene(0);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::MainSceneReady);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::ReloginSucceeded, std::any(std::int32_t{2}));
    Frame();
    EXPECT_TRUE(PluginCalls().empty());
    EXPECT_TRUE(CustomEvents().empty());
}

}  // namespace
}  // namespace tovrane::channel::test
