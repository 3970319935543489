#pragma once
// The base of the board views: the world they belong to, its loader, their kind and whether they
// were disposed (the world skips the per-frame work of a disposed view).
#include <vector>

#include "game/board/DiceType.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

class GpWorld;
class DynamicAssetLoader;

class BaseEntity {
public:
    explicit BaseEntity(GpWorld& world);
    virtual ~BaseEntity() = default;
    BaseEntity(const BaseEntity&) = delete;
    BaseEntity& operator=(const BaseEntity&) = delete;

    virtual void Dispose() { disposed = true; }
    virtual void Update() {}

    GpWorld& world;
    DynamicAssetLoader& loader;
    EntityType entityType = EntityType::None;
    bool disposed = false;
};

// The first pooled component whose object is switched off: the views' pools hand these out again.
template <class T>
T* FirstInactive(const std::vector<engine::Handle<T>>& pool) {
    for (const auto& h : pool) {
        T* c = h.Get();
        if (c != nullptr && !c->gameObject()->activeSelf()) return c;
    }
    return nullptr;
}

}  // namespace tovrane
