#pragma once
// Where the scene-object pools put what they hand out and what comes back. Held as weak handles:
// a root destroyed by its owner simply stops being used.
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace tovrane {

class PoolRoots {
public:
    // The default parent is the template's parent now, not whenever objects are taken later.
    void Set(const engine::GameObject* templateObject, engine::Transform* releaseRoot, engine::Transform* getRoot);
    void Reset() { *this = PoolRoots(); }

    // Under getRoot, else under the default parent; with neither alive it keeps the parent it has.
    void MoveToTaken(engine::GameObject* obj) const;
    void MoveToReleased(engine::GameObject* obj) const;

    engine::GameObject* defaultParent() const { return defaultParent_.Get(); }
    engine::GameObject* releaseRoot() const { return releaseRoot_.Get(); }
    engine::GameObject* getRoot() const { return getRoot_.Get(); }

    // The one failure both pools share: a Get with no live template to clone.
    static void LogNoTemplate(const char* classTag);

private:
    engine::Handle<engine::GameObject> defaultParent_;
    engine::Handle<engine::GameObject> releaseRoot_;
    engine::Handle<engine::GameObject> getRoot_;
};

}  // namespace tovrane
