#include "platform/native/NativeBridge.h"

#include <algorithm>
#include <exception>

namespace tovrane::native {

NativeBridge& NativeBridge::Instance() {
    static NativeBridge bridge;
    return bridge;
}

void NativeBridge::Define(const std::string& className, const std::string& method, Method body) {
    std::lock_guard lock(mutex_);
    methods_[{className, method}] = std::move(body);
}

void NativeBridge::Undefine(const std::string& className, const std::string& method) {
    std::lock_guard lock(mutex_);
    methods_.erase({className, method});
}

bool NativeBridge::IsDefined(const std::string& className, const std::string& method) const {
    std::lock_guard lock(mutex_);
    return methods_.contains({className, method});
}

NativeAnswer NativeBridge::Invoke(const std::string& className, const std::string& method, NativeArgs args) {
    Method body;
    {
        std::lock_guard lock(mutex_);
        if (calls_.size() >= kMaxRecordedCalls) calls_.erase(calls_.begin());
        calls_.push_back({className, method, args});
        auto it = methods_.find({className, method});
        if (it != methods_.end()) body = it->second;
    }
    if (!body) throw NativeError("no such method: " + className + "." + method);
    // Run outside the lock: a native method may answer through the messenger or define others.
    try {
        return body(args);
    } catch (const NativeError&) {
        throw;
    } catch (const std::exception& e) {
        throw NativeError(className + "." + method + ": " + e.what());
    } catch (...) {
        throw NativeError(className + "." + method + ": unknown native failure");
    }
}

std::vector<NativeCall> NativeBridge::Calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::size_t NativeBridge::CallCount(const std::string& className, const std::string& method) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(calls_.begin(), calls_.end(), [&](const NativeCall& call) {
        return call.className == className && call.method == method;
    }));
}

void NativeBridge::ClearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void NativeBridge::Reset() {
    std::lock_guard lock(mutex_);
    methods_.clear();
    calls_.clear();
}

}  // namespace tovrane::native
