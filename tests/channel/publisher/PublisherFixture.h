/*
 * Records what the publisher SDK's receiver hands out as plain lines that tests compare. A test
 * calls RecordEverything to fill the receiver's slots, posts a message with Send, runs Frame to
 * have it delivered, and then reads calls. The native singletons and the receiver's static state
 * outlive a single test, so setup resets them. Listener callbacks reach calls through a reference
 * to the fixture's vector.
 */
#pragma once
// A fresh engine with the publisher SDK's receiver and a simulated native SDK behind the plug-in;
// every stored function and listener writes one line into `calls`, so a test compares what was
// delivered as text. Frame() is one engine frame, in which the receiver gets its messages.
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "channel/publisher/ZanduCallbackManager.h"
#include "channel/publisher/ZanduSDK.h"
#include "platform/engine/Log.h"
#include "platform/native/NativeMessenger.h"
#include "platform/native/NativeObjects.h"
#include "platform/native/SimulatedPublisherSdk.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::channel::test {

// Keeps an absent entry apart from an empty one, which prints as nothing.
inline std::string Entry(const std::optional<std::string>& entry) { return entry ? *entry : "<absent>"; }

// One object for all three listener interfaces.
class RecordingListener : public RewardedVideoListener, public InterstitialAdListener, public NativeAdListener {
public:
    // Holds a reference and no copy, so the vector has to outlive the callbacks.
    explicit RecordingListener(std::vector<std::string>& calls) : calls_(calls) {}
    void onRewardedVideoStarted(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("started", e, i); }
    // An error brings a code and a message in place of the ad info, so it builds its line without
    // Ad.
    void onRewardedVideoPlaybackError(const std::optional<std::string>& e, std::int32_t code, const std::string& m) override {
        calls_.push_back("playbackError " + Entry(e) + " " + std::to_string(code) + " " + m);
    }
    void onRewardedVideoClicked(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("clicked", e, i); }
    void onRewardedVideoClosed(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("closed", e, i); }
    void onRewardedVideoCompleted(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("completed", e, i); }
    // The interstitial words shown, tapped and dismissed differ from the video's started, clicked
    // and closed, so one mixed list still tells the two kinds apart.
    void onInterstitialShown(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("shown", e, i); }
    void onInterstitialClicked(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("tapped", e, i); }
    void onInterstitialDismissed(const std::optional<std::string>& e, const ZanduAdInfo& i) override { Ad("dismissed", e, i); }
    void onNativeAdDidShown(const std::string& p) override { calls_.push_back("nativeShown " + p); }
    void onNativeAdDismissed(const std::string& p) override { calls_.push_back("nativeDismissed " + p); }
    void onNativeAdClicked(const std::string& p) override { calls_.push_back("nativeClicked " + p); }

private:
    // Entry wheel closed with network net, unit u and placement p gives "closed wheel net/u/p".
    void Ad(const char* what, const std::optional<std::string>& e, const ZanduAdInfo& i) {
        calls_.push_back(std::string(what) + " " + Entry(e) + " " + i.networkType + "/" + i.adUnitId + "/" + i.placementId);
    }
    std::vector<std::string>& calls_;
};

class PublisherFixture : public tovrane::test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        native::NativeMessenger::Instance().Reset();
        native::NativeObjects::Instance().Reset();
        native::NativeBridge::Instance().ClearCalls();
        ZanduCallbackManager::ResetState();
        // Created anew for each test and bound to its calls. It hears nothing until
        // RecordEverything stores it in the receiver's slots.
        listener_ = std::make_shared<RecordingListener>(calls);
    }

    void TearDown() override {
        // The native side is emptied while the engine still exists, so nothing left in it reaches
        // the next test.
        native::NativeMessenger::Instance().Reset();
        native::NativeObjects::Instance().Reset();
        EngineFixture::TearDown();
    }

    void Frame() { Step(1.0f / 60.0f); }

    void Send(const std::string& method, const std::string& payload) {
        native::NativeMessenger::Instance().Send(ZanduCallbackManager::kObjectName, method, payload);
    }

    // Every stored function and listener of the receiver records into `calls`.
    void RecordEverything();

    static std::size_t LinesWith(const std::string& fragment) {
        auto lines = engine::LogSink::Instance().Lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
            return l.text.find(fragment) != std::string::npos;
        }));
    }
    // A count taken before and after an action tells whether it logged anything.
    static std::size_t LineCount() { return engine::LogSink::Instance().Lines().size(); }

    std::vector<std::string> calls;
    std::shared_ptr<RecordingListener> listener_;
};

}  // namespace tovrane::channel::test
