#pragma once
// The game's calls into native code: a named method of a named class with typed arguments and a
// text, integer or bool answer. Nothing native is linked in this build, so a simulated native side
// stands behind it: whoever plays the phone (the desktop start-up, a test) defines the methods.
// A call the native side cannot serve throws NativeError, as the phone's runtime would; callers
// guard their calls so the game never sees it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace tovrane::native {

using NativeMap = std::map<std::string, std::string>;

// A local reference to an object of the native side (NativeObjects.h); 0 is the null reference,
// which a text parameter also takes, as a Java String parameter takes null.
struct ObjectRef {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ObjectRef, ObjectRef) = default;
};

using NativeArg = std::variant<std::string, std::int32_t, std::int64_t, float, double, bool, NativeMap, ObjectRef>;
using NativeArgs = std::vector<NativeArg>;
// monostate is a method without result, or a null text.
using NativeAnswer = std::variant<std::monostate, std::string, std::int32_t, bool>;

// The kinds of NativeArg, in its order: a method declared with a signature refuses a call whose
// arguments differ in count, kind or width, as the phone's runtime would.
enum class ArgKind : std::size_t { Text, Int32, Int64, Float, Double, Bool, Map, Object };
using Signature = std::vector<ArgKind>;

struct NativeCall {
    std::string className;
    std::string method;
    NativeArgs args;
};

class NativeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class NativeBridge {
public:
    using Method = std::function<NativeAnswer(const NativeArgs& args)>;

    static NativeBridge& Instance();

    // The simulated native side. Defining a method again replaces it. With a signature, a call
    // whose arguments do not match it throws before the body runs.
    void Define(const std::string& className, const std::string& method, Method body);
    void Define(const std::string& className, const std::string& method, Signature signature, Method body);
    void Undefine(const std::string& className, const std::string& method);
    bool IsDefined(const std::string& className, const std::string& method) const;
    // A class exists on the native side while it has a defined method.
    bool HasClass(const std::string& className) const;

    // CallStatic(cls, "vibrate", 20ll, 5) ignores any answer;
    // CallStatic<std::string>(cls, "lang") answers a text (a null text as ""),
    // CallStatic<std::int32_t> and CallStatic<bool> the other two kinds.
    template <typename R = void, typename... Args>
    R CallStatic(const std::string& className, const std::string& method, Args&&... args) {
        static_assert(std::is_void_v<R> || std::is_same_v<R, std::string> || std::is_same_v<R, std::int32_t> ||
                          std::is_same_v<R, bool>,
                      "native methods answer a text, a 32-bit integer or a bool");
        NativeAnswer answer = Invoke(className, method, NativeArgs{ToArg(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<R>) {
            return Convert<R>(className, method, answer);
        }
    }

    // Objects of the native side are named: a static field holds an object's name (none when
    // unset), and an object's methods are called as CallStatic on that name.
    void SetStaticField(const std::string& className, const std::string& field, std::string objectName);
    std::optional<std::string> GetStaticField(const std::string& className, const std::string& field) const;

    // Every call made, oldest first; kept up to a bound so a long run does not grow without end.
    std::vector<NativeCall> Calls() const;
    std::size_t CallCount(const std::string& className, const std::string& method) const;
    void ClearCalls();

    // Forgets every defined method and every recorded call.
    void Reset();

    static constexpr std::size_t kMaxRecordedCalls = 4096;

private:
    NativeAnswer Invoke(const std::string& className, const std::string& method, NativeArgs args);

    static NativeArg ToArg(std::string_view v) { return std::string(v); }
    static NativeArg ToArg(const char* v) { return std::string(v ? v : ""); }
    static NativeArg ToArg(std::string v) { return v; }
    static NativeArg ToArg(bool v) { return v; }
    static NativeArg ToArg(float v) { return v; }
    static NativeArg ToArg(double v) { return v; }
    static NativeArg ToArg(NativeMap v) { return v; }
    static NativeArg ToArg(ObjectRef v) { return v; }
    template <typename T>
        requires(std::is_integral_v<std::remove_cvref_t<T>> && !std::is_same_v<std::remove_cvref_t<T>, bool>)
    static NativeArg ToArg(T v) {
        if constexpr (sizeof(T) <= sizeof(std::int32_t)) {
            return static_cast<std::int32_t>(v);
        } else {
            return static_cast<std::int64_t>(v);
        }
    }

    template <typename R>
    static R Convert(const std::string& className, const std::string& method, const NativeAnswer& answer) {
        if constexpr (std::is_same_v<R, std::string>) {
            if (std::holds_alternative<std::monostate>(answer)) return {};
        }
        if (const R* value = std::get_if<R>(&answer)) return *value;
        throw NativeError("wrong result type from " + className + "." + method);
    }

    mutable std::mutex mutex_;
    struct Entry {
        std::optional<Signature> signature;
        Method body;
    };
    std::map<std::pair<std::string, std::string>, Entry> methods_;
    std::map<std::pair<std::string, std::string>, std::string> fields_;
    std::vector<NativeCall> calls_;
};

}  // namespace tovrane::native
