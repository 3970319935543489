/*
 * Gives effect objects their run-time behaviour through the engine's Awake, Start, Update and
 * OnDestroy calls. The fill colour component collects shader values in a property block and hands
 * them to the renderer in a separate step. The arc flight and the timed task both add up frame
 * time in Update, guarded by a flag that ends the work once it is done. The remaining components
 * read or set renderer data once, at start-up.
 */
#include "services/media/EffectComponents.h"

#include "framework/clock/TimeSource.h"
#include "framework/log/LogUtil.h"
#include "framework/math/MathUtil.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "services/media/MediaConst.h"

namespace tovrane {

int MPBFillColor::FillColorId() {
    static const int id = engine::Shader::PropertyToID(ShaderPropertyNames::FillColor);
    return id;
}

int MPBFillColor::FillPhaseId() {
    static const int id = engine::Shader::PropertyToID(ShaderPropertyNames::FillPhase);
    return id;
}

// Copies only the two settings; the copy has no renderer or block until its own Awake runs.
std::unique_ptr<engine::Component> MPBFillColor::Clone() const {
    auto copy = std::make_unique<MPBFillColor>();
    copy->color = color;
    copy->phase = phase;
    return copy;
}

void MPBFillColor::Awake() {
    renderer_ = GetComponent<engine::MeshRenderer>();
    block_ = std::make_unique<engine::MaterialPropertyBlock>();
}

void MPBFillColor::OnDestroy() {
    if (block_) block_->Clear();
    block_.reset();
}

// Changes only the block, not the color field, and does nothing before Awake or after OnDestroy.
// The renderer gets the value with the next ApplyPropertyBlock.
void MPBFillColor::SetProperty(engine::Color c) {
    if (block_) block_->SetColor(FillColorId(), c);
}
void MPBFillColor::SetProperty(float p) {
    if (block_) block_->SetFloat(FillPhaseId(), p);
}
void MPBFillColor::SetProperty(engine::Color c, float p) {
    SetProperty(c);
    SetProperty(p);
}

void MPBFillColor::ApplyPropertyBlock() {
    if (auto* r = renderer_.Get(); r && block_) r->SetPropertyBlock(*block_);
}
void MPBFillColor::ApplyPropertyBlock(engine::Color c) {
    SetProperty(c);
    ApplyPropertyBlock();
}
void MPBFillColor::ApplyPropertyBlock(float p) {
    SetProperty(p);
    ApplyPropertyBlock();
}
void MPBFillColor::ApplyPropertyBlock(engine::Color c, float p) {
    SetProperty(c, p);
    ApplyPropertyBlock();
}

void RandomArcsMotionMB::Start() {
    offset = {engine::Random::Range(0.0f, 1.0f), engine::Random::Range(-5.0f, 5.0f)};
    moving = true;
}

void RandomArcsMotionMB::Update() {
    if (!moving || !from.Alive() || !to.Alive()) return;
    elapsed += TimeSource::DeltaTime();
    const engine::Vector3 a = from->transform().position(), b = to->transform().position();
    // Both ends are read anew each frame, so the arc follows them if they move. With ends (0,0,0)
    // and (4,0,0) and offset (0.5,2), the centre is (1.5,-2,0), and the path bows upward.
    const engine::Vector3 center = (a + b) * 0.5f - engine::Vector3{offset.x, offset.y, 0};
    const float t = MathUtil::Clamp01(elapsed);
    // The last step lands on the end itself; the arc's maths would miss it by a rounding.
    const engine::Vector3 at = t >= 1 ? b : MathUtil::Slerp(a - center, b - center, t) + center;
    transform().SetPosition(at);
    if (at == b) {
        // Stops Update during the removal delay, so Destroy is not requested again.
        moving = false;
        engine::Object::Destroy(gameObject(), RemoveDelay);
    }
}

void EffectTaskMB::Reset() {
    timing = false;
    elapsed = 0;
}

void EffectTaskMB::Begin() {
    if (duration <= 0) {
        RunTask();
        return;
    }
    timing = true;
}

void EffectTaskMB::Update() {
    if (!timing) return;
    elapsed += TimeSource::DeltaTime();
    if (elapsed < duration) return;
    // Cleared before the task runs, so a task may call Begin again. elapsed is kept, so without a
    // Reset first that new wait would end on the next Update.
    timing = false;
    RunTask();
}

void EffectTaskMB::RunTask() {
    if (!taskFunc) return;
    const Task task = taskFunc;  // the task may replace itself
    task(gameObject());
}

void CombineSubMesh::Awake() {
    // A negative index leaves the renderer's own lightmap index alone.
    if (lightmapIndex < 0) return;
    if (auto* r = GetComponent<engine::MeshRenderer>()) r->lightmapIndex = lightmapIndex;
}

// Measures once; without a sprite renderer both half extents stay 0.
void PosSortingOrder2DMB::Start() {
    sprite_ = GetComponent<engine::SpriteRenderer>();
    if (auto* s = sprite_.Get()) {
        const engine::Bounds b = engine::Bounds::Of(*s);
        halfWidth_ = b.extents.x;
        halfHeight_ = b.extents.y;
    }
}

void PosSortingOrder2DMB::ClearFloorHeight() {
    m_floorHeight = 0;
    LogUtil::Log("ClearFloorHeight");
}

void PosSortingOrder2DMB::DebugSortingOrder() { LogUtil::Log("DebugSortingOrder"); }

}  // namespace tovrane
