#include "channel/core/Channel.h"

#include <gtest/gtest.h>

#include "channel/core/ChannelInit.h"
#include "channel/core/PlatformInfo.h"
#include "channel/core/PlatformOS.h"
#include "framework/launch/AppConfig.h"
#include "framework/launch/LaunchPorts.h"
#include "framework/launch/LauncherComponents.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "tests/channel/core/ChannelFixture.h"

namespace tovrane::channel::test {
namespace {

class ChannelTest : public ChannelFixture {
protected:
    bool StartChannel() const override { return false; }
};

class ScriptedChannel : public BaseChannel {
public:
    ScriptedChannel(bool debug, channel::BuildType build) : debug_(debug), build_(build) {}
    bool IsDebug() override { return debug_; }
    channel::BuildType BuildType() override { return build_; }

protected:
    void SetChannelName() override { channelName_ = "Scripted"; }

private:
    bool debug_;
    channel::BuildType build_;
};

TEST_F(ChannelTest, InitWithoutAChannelStartsTheAndroidOneOnTheChannelRoot) {
    auto* frame = engine::GameObject::Create("frame");
    FrameRoot::frameRoot = frame;
    EXPECT_EQ(Channel::Current(), nullptr);
    EXPECT_EQ(Channel::ChannelName(), "");

    Channel::Init(nullptr);
    EXPECT_TRUE(LogContains("[Channel]Init"));
    ASSERT_NE(Channel::Current(), nullptr);
    EXPECT_EQ(Channel::ChannelName(), "Android");
    engine::GameObject* root = Channel::Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name(), "[Channel]");
    EXPECT_EQ(root->parent(), frame);
    EXPECT_EQ(FrameRoot::channelRoot.Get(), root);
    ASSERT_NE(Channel::CallBackApi(), nullptr);
    EXPECT_EQ(Channel::CallBackApi(), root->GetComponent<ChannelCallBackApi>());
    EXPECT_EQ(Channel::CallBackApi()->channelDefine(), "Android");
    FrameRoot::frameRoot.Reset();
}

TEST_F(ChannelTest, NetworkModeReleaseFlagAndDebugSettingComeFromTheChannel) {
    struct Case {
        bool debug;
        channel::BuildType build;
        NetMode mode;
        bool release;
    };
    const Case cases[] = {
        {true, BuildType::Debug, NetMode::LocalDebug, false},
        {true, BuildType::Release, NetMode::LocalDebug, true},
        {false, BuildType::Release, NetMode::NetRelease, true},
        {false, BuildType::DebugFormal, NetMode::NetRelease, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.build));
        Channel::Init(std::make_unique<ScriptedChannel>(c.debug, c.build));
        EXPECT_EQ(Channel::ChannelName(), "Scripted");
        EXPECT_EQ(Channel::NetMode(), c.mode);
        EXPECT_EQ(CurrentChannel::Type, c.mode);
        EXPECT_EQ(Channel::IsRelease(), c.release);
        EXPECT_EQ(AppSetting::IsDebugChannel, c.debug);
        // The receiver's watcher runs for the default channel only.
        EXPECT_EQ(Channel::CallBackApi()->channelDefine(), "Scripted");
    }
}

TEST_F(ChannelTest, TheLogViewerGestureFollowsTheReleaseFlag) {
    const int savedCircles = LauncherSetting::LogViewerCircleCount;
    auto* launcherObj = engine::GameObject::Create("[Launcher]");
    auto* launcher = launcherObj->AddComponent<EngineLauncher>();
    launcher->Init(nullptr);
    ASSERT_EQ(EngineLauncher::Instance(), launcher);
    ASSERT_TRUE(launcher->logViewer.Alive());

    struct Case {
        bool debug;
        channel::BuildType build;
        int circles;
    };
    const Case cases[] = {
        {true, BuildType::Release, Channel::kReleaseLogViewerCircles},
        {true, BuildType::Debug, Channel::kDebugLogViewerCircles},
        {false, BuildType::Release, Channel::kReleaseLogViewerCircles},
        {false, BuildType::DebugFormal, Channel::kDebugLogViewerCircles},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.build));
        Channel::Init(std::make_unique<ScriptedChannel>(c.debug, c.build));
        EXPECT_EQ(LauncherSetting::LogViewerCircleCount, c.circles);
        EXPECT_EQ(launcher->logViewer->circleCount, c.circles);
    }
    EXPECT_EQ(Channel::kDebugLogViewerCircles, 10);
    EXPECT_EQ(Channel::kReleaseLogViewerCircles, 50);
    LauncherSetting::LogViewerCircleCount = savedCircles;
}

TEST_F(ChannelTest, DisposeLeavesNoChannel) {
    Channel::Init(std::make_shared<BaseChannel>());
    Channel::Dispose();
    EXPECT_EQ(Channel::Current(), nullptr);
    EXPECT_EQ(Channel::CallBackApi(), nullptr);
    EXPECT_FALSE(PlatformInfo::IsNetworkAvailable());
    EXPECT_TRUE(LogContains("[PlatformInfo]IsNetworkAvailable before the channel started"));
}

TEST_F(ChannelTest, ASecondStartLeavesOneChannelObjectThatAnswersTheNativeSide) {
    Channel::Init(std::make_shared<BaseChannel>());
    Channel::Init(std::make_shared<BaseChannel>());
    Step(0.016f);
    int roots = 0;
    for (auto* obj : engine().roots()) roots += obj->name() == "[Channel]";
    EXPECT_EQ(roots, 1);
    native::NativeMessenger::Instance().Send("[Channel]", "onVideoAdRewarded", "k");
    Frame();
    EXPECT_EQ(DeliveredIds(), std::vector<std::uint32_t>{ChannelRawMsg::OnVideoAdRewarded});
}

TEST_F(ChannelTest, PlatformInfoAnswersForTheCurrentChannel) {
    Channel::Init(std::make_shared<BaseChannel>());
    EXPECT_TRUE(PlatformInfo::IsNetworkAvailable());
    native::Reachability::SetInternet(native::NetworkReachability::NotReachable);
    EXPECT_FALSE(PlatformInfo::IsNetworkAvailable());
    PlatformInfo::Init();
    EXPECT_FALSE(PlatformInfo::AssetServerRoot());
    EXPECT_FALSE(PlatformInfo::AssetServerRootSecond());
    EXPECT_TRUE(PlatformInfo::IsLittleEndian());
}

TEST_F(ChannelTest, ChannelInitMakesThePlatformRootThenTheChannelThenTheCoreSdkThroughTheLaunchHooks) {
    RegisterChannelInit();
    ASSERT_TRUE(Port<ChannelPort>::Filled());
    Port<ChannelPort>::Get().PreInit();
    Port<ChannelPort>::Get().Init();

    ASSERT_NE(PlatformOS::Root(), nullptr);
    EXPECT_EQ(PlatformOS::Root()->name(), "[PlatformOS]");
    ASSERT_NE(Channel::Current(), nullptr);
    EXPECT_EQ(Channel::ChannelName(), "Android");
    auto lines = engine::LogSink::Instance().Lines();
    std::vector<std::string> starts;
    for (const auto& line : lines)
        if (line.text == "[PlatformOS]Init" || line.text == "[Channel]Init" || line.text == "[CoreSDK]Init")
            starts.push_back(line.text);
    EXPECT_EQ(starts, (std::vector<std::string>{"[PlatformOS]Init", "[Channel]Init", "[CoreSDK]Init"}));
}

}  // namespace
}  // namespace tovrane::channel::test
