#pragma once

namespace tovrane {

// The manager contract the global start-up drives, pass by pass, over every registered manager.
class IMgr {
public:
    virtual ~IMgr() = default;
    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;
};

// The three lifecycle flags both manager bases carry; the base operations never read them.
class ManagerFlags : public IMgr {
public:
    bool IsInit() const { return isInit_; }
    bool IsStartUp() const { return isStartUp_; }
    bool IsDispose() const { return isDispose_; }

    void Init() override { isInit_ = true; }
    void StartUp() override { isStartUp_ = true; }
    void DisposeBefore() override {
        isDispose_ = true;
        isInit_ = false;
        isStartUp_ = false;
    }

protected:
    // A new instance starts with every flag clear.
    void ClearDisposed() { isDispose_ = false; }

private:
    bool isInit_ = false;
    bool isStartUp_ = false;
    bool isDispose_ = false;
};

}  // namespace tovrane
