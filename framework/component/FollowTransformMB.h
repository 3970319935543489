#pragma once
// Keeps its object on the target's world position (rotation and scale are not followed), at start
// and every frame. A missing or destroyed target leaves the object where it is.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

class FollowTransformMB : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;

protected:
    void Start() override { Follow(); }
    void Update() override { Follow(); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<FollowTransformMB>(*this); }

private:
    void Follow() {
        if (engine::GameObject* t = target.Get()) transform().SetPosition(t->transform().position());
    }
};

}  // namespace tovrane
