#pragma once
#include <cstdint>

namespace tovrane {

// The manager contract the global start-up drives, pass by pass, over every registered manager.
class IMgr {
public:
    virtual ~IMgr() = default;
    // Numbered in the order managers are made, for the whole process: a new manager is told from
    // one that was freed without comparing addresses, which the allocator may reuse.
    std::uint64_t Serial() const { return serial_; }
    virtual void Init() = 0;
    virtual void StartUp() = 0;
    virtual void DisposeBefore() = 0;
    virtual void Dispose() = 0;

private:
    static inline std::uint64_t nextSerial_ = 0;
    std::uint64_t serial_ = ++nextSerial_;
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
