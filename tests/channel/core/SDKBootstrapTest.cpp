#include "channel/core/SDKBootstrap.h"

#include <gtest/gtest.h>

#include "channel/core/PlatformOS.h"
#include "channel/core/iOSChannel.h"
#include "channel/core/CoreSDK.h"
#include "tests/channel/core/AndroidFixture.h"

namespace tovrane::channel::test {
namespace {

class NamedChannel : public BaseChannel {
public:
    explicit NamedChannel(std::string name) : name_(std::move(name)) {}

protected:
    void SetChannelName() override { channelName_ = name_; }

private:
    std::string name_;
};

class SDKBootstrapTest : public AndroidFixture {
protected:
    void SetUp() override {
        AndroidFixture::SetUp();
        saved_ = AppConfig::Channels;
    }
    void TearDown() override {
        AppConfig::Channels = saved_;
        CoreSDK::Dispose();
        PlatformOS::Dispose();
        AndroidFixture::TearDown();
    }

    std::vector<std::string> StartLines() const {
        std::vector<std::string> starts;
        for (const auto& line : engine::LogSink::Instance().Lines())
            if (line.text == "[PlatformOS]Init" || line.text == "[Channel]Init" || line.text == "[CoreSDK]Init")
                starts.push_back(line.text);
        return starts;
    }

private:
    std::vector<std::shared_ptr<IAppChannel>> saved_;
};

TEST_F(SDKBootstrapTest, EachKindTakesTheLastListedObjectOrItsAndroidDefault) {
    auto windows = std::make_shared<WindowsPlatformOS>();
    auto first = std::make_shared<NamedChannel>("First");
    auto second = std::make_shared<NamedChannel>("Second");
    auto core = std::make_shared<iOSCoreSDK>();
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<IAppChannel>> list;
        PlatformOSType os;
        std::string channel;
        std::string core;
    } cases[] = {
        {"empty", {}, PlatformOSType::Android, "Android", "Android"},
        {"only a channel", {first}, PlatformOSType::Android, "First", "Android"},
        {"two channels", {first, nullptr, second}, PlatformOSType::Android, "Second", "Android"},
        {"every kind", {core, std::make_shared<IAppChannel>(), windows, second}, PlatformOSType::Window, "Second", "iOS"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::LogSink::Instance().Clear();
        AppConfig::Channels = c.list;
        SDKBootstrap::PreInit();
        SDKBootstrap::Init();
        EXPECT_EQ(StartLines(), (std::vector<std::string>{"[PlatformOS]Init", "[Channel]Init", "[CoreSDK]Init"}));
        EXPECT_EQ(PlatformOS::Type(), c.os);
        EXPECT_EQ(Channel::ChannelName(), c.channel);
        EXPECT_EQ(CoreSDK::Name(), c.core);
        ASSERT_NE(CoreSDK::CallBackApi(), nullptr);
        EXPECT_EQ(CoreSDK::CallBackApi()->channelDefine, c.core);
        ASSERT_NE(PlatformOS::Root(), nullptr);
        EXPECT_NE(PlatformOS::Root()->GetComponent<PlatformOSCallBackApi>(), nullptr);
        ASSERT_NE(CoreSDK::Root(), nullptr);
        EXPECT_EQ(CoreSDK::Root()->name(), "[CoreSDK]");
    }
}

TEST_F(SDKBootstrapTest, AnIOSChannelOffIOSIsRefusedForTheAndroidDefault) {
    const native::Platform platforms[] = {native::Platform::Desktop, native::Platform::Android};
    for (auto platform : platforms) {
        native::RuntimePlatform::Set(platform);
        engine::LogSink::Instance().Clear();
        AppConfig::Channels = {std::make_shared<iOSChannel>()};
        SDKBootstrap::Init();
        EXPECT_EQ(Channel::ChannelName(), "Android");
        EXPECT_TRUE(LogContains("[SDKBootstrap]The iOS channel runs only on iOS"));
    }
    native::RuntimePlatform::Set(native::Platform::IPhone);
    SDKBootstrap::Init();
    EXPECT_EQ(Channel::ChannelName(), "iOS");
}

}  // namespace
}  // namespace tovrane::channel::test
