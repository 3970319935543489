/*
 * Declares the Android overrides and holds the guarded call templates beneath them. CallVoidApi
 * serves operations without an answer; CallReturnApi wraps TryCallReturnApi and replaces a missing
 * answer with a default. Each call takes its target from Object() and its method name from
 * FullName(), both evaluated inside the guard. The object and the prefix come from InitPlatform,
 * so that step precedes useful calls. The name cache changes during calls and has no lock, so
 * calls must not overlap on several threads.
 */
#pragma once
// The channel on Android phones: every operation calls one method of the Android-side plug-in
// object by name ("<prefix>_<operation>") and hands back its answer. A call that fails (no
// plug-in, no such method, a wrong argument or answer kind, an exception over there) is logged
// and answers false, 0 or none, so the game never sees the failure.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "channel/core/BaseChannel.h"
#include "framework/log/LogUtil.h"
#include "platform/native/NativeBridge.h"

namespace tovrane::channel {

class AndroidChannel : public BaseChannel {
public:
    // The engine's own Android player class; its running activity is the plug-in object.
    static constexpr const char* kEnginePlayerClass = "com.tovrane.player.PlayerActivity";
    // Enciphered texts carry the cipher that made them, so an OS upgrade or a failed "sdk_int"
    // never sends them to the other one.
    static constexpr const char* kBaseCipherTag = "base:";
    // The tags are stored as part of the encrypted text. Changing one would leave existing texts
    // unrecognised, and they would be treated as untagged.
    static constexpr const char* kNativeCipherTag = "android:";
    // The first SDK level that uses the plug-in's cipher: 22 takes the base cipher, 23 the native
    // one.
    static constexpr std::int32_t kNativeCipherSdkInt = 23;

    // How many full method names were built; each operation's name is built once.
    std::size_t NamesBuilt() const { return namesBuilt_; }
    // Empty off Android, before InitPlatform has run, or when the plug-in class offered no object.
    const std::optional<std::string>& BridgeObject() const { return bridgeObject_; }

    std::optional<std::string> Lang() override;
    std::string DevFac() override;
    std::int32_t SdkInt() override;
    std::string DevModel() override;
    bool IsRoot() override;
    bool IsProxy() override;
    bool IsVPN() override;
    std::string PackageName() override;
    std::int32_t VerCode() override;
    std::string Ver() override;
    std::string OsVer() override;
    std::string ChannelCode() override;
    std::string Imsi() override;
    std::string Aid() override;
    std::string Umid() override;
    std::string Idfa() override;
    std::string Ids() override;
    std::string Hash() override;
    bool IsDebug() override;
    // The return type is written in full because the method has the same name as the enum and
    // hides it inside the class.
    tovrane::channel::BuildType BuildType() override;
    std::string Network() override;
    bool IsNetworkAvailable() override;

    std::string GetCountry() override;
    std::string GetFirebaseToken() override;
    bool FirebaseIsLogin() override;
    std::string GetAdWords() override;
    void ClearAdWords() override;
    void FirebaseSignOut() override;
    void AccountKitTokenCheck(const std::string& mobile) override;
    void FacebookLogin() override;
    void GoogleLogin() override;
    void SendUID(const std::string& uid) override;
    void DirectorInitSuccess() override;
    std::string GetAppName() override;
    void HideSplashPage() override;
    void Feedback(const std::string& mailBox) override;
    void Copy(const std::string& text, const std::string& hint) override;
    void Share(const std::string& jsonShareContent) override;
    void Toast(const std::string& text) override;
    void OpenAppInStore() override;
    void UpdateApp(const std::string& json) override;

    void SetAdConfig(const std::string& adsConfig) override;
    void SetAdLimitConfig(const std::string& adLimitJson) override;
    void SetInterstitialAdInterval(std::int32_t timeInterval) override;
    void PreLoadInterstitialAd(const std::string& placementKey) override;
    bool IsPreLoadInterstitialAd(const std::string& placementKey) override;
    void ShowInterstitialAd(const std::string& placementKey) override;
    void PreLoadVideoAd(const std::string& placementKey) override;
    bool IsPreLoadVideoAdSuccess(const std::string& placementKey) override;
    void ShowVideoAd(const std::string& placementKey, std::int32_t viewId) override;
    void ShowBannerAdView() override;
    void HideBannerAdView() override;
    void ShowCenterBannerAd() override;
    void HideCenterBannerAd() override;
    void OpenFyber() override;
    void OpenIronsource() override;
    void OpenTayjor() override;

    void OpenAppInStoreByPackage(const std::string& pg) override;
    void OpenWebPage(const std::string& url) override;
    void OpenApp(const std::string& pg) override;

    void OnEvent(const std::string& key) override;
    void OnEventParam(const std::string& key, const std::string& value) override;
    void OnEventValue(const std::string& key, std::int32_t value, bool log) override;
    void OnProfileSignIn(const std::string& id) override;
    void SetPlayerLevel(std::int32_t level) override;
    void StartLevel(const std::string& level) override;
    void FinishLevel(const std::string& level) override;
    void FailLevel(const std::string& level) override;
    // Declaring any of these overloads hides the base overloads of the same name, so the set is
    // overridden as a whole.
    void OnFBEvent(const std::string& key) override;
    void OnFBEvent(const std::string& key, double value) override;
    void OnFBEvent(const std::string& key, const std::string& value) override;
    void OnFBEvent(const std::string& key, double valueToSum, const std::string& parametersJson) override;

    void Vibrate(std::int64_t milliseconds, std::int32_t amplitude) override;
    void VibrateCancel() override;
    std::string EncryptString(const std::string& name, const std::string& text, const std::string& key) override;
    std::string DecryptString(const std::string& name, const std::string& text, const std::string& key) override;
    void OnAppsFlyerEvent(const std::string& eventName, const std::string& json) override;

    void ClickInAppBtn(const std::string& skuId) override;
    void ClickSubscribeBtn(const std::string& skuId) override;
    void QueryPurchaseHistory() override;
    void QueryBillingProductDetails(const ProductDetailsData& data) override;
    void QueryBillingPurchaseHistory() override;
    bool IsBillingInitSuccess() override;
    std::string GetBillingProductPrice(const std::string& productId) override;
    std::string GetBillingProductOriginalPrice(const std::string& productId) override;
    void LaunchBillingFlow(const std::string& productId) override;

    void ReportError(const std::string& text) override;
    void SetTrackEventTokenMap(const std::string& json) override;
    void TrackEventByEventKey(const std::string& key) override;

protected:
    void SetChannelName() override;
    // Called by BaseChannel::Init after SetChannelName and before the callback receiver is
    // attached.
    void InitPlatform() override;

    // Arguments are forwarded with their own types, so the caller's choice of int32, int64, double
    // or string decides what the bridge is given.
    template <typename... Args>
    void CallVoidApi(const std::string& name, Args&&... args) {
        // Object() and FullName() are arguments of the call and so run inside this block; moving
        // them out would let the missing-object exception reach the game. Their order is
        // unspecified, so a name may be built and counted even when Object() throws.
        try {
            Bridge().CallStatic(Object(), FullName(name), std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            LogUtil::LogError(std::string("[AndroidChannel]CallVoidApi Exception: ") + e.what());
        }
    }

    // None when the call failed, so a caller can tell a failure from a plain default answer.
    template <typename R, typename... Args>
    std::optional<R> TryCallReturnApi(const std::string& name, Args&&... args) {
        try {
            // R has to be named explicitly at each use because nothing in the arguments reveals
            // it. It also tells the bridge which kind of answer to expect.
            return Bridge().CallStatic<R>(Object(), FullName(name), std::forward<Args>(args)...);
        } catch (const std::exception& e) {
            LogUtil::LogError(std::string("[AndroidChannel]CallReturnApi Exception: ") + e.what());
            return std::nullopt;
        }
    }

    template <typename R, typename... Args>
    R CallReturnApi(const std::string& name, Args&&... args) {
        // The default is a value-initialised R: false for bool, 0 for an integer, "" for a string.
        // Use the Try form wherever one of these is also a meaningful answer.
        return TryCallReturnApi<R>(name, std::forward<Args>(args)...).value_or(R{});
    }

private:
    static native::NativeBridge& Bridge() { return native::NativeBridge::Instance(); }
    // Throws inside the guard when there is no plug-in object (off Android).
    const std::string& Object() const;
    // Not const, since a first use adds to fullNames_ and raises namesBuilt_.
    const std::string& FullName(const std::string& name);

    std::string className_;
    std::string prefix_;
    // The handle that calls are made on. An empty value is what marks the plug-in as unavailable.
    std::optional<std::string> bridgeObject_;
    // Short operation name to full name. Entries are never removed here, which keeps the
    // references returned by FullName valid.
    std::unordered_map<std::string, std::string> fullNames_;
    std::size_t namesBuilt_ = 0;
};

}  // namespace tovrane::channel
