#pragma once
// Re-centring a root on what it shows: CenterRootPosSubObj moves the root's pivot to the centre of
// its renderers' box, CombineSubCollider replaces the colliders below a root by one box around it.
// Both work on the root's unrotated, unscaled placement at the origin and restore it afterwards.
#include "platform/engine/Component.h"

namespace tovrane {

class CenterRootPosSubObj : public engine::Component {
public:
    static void Center(engine::GameObject* root);
    void Center() { Center(gameObject()); }
};

class CombineSubCollider : public engine::Component {
public:
    static void Combine(engine::GameObject* root);
    void Combine() { Combine(gameObject()); }
};

}  // namespace tovrane
