#pragma once
// A value that tells its owner when it really changes: the callback gets (old, new) after the new
// value is stored, so reading Value() inside it gives the new one.
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/text/Format.h"
#include "platform/engine/Delegate.h"

namespace tovrane {

template <typename T>
class BindableValue {
public:
    using Callback = Delegate<void(const T& oldValue, const T& newValue)>;

    BindableValue() = default;
    explicit BindableValue(T data) : value_(std::move(data)) {}
    BindableValue(T data, Callback onDataChanged) : value_(std::move(data)), onDataChanged_(std::move(onDataChanged)) {}

    const T& Value() const { return value_; }
    // Equal values (the type's own ==) change nothing and call nothing.
    void SetValue(T value) {
        if (value == value_) return;
        T old = std::exchange(value_, std::move(value));
        if (onDataChanged_) onDataChanged_(old, value_);
    }
    void SetWithoutNotify(T value) { value_ = std::move(value); }
    // (current, current)
    void NotifyNow() {
        if (onDataChanged_) onDataChanged_(value_, value_);
    }

    // An absent pointer-like value reads "null".
    std::string ToString() const { return TextOf(value_); }

private:
    template <typename U>
    static std::string TextOf(const U& value) {
        if constexpr (std::is_pointer_v<U>) {
            return value == nullptr ? "null" : TextOf(*value);
        } else if constexpr (requires { value.get(); value == nullptr; }) {
            return value == nullptr ? "null" : TextOf(*value);
        } else if constexpr (requires { value.has_value(); *value; }) {
            return value.has_value() ? TextOf(*value) : "null";
        } else if constexpr (std::is_constructible_v<FormatArg, const U&>) {
            return tovrane::ToText(FormatArg(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }

    T value_{};
    Callback onDataChanged_;
};

}  // namespace tovrane
