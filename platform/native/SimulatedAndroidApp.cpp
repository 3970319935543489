/*
 * Plays the plug-in from a table: the constructor defines one bridge method per row, and a single
 * handler serves them all. A call takes the state's lock, throws if a failure is set, computes the
 * answer from the profile and collects the row's callbacks. With the lock released, the callbacks
 * go to NativeMessenger, or they stay in the state until Flush(). The receivers themselves run
 * later, when NativeMessenger delivers. The analytics methods and the few defined outside the
 * table just return an empty answer.
 */
#include "platform/native/SimulatedAndroidApp.h"

#include <functional>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include "platform/native/NativeMessenger.h"

namespace tovrane::native {

namespace {
using K = ArgKind;
using Answer = std::function<NativeAnswer(const DeviceProfile&, const NativeArgs&)>;

// One operation: its name without the prefix, the arguments it takes, how it answers, and the
// callbacks it posts, in posting order.
struct Row {
    const char* operation;
    Signature signature;
    Answer answer;  // empty: no result
    std::vector<const char*> callbacks;
};

// Makes an answer that reads one profile field. The field is read at call time, so a change made
// through Profile() shows in the next call: with the default profile "sdk_int" answers 33, and
// after setting sdkInt to 30 it answers 30.
template <typename T>
Answer Field(T DeviceProfile::*field) {
    return [field](const DeviceProfile& p, const NativeArgs&) { return NativeAnswer(p.*field); };
}

const std::vector<Row>& Rows() {
    // Handlers keep references to these rows, so the vector must stay static and unchanged;
    // growing it later could move the rows from under them.
    static const std::vector<Row> rows = {
        {"lang", {}, Field(&DeviceProfile::lang), {}},
        {"dev_fac", {}, Field(&DeviceProfile::devFac), {}},
        {"sdk_int", {}, Field(&DeviceProfile::sdkInt), {}},
        {"dev_model", {}, Field(&DeviceProfile::devModel), {}},
        {"isRoot", {}, Field(&DeviceProfile::isRoot), {}},
        {"isProxy", {}, Field(&DeviceProfile::isProxy), {}},
        {"isVPN", {}, Field(&DeviceProfile::isVPN), {}},
        {"pg", {}, Field(&DeviceProfile::pg), {}},
        {"ver_code", {}, Field(&DeviceProfile::verCode), {}},
        {"ver", {}, Field(&DeviceProfile::ver), {}},
        {"os_ver", {}, Field(&DeviceProfile::osVer), {}},
        {"channel", {}, Field(&DeviceProfile::channel), {}},
        {"imsi", {}, Field(&DeviceProfile::imsi), {}},
        {"aid", {}, Field(&DeviceProfile::aid), {}},
        {"umid", {}, Field(&DeviceProfile::umid), {}},
        {"idfa", {}, Field(&DeviceProfile::idfa), {}},
        {"ids", {}, Field(&DeviceProfile::ids), {}},
        {"hash", {}, Field(&DeviceProfile::hash), {}},
        {"debug", {}, Field(&DeviceProfile::debug), {}},
        {"buildType", {}, Field(&DeviceProfile::buildType), {}},
        {"network", {}, Field(&DeviceProfile::network), {}},
        {"isNetworkAvailable", {}, Field(&DeviceProfile::networkAvailable), {}},
        {"getCountry", {}, Field(&DeviceProfile::country), {}},
        {"getFirebaseToken", {}, Field(&DeviceProfile::firebaseToken), {}},
        {"firebaseIsLogin", {}, Field(&DeviceProfile::firebaseLogin), {}},
        {"getAdWords", {}, Field(&DeviceProfile::adWords), {}},
        {"clearAdWords", {}, {}, {}},
        {"firebaseSignOut", {}, {}, {}},
        {"accountKitTokenCheck", {K::Text}, {}, {}},
        {"facebookLogin", {}, {}, {}},
        {"googleLogin", {}, {}, {}},
        {"sendUID", {K::Text}, {}, {}},
        {"directorInitSuccess", {}, {}, {}},
        {"getAppName", {}, Field(&DeviceProfile::appName), {}},
        {"hideSplashPage", {}, {}, {}},
        {"feedback", {K::Text}, {}, {}},
        {"copy", {K::Text, K::Text}, {}, {}},
        {"share", {K::Text}, {}, {}},
        {"toast", {K::Text}, {}, {}},
        {"openAppInGooglePlay", {}, {}, {}},
        {"updateApp", {K::Text}, {}, {}},
        {"setAdConfig", {K::Text}, {}, {}},
        {"setAdLimitConfig", {K::Text}, {}, {}},
        {"setIntstitlAdInterval", {K::Int32}, {}, {}},
        {"preLoadInterstitialAd", {K::Text}, {}, {}},
        {"isPreLoadIntersititialAd", {K::Text}, Field(&DeviceProfile::interstitialReady), {}},
        {"showInterstitialAd", {K::Text}, {}, {"onInterstitialAdOpen", "onInterstitialAdClose"}},
        {"preLoadVideoAd", {K::Text}, {}, {}},
        {"isPreLoadVideoAdSuccess", {K::Text}, Field(&DeviceProfile::videoReady), {}},
        {"showVideoAd", {K::Text}, {}, {"onVideoAdOpen", "onVideoAdRewarded", "onVideoAdClosed"}},
        {"showBannerAdView", {}, {}, {}},
        {"hideBannerAdView", {}, {}, {}},
        {"showCenterBannerAd", {}, {}, {}},
        {"hideCenterBannerAd", {}, {}, {}},
        {"openFyber", {}, {}, {}},
        {"openIronsource", {}, {}, {}},
        {"openTayjor", {}, {}, {}},
        {"openAppInGooglePlayByPg", {K::Text}, {}, {}},
        {"openWebPage", {K::Text}, {}, {}},
        {"openApp", {K::Text}, {}, {}},
        {"onEvent", {K::Text}, {}, {}},
        {"onEventParam", {K::Text, K::Text}, {}, {}},
        {"onEventValue", {K::Text, K::Int32}, {}, {}},
        {"onProfileSignIn", {K::Text}, {}, {}},
        {"setPlayerLevel", {K::Int32}, {}, {}},
        {"startLevel", {K::Text}, {}, {}},
        {"finishLevel", {K::Text}, {}, {}},
        {"failLevel", {K::Text}, {}, {}},
        {"vibrate", {K::Int64, K::Int32}, {}, {}},
        {"virateCancel", {}, {}, {}},
        // The phone's own cipher, reversible so a test can read what it stored.
        {"encryptedString", {K::Text, K::Text, K::Text},
         [](const DeviceProfile&, const NativeArgs& a) {
             // Just the second argument matters; the first and third are ignored. With "abc" as
             // the second the answer is "enc(abc)".
             return NativeAnswer("enc(" + std::get<std::string>(a[1]) + ")");
         },
         {}},
        {"decryptedString", {K::Text, K::Text, K::Text},
         [](const DeviceProfile&, const NativeArgs& a) {
             const std::string& text = std::get<std::string>(a[1]);
             // The size test must come first, since back() on an empty string is undefined. Five
             // is the length of "enc()", the shortest valid form; anything not in that form
             // answers with an empty text.
             if (text.size() < 5 || text.rfind("enc(", 0) != 0 || text.back() != ')') return NativeAnswer(std::string());
             // Drops the four leading characters and the closing bracket: "enc(abc)" has 8
             // characters, so 3 are taken from position 4, giving "abc". "enc()" gives an empty
             // text.
             return NativeAnswer(text.substr(4, text.size() - 5));
         },
         {}},
        {"onAppsFlyerEvent", {K::Text, K::Text}, {}, {}},
        {"clickInAppBtn", {K::Text}, {}, {}},
        {"clickSubscribeBtn", {K::Text}, {}, {}},
        {"queryPurchaseHistory", {}, {}, {}},
        {"queryBillingProductDetails", {K::Text}, {}, {}},
        {"queryBillingPurchaseHistory", {}, {}, {}},
        {"isBillingInitSuccess", {}, Field(&DeviceProfile::billingReady), {}},
        {"getBillingProductPrice", {K::Text}, Field(&DeviceProfile::productPrice), {}},
        {"getBillingProductOriginalPrice", {K::Text}, Field(&DeviceProfile::productOriginalPrice), {}},
        {"launchBillingFlow", {K::Text}, {}, {}},
        {"reportError", {K::Text}, {}, {}},
        {"setTrackEventTokenMap", {K::Text}, {}, {}},
        {"trackEventByEventKey", {K::Text}, {}, {}},
    };
    return rows;
}

// The analytics class's static methods; they only record.
const std::vector<std::pair<const char*, Signature>>& EventsMethods() {
    static const std::vector<std::pair<const char*, Signature>> methods = {
        {"init", {}},
        {"onLoginSuccess", {K::Text, K::Text}},
        {"logAd", {K::Text, K::Text, K::Text, K::Text, K::Text, K::Double}},
        {"logUserEvent", {K::Text, K::Int32}},
        {"logUserStatus", {K::Text, K::Text}},
        {"logNormal", {K::Text, K::Text}},
        {"logNormalForJson", {K::Text, K::Text}},
    };
    return methods;
}
}  // namespace

// Shared between the app object and calls in progress. The names and the defined list are filled
// in by the constructor; the mutex guards the script settings and the waiting callbacks. Handlers
// also read the profile under it, but Profile() hands out a plain reference, so the profile must
// not be changed while another thread is calling a method.
struct SimulatedAndroidApp::State {
    std::string className;
    std::string objectName;
    std::mutex mutex;
    DeviceProfile profile;
    std::map<std::string, std::string> failures;
    std::set<std::string> omitted;
    bool delayed = false;
    bool worker = false;
    std::vector<NativeMessage> waiting;
    std::vector<std::string> defined;  // method names on objectName

    // `onWorker` is read under the lock by the caller.
    static void Post(std::vector<NativeMessage> messages, bool onWorker) {
        // The messages are captured by value, so the thread works on its own copy. One thread
        // sends them all, which keeps their order.
        auto send = [messages] {
            for (const auto& m : messages) NativeMessenger::Instance().Send(m.objectName, m.methodName, m.text);
        };
        if (onWorker) {
            std::thread thread(send);
            // Once this returns, the messages are in the messenger's queue, whichever thread was
            // used. Destroying a thread that was not joined would end the program.
            thread.join();
        } else {
            send();
        }
    }
};

SimulatedAndroidApp::SimulatedAndroidApp(std::string className, std::string prefix, bool isPlayerClass)
    : state_(std::make_shared<State>()) {
    NativeBridge& bridge = NativeBridge::Instance();
    state_->className = std::move(className);
    // The static field holds this name, and the methods are defined under the same name, so the
    // two must match. For class "a.B" it is "a.B#currentActivity" if that is the player class and
    // "a.B#Instance" otherwise.
    state_->objectName = state_->className + (isPlayerClass ? "#currentActivity" : "#Instance");
    bridge.SetStaticField(state_->className, isPlayerClass ? "currentActivity" : "Instance", state_->objectName);
    // The bridge is a singleton and stores the handlers. A shared pointer in them would keep the
    // state alive for as long as they are stored; a weak one lets it end with this object.
    std::weak_ptr<State> weak = state_;
    if (!isPlayerClass) {
        bridge.Define(state_->objectName, "init", Signature{}, [](const NativeArgs&) { return NativeAnswer{}; });
        state_->defined.push_back("init");
    }
    for (const Row& row : Rows()) {
        const std::string operation = row.operation;
        const std::string method = prefix + "_" + operation;
        // The operation name is copied because it is local to the loop, while the row is captured
        // by reference because the table is static. With prefix "p" the row "lang" becomes the
        // method "p_lang".
        bridge.Define(state_->objectName, method, row.signature, [weak, operation, &row](const NativeArgs& args) {
            // Holds the state for the whole call, even if the app object is destroyed meanwhile on
            // another thread.
            auto state = weak.lock();
            if (!state) throw NativeError("the plug-in is gone");
            std::vector<NativeMessage> messages;
            NativeAnswer answer;
            bool onWorker = false;
            {
                std::lock_guard lock(state->mutex);
                onWorker = state->worker;
                // Checked before anything else, so a failing method neither answers nor posts or
                // stores a callback. The lock is released as the exception leaves the block.
                if (auto failure = state->failures.find(operation); failure != state->failures.end())
                    throw NativeError(failure->second);
                if (row.answer) answer = row.answer(state->profile, args);
                // Every callback of a call carries its first argument if that is a text, and an
                // empty text otherwise. For "showVideoAd" with "level_end" and "onVideoAdRewarded"
                // omitted, "onVideoAdOpen" and "onVideoAdClosed" are posted, both with
                // "level_end".
                const std::string* key = args.empty() ? nullptr : std::get_if<std::string>(&args[0]);
                const std::string text = key ? *key : std::string();
                for (const char* callback : row.callbacks)
                    if (!state->omitted.contains(callback)) messages.push_back({kReceiverObject, callback, text});
                if (state->delayed) {
                    // Appended at the end, so callbacks of several calls are flushed in call
                    // order. Clearing the local list afterwards keeps them from being posted now
                    // as well.
                    state->waiting.insert(state->waiting.end(), messages.begin(), messages.end());
                    messages.clear();
                }
            }
            // Outside the lock, so other calls need not wait while a worker thread is started and
            // joined.
            if (!messages.empty()) State::Post(std::move(messages), onWorker);
            return answer;
        });
        // The destructor undefines exactly the names in this list, so every method defined on the
        // object has to be added to it.
        state_->defined.push_back(method);
    }
    // One name, four argument forms: only the name is checked.
    const std::string fbEvent = prefix + "_onFBEvent";
    bridge.Define(state_->objectName, fbEvent, [](const NativeArgs&) { return NativeAnswer{}; });
    state_->defined.push_back(fbEvent);
    // These belong to the fixed analytics class, not to this app's object, and capture no state,
    // so the script settings do not affect them.
    for (const auto& [name, signature] : EventsMethods())
        bridge.Define(kEventsClass, name, signature, [](const NativeArgs&) { return NativeAnswer{}; });
}

// Callbacks still waiting are dropped with the state; call Flush() first if they are wanted.
SimulatedAndroidApp::~SimulatedAndroidApp() {
    NativeBridge& bridge = NativeBridge::Instance();
    for (const auto& method : state_->defined) bridge.Undefine(state_->objectName, method);
    for (const auto& [name, signature] : EventsMethods()) bridge.Undefine(kEventsClass, name);
}

DeviceProfile& SimulatedAndroidApp::Profile() { return state_->profile; }
const std::string& SimulatedAndroidApp::ObjectName() const { return state_->objectName; }

// Works for operations in the Rows() table; "init", "onFBEvent" and the analytics methods do not
// look here. A second call replaces the text, and an empty text still makes the method throw,
// because the handler tests whether an entry exists.
void SimulatedAndroidApp::Fail(const std::string& operation, const std::string& text) {
    std::lock_guard lock(state_->mutex);
    state_->failures[operation] = text;
}

// Looked up when the method is called, so callbacks already waiting are still posted by Flush().
void SimulatedAndroidApp::Omit(const std::string& callback) {
    std::lock_guard lock(state_->mutex);
    state_->omitted.insert(callback);
}

// Switching the delay off does not post what is already waiting; that still takes Flush(), and
// callbacks of later calls would reach the queue before it.
void SimulatedAndroidApp::SetDelayed(bool delayed) {
    std::lock_guard lock(state_->mutex);
    state_->delayed = delayed;
}

void SimulatedAndroidApp::SetWorkerThread(bool worker) {
    std::lock_guard lock(state_->mutex);
    state_->worker = worker;
}

// Hands the waiting callbacks to the messenger on the thread chosen now, not the one set when they
// were made. After a delayed "showInterstitialAd" and "showVideoAd" with nothing omitted it
// answers 2 + 3 = 5, and a second call answers 0.
std::size_t SimulatedAndroidApp::Flush() {
    std::vector<NativeMessage> messages;
    bool onWorker = false;
    {
        std::lock_guard lock(state_->mutex);
        messages.swap(state_->waiting);
        onWorker = state_->worker;
    }
    // Counted before the move below, after which the vector's size can no longer be relied on.
    const std::size_t count = messages.size();
    if (count) State::Post(std::move(messages), onWorker);
    return count;
}

}  // namespace tovrane::native
