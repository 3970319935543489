#pragma once
#include <memory>

#include "framework/singleton/IMgr.h"
#include "framework/singleton/SimpleSingleton.h"

namespace tovrane {

// A plain lazy singleton that is also a manager with the three lifecycle flags.
template <class T>
class Singleton : public IMgr {
public:
    static T* Instance() {
        if (!instance_) {
            instance_.reset(new T());
            instance_->OnInstanceCreated();
        }
        return instance_.get();
    }
    static bool HasInstance() { return instance_ != nullptr; }

    bool IsInit() const { return isInit_; }
    bool IsStartUp() const { return isStartUp_; }
    bool IsDispose() const { return isDispose_; }

    virtual void OnInstanceCreated() { isDispose_ = false; }
    void Init() override { isInit_ = true; }
    void StartUp() override { isStartUp_ = true; }
    void DisposeBefore() override {
        isDispose_ = true;
        isInit_ = false;
        isStartUp_ = false;
    }
    void Dispose() override {
        if (instance_.get() == this) detail::Retired<T>::list.push_back(std::move(instance_));
    }

protected:
    Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
    bool isInit_ = false;
    bool isStartUp_ = false;
    bool isDispose_ = false;
};

}  // namespace tovrane
