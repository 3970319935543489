#pragma once
// The app's Android plug-in as the simulated native side plays it: one activity object answering
// every "<prefix>_<operation>" method from a device profile that tests set, posting its ad
// callbacks to the "[Channel]" receiver, and the analytics class "com.appsflyer.events.Events"
// taking its static calls (the bridge records them). Scriptable: a method can fail, a callback
// step can be left out, callbacks can wait for Flush() or come from a worker thread.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/native/NativeBridge.h"

namespace tovrane::native {

struct DeviceProfile {
    std::string lang = "en-US";
    std::string devFac = "samsung";
    std::int32_t sdkInt = 33;
    std::string devModel = "SM-A515F";
    bool isRoot = false;
    bool isProxy = false;
    bool isVPN = false;
    std::string pg = "com.ostravane.tovrane";
    std::int32_t verCode = 1;
    std::string ver = "1.0.0";
    std::string osVer = "13";
    std::string channel = "google";
    std::string imsi;
    std::string aid = "a1b2c3d4e5f60789";
    std::string umid;
    std::string idfa;
    std::string ids;
    std::string hash;
    bool debug = false;
    std::int32_t buildType = 3;
    std::string network = "wifi";
    bool networkAvailable = true;
    std::string country = "US";
    std::string firebaseToken;
    bool firebaseLogin = false;
    std::string adWords;
    std::string appName = "tovrane";
    bool interstitialReady = true;
    bool videoReady = true;
    bool billingReady = true;
    std::string productPrice = "$0.99";
    std::string productOriginalPrice = "$1.99";
};

class SimulatedAndroidApp {
public:
    static constexpr const char* kEventsClass = "com.appsflyer.events.Events";
    static constexpr const char* kReceiverObject = "[Channel]";

    // Defines the plug-in on the bridge under className: the engine's player class gives the
    // activity as its static field "currentActivity", any other class as "Instance" with "init".
    SimulatedAndroidApp(std::string className, std::string prefix, bool isPlayerClass);
    ~SimulatedAndroidApp();
    SimulatedAndroidApp(const SimulatedAndroidApp&) = delete;
    SimulatedAndroidApp& operator=(const SimulatedAndroidApp&) = delete;

    // Set before the calls it should answer; main thread.
    DeviceProfile& Profile();
    // The object whose methods the game calls.
    const std::string& ObjectName() const;

    // The method (operation name, without the prefix) throws with this text on every call.
    void Fail(const std::string& operation, const std::string& text);
    // A callback ("onVideoAdRewarded") is not posted.
    void Omit(const std::string& callback);
    // Callbacks wait until Flush() instead of being posted at once.
    void SetDelayed(bool delayed);
    // Callbacks are posted from a worker thread (joined before the call returns).
    void SetWorkerThread(bool worker);
    // Posts every waiting callback; answers how many.
    std::size_t Flush();

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace tovrane::native
