#include "framework/component/PlacementUtil.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

namespace {

using engine::Bounds;
using engine::GameObject;
using engine::Vector3;

struct Placement {
    Vector3 position;
    engine::Quaternion rotation;
    Vector3 scale;
};

Placement Reset(GameObject* root) {
    auto& t = root->transform();
    Placement saved{t.position(), t.rotation(), t.localScale()};
    t.SetPosition(Vector3::zero());
    t.SetRotation(engine::Quaternion::identity());
    t.SetLocalScale(Vector3::one());
    return saved;
}

void Restore(GameObject* root, const Placement& saved) {
    auto& t = root->transform();
    t.SetPosition(saved.position);
    t.SetRotation(saved.rotation);
    t.SetLocalScale(saved.scale);
}

int CountActive(const GameObject* obj) {
    int count = 1;
    for (GameObject* child : obj->children()) {
        if (child->activeInHierarchy()) count += CountActive(child);
    }
    return count;
}

void Encapsulate(Vector3& min, Vector3& max, const Bounds& b) {
    const Vector3 lo = b.min(), hi = b.max();
    min = {std::min(min.x, lo.x), std::min(min.y, lo.y), std::min(min.z, lo.z)};
    max = {std::max(max.x, hi.x), std::max(max.y, hi.y), std::max(max.z, hi.z)};
}

// The box around the renderers of root and its active descendants. It starts, with size zero, at
// the sum of their centres divided by the number of objects (not renderers), as the layouts made
// with this tool expect.
Bounds RendererBox(GameObject* root) {
    const std::vector<engine::Renderer*> renderers = root->GetComponentsInChildren<engine::Renderer>();
    Vector3 sum = Vector3::zero();
    for (const engine::Renderer* r : renderers) sum = sum + Bounds::Of(*r).center;
    const Vector3 start = sum * (1.0f / static_cast<float>(CountActive(root)));
    Vector3 min = start, max = start;
    for (const engine::Renderer* r : renderers) Encapsulate(min, max, Bounds::Of(*r));
    return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
}

}  // namespace

void CenterRootPosSubObj::Center(GameObject* root) {
    if (root == nullptr || !root->IsAlive()) return;
    const Placement saved = Reset(root);
    const Bounds box = RendererBox(root);
    Restore(root, saved);
    for (GameObject* child : root->children()) child->transform().SetPosition(child->transform().position() - box.center);
    root->transform().SetPosition(root->transform().position() + box.center);
}

void CombineSubCollider::Combine(GameObject* root) {
    if (root == nullptr || !root->IsAlive()) return;
    const Placement saved = Reset(root);
    for (engine::BoxCollider* collider : root->GetComponentsInChildren<engine::BoxCollider>()) {
        engine::Object::DestroyImmediate(collider);
    }
    const Bounds box = RendererBox(root);
    auto* combined = root->AddComponent<engine::BoxCollider>();
    combined->center = box.center - root->transform().position();
    combined->size = box.size();
    Restore(root, saved);
}

}  // namespace tovrane
