#pragma once
#include <memory>

#include "framework/singleton/IMgr.h"
#include "framework/singleton/SimpleSingleton.h"
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

// A plain lazy singleton that is also a manager with the three lifecycle flags.
template <class T>
class Singleton : public ManagerFlags {
public:
    static T* Instance() {
        if (!instance_) {
            instance_.reset(new T());
            // A reset disposes the manager; the next Instance makes a fresh one.
            engine::ResetRegistry::AddFor<T>([] {
                if (instance_) instance_->Dispose();
            });
            instance_->OnInstanceCreated();
        }
        return instance_.get();
    }
    static bool HasInstance() { return instance_ != nullptr; }

    virtual void OnInstanceCreated() { ClearDisposed(); }
    void Dispose() override {
        if (instance_.get() == this) detail::Retired<T>::list.push_back(std::move(instance_));
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace tovrane
