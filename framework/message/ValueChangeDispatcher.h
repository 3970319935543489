#pragma once
// Old and new value of a stored field, announced under the field's key before DataChangeDispatcher
// hears the same key. One dispatcher per value type, each reusing one record for every change.
#include <string>
#include <utility>

#include "framework/message/BaseDispatcher.h"

namespace tovrane {

template <typename T>
struct ValueChange {
    T oldValue{};
    T newValue{};

    ValueChange() = default;
    ValueChange(T oldValue_, T newValue_) : oldValue(std::move(oldValue_)), newValue(std::move(newValue_)) {}
};

template <typename Self, typename T>
class BaseValueChangeDispatcher : public BaseDispatcher<Self, std::string, const ValueChange<T>&> {
public:
    // Shared by every change of this type: a listener that keeps it sees later changes.
    ValueChange<T>& changeRecord() { return changeRecord_; }
    const ValueChange<T>& changeRecord() const { return changeRecord_; }

private:
    ValueChange<T> changeRecord_;
};

template <typename T>
class ValueChangeDispatcher : public BaseValueChangeDispatcher<ValueChangeDispatcher<T>, T> {};

// The game-data version key announces here; same shape, its own instances and records.
template <typename T>
class PropertyChangeDispatcher : public BaseValueChangeDispatcher<PropertyChangeDispatcher<T>, T> {};

}  // namespace tovrane
