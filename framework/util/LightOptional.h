#pragma once
// An optional value with std::optional's everyday surface (none or one T; `emplace`, `reset`, `*`,
// `->`, `value`, `value_or`, comparison with none and with another) and the same value semantics.
// It exists for members that hundreds of classes in one header instantiate (the `data` of every
// message record): std::optional's many constrained members make each instantiation costly to
// compile, this one is a handful of plain members. The JSON rules treat it as an optional.
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

namespace tovrane {

template <typename T>
class LightOptional {
public:
    using value_type = T;

    LightOptional() noexcept {}
    LightOptional(std::nullopt_t) noexcept {}
    LightOptional(const T& value) { Construct(value); }
    LightOptional(T&& value) { Construct(std::move(value)); }
    LightOptional(const LightOptional& other) {
        if (other.engaged_) Construct(other.value_);
    }
    LightOptional(LightOptional&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (other.engaged_) Construct(std::move(other.value_));
    }
    // From a std::optional, as the JSON readers answer.
    template <typename U>
    LightOptional(const std::optional<U>& other) {
        if (other) Construct(*other);
    }
    template <typename U>
    LightOptional(std::optional<U>&& other) {
        if (other) Construct(std::move(*other));
    }
    ~LightOptional() { reset(); }

    LightOptional& operator=(std::nullopt_t) noexcept {
        reset();
        return *this;
    }
    LightOptional& operator=(const LightOptional& other) {
        if (other.engaged_) {
            Assign(other.value_);
        } else {
            reset();
        }
        return *this;
    }
    LightOptional& operator=(LightOptional&& other) noexcept(std::is_nothrow_move_constructible_v<T> &&
                                                             std::is_nothrow_move_assignable_v<T>) {
        if (other.engaged_) {
            Assign(std::move(other.value_));
        } else {
            reset();
        }
        return *this;
    }
    template <typename U>
    LightOptional& operator=(const std::optional<U>& other) {
        return *this = LightOptional(other);
    }
    template <typename U>
    LightOptional& operator=(std::optional<U>&& other) {
        return *this = LightOptional(std::move(other));
    }
    LightOptional& operator=(const T& value) {
        Assign(value);
        return *this;
    }
    LightOptional& operator=(T&& value) {
        Assign(std::move(value));
        return *this;
    }

    template <typename... Args>
    T& emplace(Args&&... args) {
        reset();
        Construct(std::forward<Args>(args)...);
        return value_;
    }
    void reset() noexcept {
        if (engaged_) {
            value_.~T();
            engaged_ = false;
        }
    }

    bool has_value() const noexcept { return engaged_; }
    explicit operator bool() const noexcept { return engaged_; }

    T& operator*() & noexcept { return value_; }
    const T& operator*() const& noexcept { return value_; }
    T&& operator*() && noexcept { return std::move(value_); }
    T* operator->() noexcept { return &value_; }
    const T* operator->() const noexcept { return &value_; }

    T& value() & { return Checked(), value_; }
    const T& value() const& { return Checked(), value_; }
    T&& value() && { return Checked(), std::move(value_); }
    template <typename U>
    T value_or(U&& fallback) const& {
        return engaged_ ? value_ : static_cast<T>(std::forward<U>(fallback));
    }

    // A copy as a std::optional, for code written against one.
    operator std::optional<T>() const { return engaged_ ? std::optional<T>(value_) : std::nullopt; }

    friend bool operator==(const LightOptional& a, std::nullopt_t) noexcept { return !a.engaged_; }
    friend bool operator==(const LightOptional& a, const LightOptional& b) {
        if (a.engaged_ != b.engaged_) return false;
        return !a.engaged_ || a.value_ == b.value_;
    }

private:
    template <typename... Args>
    void Construct(Args&&... args) {
        ::new (static_cast<void*>(&value_)) T(std::forward<Args>(args)...);
        engaged_ = true;
    }
    template <typename U>
    void Assign(U&& value) {
        if (engaged_) {
            value_ = std::forward<U>(value);
        } else {
            Construct(std::forward<U>(value));
        }
    }
    void Checked() const {
        if (!engaged_) throw std::bad_optional_access();
    }

    union {
        T value_;
    };
    bool engaged_ = false;
};

}  // namespace tovrane
