#pragma once
// Owns "[WorldSpace]" under the frame root, where world-space objects hang.
#include "framework/singleton/SingletonMono.h"

namespace tovrane {

class WorldSpaceMgr : public BaseMonoMgr<WorldSpaceMgr> {
public:
    // The base's Init, then the root (one only: a second Init keeps the root it made).
    void Init() override;
    // Under "[WorldSpace]", keeping local placement; nothing while the root does not exist.
    void In(engine::GameObject* obj);
    engine::GameObject* worldSpaceRoot() const;

protected:
    // The base's destruction, then the root goes too.
    void OnDestroy() override;
};

}  // namespace tovrane
