#pragma once
// A reference count with a hook for the moment it drops to zero.

namespace tovrane {

class IRefCounted {
public:
    virtual ~IRefCounted() = default;
    virtual int refCount() const = 0;
    virtual void Retain() = 0;
    virtual void Release() = 0;
};

class RefCountedObject : public IRefCounted {
public:
    int refCount() const override { return refCount_; }
    void Retain() override { ++refCount_; }
    // Only the step from 1 to 0 runs the hook; releasing below zero just counts on.
    void Release() override {
        if (refCount_-- == 1) OnRefZero();
    }

protected:
    virtual void OnRefZero() {}

private:
    int refCount_ = 0;
};

}  // namespace tovrane
