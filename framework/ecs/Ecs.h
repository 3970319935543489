#pragma once
// The skeleton of an entity-component arrangement: a world component, systems, entities and
// components whose hooks do nothing until a feature derives from them. The "Delay" kinds carry an
// active flag. Entity links are not owned: the world that makes entities outlives their parts.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace tovrane {

// The world's hooks are the component notices (Awake, Start, OnDestroy, Update, LateUpdate,
// FixedUpdate); a world overrides those it needs.
class BaseECSWorld : public engine::Component {
protected:
    BaseECSWorld() = default;
};

class EcsSystem {
public:
    explicit EcsSystem(BaseECSWorld* baseWorld = nullptr) : world(baseWorld) {}
    virtual ~EcsSystem() = default;
    virtual void Init() {}
    virtual void Dispose() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}

    engine::Handle<BaseECSWorld> world;
};

class EcsEntity {
public:
    virtual ~EcsEntity() = default;
    virtual void Init() {}
    virtual void Dispose() {}

    std::uint32_t entityId = 0;
    std::int32_t entityType = 0;
};

class EcsComponent {
public:
    virtual ~EcsComponent() = default;
    virtual void Dispose() {}

    EcsEntity* entity = nullptr;
};

class IEcsActive {
public:
    virtual ~IEcsActive() = default;
    virtual bool isActive() const = 0;
    virtual void SetActive(bool active) = 0;
};

class EcsElement : public IEcsActive {
public:
    bool isActive() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }

private:
    bool active_ = false;
};

class EcsEntityDelay : public EcsElement {
public:
    virtual void Init() {}
    virtual void Dispose() {}

    std::uint32_t entityId = 0;
    std::int32_t entityType = 0;
};

class EcsComponentDelay : public EcsElement {
public:
    virtual void Dispose() {}

    EcsEntityDelay* entity = nullptr;
};

class BaseMonoComponent : public engine::Component {
public:
    virtual void Dispose() {}

    EcsEntity* baseEntity = nullptr;
};

class BaseMonoComponentDelay : public engine::Component {
public:
    virtual void Dispose() {}

    EcsEntityDelay* baseEntity = nullptr;
};

class MonoComponent : public BaseMonoComponent {};

}  // namespace tovrane
