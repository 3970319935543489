#pragma once
// Objects of the native side as the phone's runtime hands them out: every class handle, string and
// map the game makes or receives is a local reference that it must release, and the table counts
// the live ones, so a test can see a reference left behind on any path. Built in are the classes
// "java.lang.String", "java.util.HashMap" (its "put" looked up by signature) and the boxed values
// "java.lang.Long", "java.lang.Double" and "java.lang.Boolean"; any class with a method on the
// bridge can be found. Failures throw NativeError, as the bridge's calls do.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/native/NativeBridge.h"

namespace tovrane::native {

struct NativeMethodId {
    std::string className;
    std::string name;
    std::string signature;
};

class NativeObjects {
public:
    static constexpr const char* kString = "java.lang.String";
    static constexpr const char* kHashMap = "java.util.HashMap";
    static constexpr const char* kLong = "java.lang.Long";
    static constexpr const char* kDouble = "java.lang.Double";
    static constexpr const char* kBoolean = "java.lang.Boolean";
    static constexpr const char* kPutSignature = "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;";

    static NativeObjects& Instance();

    // A handle of the class; a class neither built in nor on the bridge throws.
    ObjectRef FindClass(const std::string& className);
    ObjectRef NewString(std::string_view text);
    // A new "java.util.HashMap", or a boxed value of one of the value classes from its text form.
    ObjectRef NewObject(const std::string& className, std::string_view value = {});
    // The object's class must have the method with exactly this signature.
    NativeMethodId GetMethodID(ObjectRef object, const std::string& name, const std::string& signature);
    // "put" of a map: the answer is a new reference to the value the key held before, or null.
    ObjectRef CallObjectMethod(ObjectRef object, const NativeMethodId& method, ObjectRef key, ObjectRef value);
    void DeleteLocalRef(ObjectRef ref);

    // A static method of the class behind the handle, through the bridge.
    template <typename R = void, typename... Args>
    R CallStatic(ObjectRef classRef, const std::string& method, Args&&... args) {
        return NativeBridge::Instance().CallStatic<R>(ClassOf(classRef), method, std::forward<Args>(args)...);
    }

    std::size_t LiveLocalRefs() const;

    // What the native side reads of an argument; none for a null or released reference.
    std::optional<std::string> ClassNameOf(ObjectRef ref) const;
    std::optional<std::string> TextOf(ObjectRef ref) const;
    // A map's entries with each value in its text form.
    std::optional<NativeMap> EntriesOf(ObjectRef ref) const;

    // Forgets every object (a test's fresh start).
    void Reset();

private:
    struct Value {
        std::string className;
        std::string text;
    };
    struct Object {
        std::string className;
        std::string text;  // a string's or a boxed value's text, a class handle's class name
        bool isClass = false;
        std::map<std::string, Value> entries;  // a map's, keyed by the key string
    };

    ObjectRef Add(std::shared_ptr<Object> object);
    std::shared_ptr<Object> Find(ObjectRef ref) const;
    std::string ClassOf(ObjectRef classRef) const;

    mutable std::mutex mutex_;
    std::uint32_t nextId_ = 1;
    std::map<std::uint32_t, std::shared_ptr<Object>> refs_;
};

// Releases its reference when it goes out of scope, on every path out.
class LocalRef {
public:
    LocalRef() = default;
    explicit LocalRef(ObjectRef ref) : ref_(ref) {}
    ~LocalRef() { Reset(); }
    LocalRef(LocalRef&& other) noexcept : ref_(std::exchange(other.ref_, {})) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            Reset();
            ref_ = std::exchange(other.ref_, {});
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;

    ObjectRef get() const { return ref_; }
    void Reset() {
        if (ref_) NativeObjects::Instance().DeleteLocalRef(std::exchange(ref_, {}));
    }

private:
    ObjectRef ref_;
};

}  // namespace tovrane::native
