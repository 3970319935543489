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

}  // namespace tovrane
