/*
 * Null-tolerant helpers for cloning, destroying, finding and creating engine objects. Other
 * helpers build on them: ObjectChain for delayed destruction and sorting order, SceneObjectUtil
 * for tags and ids.
 */
#include "framework/object/ObjectUtil.h"

#include <functional>

namespace tovrane {

using engine::GameObject;

GameObject* ObjectUtil::Clone(const GameObject* original, GameObject* parent) {
    return original ? engine::Object::Instantiate(original, parent) : nullptr;
}

void ObjectUtil::DestroySafe(engine::Object* obj) {
    if (obj && obj->IsAlive()) engine::Object::Destroy(obj);
}

// The object is tested when the call is made, not when the delay runs out.
void ObjectUtil::DestroySafe(engine::Object* obj, float delaySeconds) {
    if (obj && obj->IsAlive()) engine::Object::Destroy(obj, delaySeconds);
}

bool ObjectUtil::HasTag(const GameObject* obj, std::string_view tag) { return obj && obj->CompareTag(tag); }

void ObjectUtil::KeepAcrossScenes(GameObject* obj) {
    if (obj) engine::Object::DontDestroyOnLoad(obj);
}

// Null gives 0, so callers can pass an optional object without a test.
int ObjectUtil::InstanceId(const engine::Object* obj) { return obj ? obj->GetInstanceID() : 0; }

// Hashes the address and not the contents, so two clones with equal data count as different
// objects.
std::size_t ObjectUtil::HashOf(const engine::Object* obj) { return std::hash<const void*>{}(obj); }

// Checks a node before its children: with A holding B and C, and B holding D, the order is A, B,
// D, C. The first match wins, and inactive objects are searched too.
GameObject* ObjectUtil::FindDeep(GameObject* obj, const std::string& name) {
    if (!obj) return nullptr;
    if (obj->name() == name) return obj;
    for (int i = 0; i < obj->childCount(); ++i)
        if (GameObject* found = FindDeep(obj->GetChild(i), name)) return found;
    return nullptr;
}

void ObjectUtil::CollectNamed(const std::vector<std::string>& names, GameObject* node,
                              std::vector<GameObject*>& results) {
    if (!node) return;
    if (std::find(names.begin(), names.end(), node->name()) != names.end()) results.push_back(node);
    if (results.size() == names.size()) return;
    for (int i = 0; i < node->childCount(); ++i) CollectNamed(names, node->GetChild(i), results);
}

void ObjectUtil::SetSortingOrderDeep(GameObject* obj, int order) {
    if (!obj) return;
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(false)) r->sortingOrder = order;
}

engine::SpriteRenderer* ObjectUtil::CreateSpriteObject(std::shared_ptr<engine::Sprite> sprite, int order) {
    // The name is read before the sprite is moved into the renderer; after the move the pointer
    // would be empty.
    auto* obj = GameObject::Create(sprite ? sprite->name : std::string("Sprite"));
    auto* renderer = obj->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->sortingOrder = order;
    return renderer;
}

GameObject* ObjectUtil::CreatePrimitive(engine::PrimitiveType kind) { return engine::CreatePrimitive(kind); }

float ObjectUtil::PlaybackSeconds(const engine::AudioSource* source) {
    if (!source || !source->clip || source->clip->frequency <= 0) return 0;
    // Both counts are converted first, because integer division would drop the fraction: 22050
    // samples at 44100 per second give 0.5.
    return static_cast<float>(source->timeSamples) / static_cast<float>(source->clip->frequency);
}

}  // namespace tovrane
