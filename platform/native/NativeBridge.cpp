/*
 * Keeps a table of callable bodies keyed by class and method name, a table of static fields and a
 * bounded log of calls, all under one mutex. A typed call from the header's template reaches
 * Invoke as a list of variants, is logged, looked up, checked against any signature and run; the
 * answer then goes back to the template for conversion. Lookup happens on each call, so a
 * definition may be replaced between calls.
 */
#include "platform/native/NativeBridge.h"

#include <algorithm>
#include <exception>

namespace tovrane::native {

namespace {
// Compares each variant's index with the number of its ArgKind, so the two lists must keep the
// same order. A 64-bit argument has index 2 and fails against Int32, which is 1.
bool Matches(const Signature& signature, const NativeArgs& args) {
    if (signature.size() != args.size()) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto* object = std::get_if<ObjectRef>(&args[i]);
        // Only a null reference passes as text; a non-null one falls through and fails on its
        // index.
        if (signature[i] == ArgKind::Text && object && !*object) continue;
        if (args[i].index() != static_cast<std::size_t>(signature[i])) return false;
    }
    return true;
}
}  // namespace

NativeBridge& NativeBridge::Instance() {
    static NativeBridge bridge;
    return bridge;
}

void NativeBridge::Define(const std::string& className, const std::string& method, Method body) {
    std::lock_guard lock(mutex_);
    // Without a signature Invoke skips the argument check, whereas an empty signature accepts only
    // a call with no arguments.
    methods_[{className, method}] = Entry{std::nullopt, std::move(body)};
}

void NativeBridge::Define(const std::string& className, const std::string& method, Signature signature, Method body) {
    std::lock_guard lock(mutex_);
    methods_[{className, method}] = Entry{std::move(signature), std::move(body)};
}

void NativeBridge::SetStaticField(const std::string& className, const std::string& field, std::string objectName) {
    std::lock_guard lock(mutex_);
    fields_[{className, field}] = std::move(objectName);
}

std::optional<std::string> NativeBridge::GetStaticField(const std::string& className, const std::string& field) const {
    std::lock_guard lock(mutex_);
    auto it = fields_.find({className, field});
    if (it == fields_.end()) return std::nullopt;
    return it->second;
}

void NativeBridge::Undefine(const std::string& className, const std::string& method) {
    std::lock_guard lock(mutex_);
    methods_.erase({className, method});
}

bool NativeBridge::IsDefined(const std::string& className, const std::string& method) const {
    std::lock_guard lock(mutex_);
    return methods_.contains({className, method});
}

bool NativeBridge::HasClass(const std::string& className) const {
    std::lock_guard lock(mutex_);
    // Keys sort by class, then method, so this finds the first key at or after the class. With
    // only A and C defined, asking for B lands on C, and the name comparison rejects it.
    auto it = methods_.lower_bound({className, std::string()});
    return it != methods_.end() && it->first.first == className;
}

NativeAnswer NativeBridge::Invoke(const std::string& className, const std::string& method, NativeArgs args) {
    Method body;
    std::optional<Signature> signature;
    {
        std::lock_guard lock(mutex_);
        // At 4096 entries the oldest goes first, so the log stays at that size.
        if (calls_.size() >= kMaxRecordedCalls) calls_.erase(calls_.begin());
        // Logged before the lookup, so calls that fail below are recorded too; args is copied
        // because the body still needs it.
        calls_.push_back({className, method, args});
        auto it = methods_.find({className, method});
        if (it != methods_.end()) {
            // Copied out so that Undefine or Reset cannot destroy the function while it runs.
            body = it->second.body;
            signature = it->second.signature;
        }
    }
    if (!body) throw NativeError("no such method: " + className + "." + method);
    if (signature && !Matches(*signature, args))
        throw NativeError("wrong argument types for " + className + "." + method);
    // Run outside the lock: a native method may answer through the messenger or define others.
    try {
        return body(args);
    } catch (const NativeError&) {
        // NativeError is itself a std::exception, so it must be caught first to keep its message
        // without a second prefix.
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

// Counts only what the log still holds, so calls dropped at the bound or by ClearCalls are not
// included.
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

// Static fields are dropped as well, unlike in ClearCalls, which leaves definitions and fields in
// place.
void NativeBridge::Reset() {
    std::lock_guard lock(mutex_);
    methods_.clear();
    fields_.clear();
    calls_.clear();
}

}  // namespace tovrane::native
