#pragma once
// Makes the game world once the main scene has been shown and decides whether the stored game is
// resumed (the board is shown) or not (the board waits hidden).
#include <any>

#include "framework/singleton/SingletonMono.h"

namespace tovrane {

class GpWorld;

class GpMgr : public BaseMonoMgr<GpMgr> {
public:
    void Init() override;
    void DisposeBefore() override;
    void OnGameStart(const std::any& param);
    GpWorld* world() const;

private:
    bool listening_ = false;
};

}  // namespace tovrane
