/*
 * Sends the game's analytics records to the platform and writes a matching log line for each.
 * CoreSDK::Init picks one BaseCoreSDK object, makes it current and puts a receiver on a root
 * object; callers then reach the object through CoreSDK's static state. The Android and iOS
 * variants call their native side first, catch what it throws, and then log. Dispose clears the
 * shared state and also runs at the start of each Init.
 */
#include "channel/core/CoreSDK.h"

#include <exception>
#include <utility>

#include "framework/launch/FrameRoot.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResetRegistry.h"
#include "platform/native/NativeBridge.h"
#include "platform/native/RuntimePlatform.h"
#include "platform/native/iOSApi.h"

namespace tovrane::channel {

namespace {
constexpr const char* kBaseTag = "[BaseCoreSDK]";
constexpr const char* kAndroidTag = "[AndroidCoreSDK]";
constexpr const char* kiOSTag = "[iOSCoreSDK]";

// Joins the class tag and the format text before the placeholders are filled: LogNormal("a", "b")
// on the Android object logs "[AndroidCoreSDK]logNormal name:a value:b".
std::string Tagged(const char* tag, const char* rest) { return std::string(tag) + rest; }
}  // namespace

// Both steps are virtual, so this has to be called on a finished object; from a constructor it
// would reach only the base versions. The iOS variant overrides just the name and keeps the empty
// InitPlatform.
void BaseCoreSDK::Init() {
    SetSDKName();
    InitPlatform();
}

void BaseCoreSDK::SetSDKName() { sdkName_ = "Base"; }

void BaseCoreSDK::LogLine(const char* tag, const char* operation, const std::string& a, const std::string& b) const {
    LogUtil::LogFormat(Tagged(tag, operation), a, b);
}

void BaseCoreSDK::LogAdLine(const char* tag, const std::string& sdk, const std::string& type, const std::string& name,
                            const std::string& eventname, double revenue) const {
    // The ad's id goes to the platform only.
    LogUtil::LogFormat(Tagged(tag, "logAd sdk:{0} type:{1} name:{2} eventname:{3} revenue:{4}"), sdk, type, name,
                       eventname, revenue);
}

namespace {
// Shared by all three variants, so their log lines differ only in the tag. {0} and {1} follow the
// argument order of the calls.
constexpr const char* kUserEvent = "logUserEvent e:{0} times:{1}";
constexpr const char* kUserStatus = "logUserStatus name:{0} value:{1}";
constexpr const char* kNormal = "logNormal name:{0} value:{1}";
constexpr const char* kNormalForJson = "logNormalForJson name:{0} mapJsonStr:{1}";
}  // namespace

void BaseCoreSDK::OnLoginSuccess(const std::string&, const std::string&) { LogUtil::Log(Tagged(kBaseTag, "onLoginSuccess")); }
void BaseCoreSDK::LogAd(const std::string& sdk, const std::string& type, const std::string&, const std::string& name,
                        const std::string& eventname, double revenue) {
    LogAdLine(kBaseTag, sdk, type, name, eventname, revenue);
}
void BaseCoreSDK::LogUserEvent(const std::string& e, std::int32_t times) {
    // The count is an integer and LogLine takes two texts, so this record formats its line
    // directly.
    LogUtil::LogFormat(Tagged(kBaseTag, kUserEvent), e, times);
}
void BaseCoreSDK::LogUserStatus(const std::string& name, const std::string& value) { LogLine(kBaseTag, kUserStatus, name, value); }
void BaseCoreSDK::LogNormal(const std::string& name, const std::string& value) { LogLine(kBaseTag, kNormal, name, value); }
void BaseCoreSDK::LogNormalForJson(const std::string& name, const std::string& mapJsonStr) {
    LogLine(kBaseTag, kNormalForJson, name, mapJsonStr);
}

void AndroidCoreSDK::SetSDKName() { sdkName_ = "Android"; }

// Decides once whether the Java class can be used; the later calls rely on hasClass_ and do not
// probe again. The flag is cleared first, so a repeated Init off Android cannot keep an old true.
void AndroidCoreSDK::InitPlatform() {
    hasClass_ = false;
    if (!native::RuntimePlatform::IsAndroid()) return;
    hasClass_ = native::NativeBridge::Instance().IsDefined(kClassName, "init");
    if (hasClass_) CallVoidStaticApi("init");
}

// Forwards one record to the static Java method of the given name. The arguments must match that
// method's parameters in order and type, as nothing here checks them at compile time.
template <typename... Args>
void AndroidCoreSDK::CallVoidStaticApi(const char* method, Args&&... args) {
    try {
        // Thrown inside the try on purpose: a missing class takes the same path as a failed native
        // call, ending as one error line, and the caller carries on.
        if (!hasClass_) throw native::NativeError(std::string("no Android class ") + kClassName);
        native::NativeBridge::Instance().CallStatic(kClassName, method, std::forward<Args>(args)...);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("[AndroidCoreSDK]CallVoidStaticApi Exception: ") + e.what());
    }
}

void AndroidCoreSDK::OnLoginSuccess(const std::string& uid, const std::string& url) {
    CallVoidStaticApi("onLoginSuccess", uid, url);
    // Written whether or not the native call worked, so this line shows that the record was
    // requested, not that it was delivered. The other records behave the same way.
    LogUtil::Log(Tagged(kAndroidTag, "onLoginSuccess"));
}
void AndroidCoreSDK::LogAd(const std::string& sdk, const std::string& type, const std::string& id,
                           const std::string& name, const std::string& eventname, double revenue) {
    CallVoidStaticApi("logAd", sdk, type, id, name, eventname, revenue);
    LogAdLine(kAndroidTag, sdk, type, name, eventname, revenue);
}
void AndroidCoreSDK::LogUserEvent(const std::string& e, std::int32_t times) {
    CallVoidStaticApi("logUserEvent", e, times);
    LogUtil::LogFormat(Tagged(kAndroidTag, kUserEvent), e, times);
}
void AndroidCoreSDK::LogUserStatus(const std::string& name, const std::string& value) {
    CallVoidStaticApi("logUserStatus", name, value);
    LogLine(kAndroidTag, kUserStatus, name, value);
}
void AndroidCoreSDK::LogNormal(const std::string& name, const std::string& value) {
    CallVoidStaticApi("logNormal", name, value);
    LogLine(kAndroidTag, kNormal, name, value);
}
void AndroidCoreSDK::LogNormalForJson(const std::string& name, const std::string& mapJsonStr) {
    CallVoidStaticApi("logNormalForJson", name, mapJsonStr);
    LogLine(kAndroidTag, kNormalForJson, name, mapJsonStr);
}

void iOSCoreSDK::SetSDKName() { sdkName_ = "iOS"; }

// Off iOS the native functions fail; the failure stays here.
template <typename F>
void iOSCoreSDK::Guard(const char* function, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("[iOSCoreSDK]") + function + " Exception: " + e.what());
    }
}

void iOSCoreSDK::OnLoginSuccess(const std::string& uid, const std::string& url) {
    Guard("onLoginSuccess", [&] { native::iOSCoreSDKApi::onLoginSuccess(uid, url); });
    LogUtil::Log(Tagged(kiOSTag, "onLoginSuccess"));
}
void iOSCoreSDK::LogAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
                       const std::string& eventname, double revenue) {
    Guard("logAd", [&] { native::iOSCoreSDKApi::logAd(sdk, type, id, name, eventname, revenue); });
    LogAdLine(kiOSTag, sdk, type, name, eventname, revenue);
}
void iOSCoreSDK::LogUserEvent(const std::string& e, std::int32_t times) {
    Guard("logUserEvent", [&] { native::iOSCoreSDKApi::logUserEvent(e, times); });
    LogUtil::LogFormat(Tagged(kiOSTag, kUserEvent), e, times);
}
void iOSCoreSDK::LogUserStatus(const std::string& name, const std::string& value) {
    Guard("logUserStatus", [&] { native::iOSCoreSDKApi::logUserStatus(name, value); });
    LogLine(kiOSTag, kUserStatus, name, value);
}
void iOSCoreSDK::LogNormal(const std::string& name, const std::string& value) {
    Guard("logNormal", [&] { native::iOSCoreSDKApi::logNormal(name, value); });
    LogLine(kiOSTag, kNormal, name, value);
}
void iOSCoreSDK::LogNormalForJson(const std::string& name, const std::string& mapJsonStr) {
    Guard("logNormalForJson", [&] { native::iOSCoreSDKApi::logNormalForJson(name, mapJsonStr); });
    LogLine(kiOSTag, kNormalForJson, name, mapJsonStr);
}

// Safe to call again: each start drops the earlier object and root before making new ones. The
// object passed in is shared, so a caller that keeps its own pointer keeps it alive after Dispose.
void CoreSDK::Init(std::shared_ptr<BaseCoreSDK> sdk) {
    // A function-local static, so Dispose is registered once, on the first Init, however often
    // Init runs.
    static const engine::RegisterReset reset("CoreSDK", &CoreSDK::Dispose);
    // Has to come before CreateRoot: run later, it would destroy the new root and clear the new
    // object.
    Dispose();
    LogUtil::Log("[CoreSDK]Init");
    engine::GameObject* root = FrameRoot::CreateRoot(kRootName);
    root_ = root;
    current_ = sdk ? std::move(sdk) : std::make_shared<AndroidCoreSDK>();
    // Must precede the receiver's set-up, because SDKName() is empty until Init has named the SDK.
    current_->Init();
    // Without a root the analytics still work through current_; only the receiver is missing, and
    // CallBackApi() finds the handle Dispose has just reset.
    if (root == nullptr) return;
    CoreSDKCallBackApi* receiver = root->AddComponent<CoreSDKCallBackApi>();
    if (receiver != nullptr) receiver->channelDefine = current_->SDKName();
    callBackApi_ = receiver;
}

// Can be called at any time, even before the first Init or twice in a row, since empty pointers
// and handles are skipped or reset again. Afterwards Current() is null and Name() returns an empty
// text until the next Init.
void CoreSDK::Dispose() {
    current_.reset();
    // A second start replaces the first root.
    if (auto* old = root_.Get()) engine::Object::DestroyImmediate(old);
    root_.Reset();
    callBackApi_.Reset();
}

engine::GameObject* CoreSDK::Root() { return root_.Get(); }

}  // namespace tovrane::channel
