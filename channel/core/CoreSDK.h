#pragma once
// The game's own analytics records (login success, ad impressions and clicks, user events and
// status values, free-form records), apart from the channel's event calls. The base only logs
// them; the Android one calls static methods of "com.appsflyer.events.Events", the iOS one the
// native iOS functions. CoreSDK holds the current object, chosen by the bootstrap.
#include <cstdint>
#include <memory>
#include <string>

#include "channel/core/ISDK.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tovrane::engine {
class GameObject;
}

namespace tovrane::channel {

// The receiver on "[CoreSDK]": it only names the SDK; nothing calls back yet.
class CoreSDKCallBackApi : public engine::Component {
public:
    std::string channelDefine;
};

class BaseCoreSDK : public ISDK {
public:
    ~BaseCoreSDK() override = default;

    // Names the SDK and sets its platform side up.
    void Init();
    const std::string& SDKName() const { return sdkName_; }

    virtual void OnLoginSuccess(const std::string& uid, const std::string& url);
    virtual void LogAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
                       const std::string& eventname, double revenue);
    virtual void LogUserEvent(const std::string& e, std::int32_t times);
    virtual void LogUserStatus(const std::string& name, const std::string& value);
    virtual void LogNormal(const std::string& name, const std::string& value);
    virtual void LogNormalForJson(const std::string& name, const std::string& mapJsonStr);

protected:
    virtual void SetSDKName();
    virtual void InitPlatform() {}
    // The default log lines under another class tag ("[AndroidCoreSDK]").
    void LogLine(const char* tag, const char* operation, const std::string& a, const std::string& b) const;
    void LogAdLine(const char* tag, const std::string& sdk, const std::string& type, const std::string& name,
                   const std::string& eventname, double revenue) const;

    std::string sdkName_;
};

class AndroidCoreSDK : public BaseCoreSDK {
public:
    static constexpr const char* kClassName = "com.appsflyer.events.Events";

    void OnLoginSuccess(const std::string& uid, const std::string& url) override;
    void LogAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventname, double revenue) override;
    void LogUserEvent(const std::string& e, std::int32_t times) override;
    void LogUserStatus(const std::string& name, const std::string& value) override;
    void LogNormal(const std::string& name, const std::string& value) override;
    void LogNormalForJson(const std::string& name, const std::string& mapJsonStr) override;

protected:
    void SetSDKName() override;
    void InitPlatform() override;

private:
    template <typename... Args>
    void CallVoidStaticApi(const char* method, Args&&... args);

    bool hasClass_ = false;
};

class iOSCoreSDK : public BaseCoreSDK {
public:
    void OnLoginSuccess(const std::string& uid, const std::string& url) override;
    void LogAd(const std::string& sdk, const std::string& type, const std::string& id, const std::string& name,
               const std::string& eventname, double revenue) override;
    void LogUserEvent(const std::string& e, std::int32_t times) override;
    void LogUserStatus(const std::string& name, const std::string& value) override;
    void LogNormal(const std::string& name, const std::string& value) override;
    void LogNormalForJson(const std::string& name, const std::string& mapJsonStr) override;

protected:
    void SetSDKName() override;

private:
    template <typename F>
    void Guard(const char* function, F&& call);
};

class CoreSDK {
public:
    static void PreInit() {}
    // Null picks the Android one.
    static void Init(std::shared_ptr<BaseCoreSDK> sdk = nullptr);
    static void Dispose();
    static BaseCoreSDK* Current() { return current_.get(); }
    static std::string Name() { return current_ ? current_->SDKName() : std::string(); }
    static CoreSDKCallBackApi* CallBackApi() { return callBackApi_.Get(); }
    static engine::GameObject* Root();

    static constexpr const char* kRootName = "[CoreSDK]";

private:
    static inline std::shared_ptr<BaseCoreSDK> current_;
    static inline engine::Handle<engine::GameObject> root_;
    static inline engine::Handle<CoreSDKCallBackApi> callBackApi_;
};

}  // namespace tovrane::channel
