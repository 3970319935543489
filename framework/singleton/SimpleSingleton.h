#pragma once
#include <memory>
#include <vector>

#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace detail {
// Forgotten instances are parked, not freed: callers up the stack may still hold them (a manager
// disposed inside the pass that walks the manager list).
template <class T>
struct Retired {
    static inline std::vector<std::unique_ptr<T>> list;
};
}  // namespace detail

// A plain lazy singleton. T needs a constructor without arguments (private ones: befriend the base).
template <class T>
class SimpleSingleton {
public:
    static T* Instance() {
        if (!instance_) {
            instance_.reset(new T());
            engine::ResetRegistry::AddFor<T>([] {
                if (instance_) instance_->Dispose();
            });
        }
        return instance_.get();
    }
    static bool HasInstance() { return instance_ != nullptr; }

    virtual ~SimpleSingleton() = default;

    virtual void Dispose() {
        if (instance_.get() == this) detail::Retired<T>::list.push_back(std::move(instance_));
    }

protected:
    SimpleSingleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace tovrane
