#pragma once
// Small components that effects and templates carry: a shader fill colour and phase, a random arc
// flight, a timed task, a lightmap index for a combined mesh and a sprite's half extents for sorting.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class MPBFillColor : public engine::Component {
public:
    static int FillColorId();
    static int FillPhaseId();

    engine::Color color;
    float phase = 0;

    void SetProperty(engine::Color c);
    void SetProperty(float p);
    void SetProperty(engine::Color c, float p);
    void ApplyPropertyBlock();
    void ApplyPropertyBlock(engine::Color c);
    void ApplyPropertyBlock(float p);
    void ApplyPropertyBlock(engine::Color c, float p);
    void ApplyComponentPropertyBlock() { ApplyPropertyBlock(color, phase); }
    const engine::MaterialPropertyBlock* block() const { return block_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    std::unique_ptr<engine::Component> Clone() const override;

private:
    engine::Handle<engine::MeshRenderer> renderer_;
    std::unique_ptr<engine::MaterialPropertyBlock> block_;
};

// Flies from `from` to `to` along an arc bent by a random offset, in one second, then removes itself.
class RandomArcsMotionMB : public engine::Component {
public:
    static constexpr float RemoveDelay = 0.2f;

    engine::Handle<engine::GameObject> from;
    engine::Handle<engine::GameObject> to;
    engine::Vector2 offset;
    float elapsed = 0;
    bool moving = false;

protected:
    void Start() override;
    void Update() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<RandomArcsMotionMB>(*this); }
};

// Runs a task on its object after `duration` seconds of game time (at once for 0).
class EffectTaskMB : public engine::Component {
public:
    using Task = Delegate<void(engine::GameObject*)>;

    float duration = 2;
    bool isFollowObj = true;
    Task taskFunc;
    bool timing = false;
    float elapsed = 0;

    // Stops the timing and rewinds it.
    void Reset();
    // As at start: the task at once for duration 0, else timing starts (from the elapsed time kept).
    void Begin();

protected:
    void Start() override { Begin(); }
    void Update() override;
    void OnDisable() override { Reset(); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EffectTaskMB>(*this); }

private:
    void RunTask();
};

class CombineSubMesh : public engine::Component {
public:
    int lightmapIndex = -1;

protected:
    void Awake() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CombineSubMesh>(*this); }
};

// Keeps a sprite's half extents and a floor height for position-based sorting.
class PosSortingOrder2DMB : public engine::Component {
public:
    static constexpr float SortingFactor = 100;

    float m_floorHeight = 0;
    float halfWidth() const { return halfWidth_; }
    float halfHeight() const { return halfHeight_; }

    void ClearFloorHeight();
    void DebugSortingOrder();

protected:
    void Start() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PosSortingOrder2DMB>(*this); }

private:
    engine::Handle<engine::SpriteRenderer> sprite_;
    float halfWidth_ = 0;
    float halfHeight_ = 0;
};

}  // namespace tovrane
