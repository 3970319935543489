#include "framework/component/ReferenceCollectorMB.h"

#include "framework/log/LogUtil.h"

namespace tovrane {

engine::GameObject* ReferenceCollectorData::GetSceneObject() const {
    engine::Object* target = obj.Get();
    if (target == nullptr) return nullptr;
    switch (type) {
        case ReferenceCollectorType::GameObject:
        case ReferenceCollectorType::Transform: return dynamic_cast<engine::GameObject*>(target);
        default: break;
    }
    auto* component = dynamic_cast<engine::Component*>(target);
    return component ? component->gameObject() : nullptr;
}

engine::Object* ReferenceCollectorMB::Get(const std::string& key) const {
    auto it = lookup.find(key);
    return it == lookup.end() ? nullptr : it->second.Get();
}

void ReferenceCollectorMB::SetData(std::vector<ReferenceCollectorData> entries) {
    data = std::move(entries);
    OnAfterDeserialize();
}

void ReferenceCollectorMB::OnAfterDeserialize() {
    lookup.clear();
    for (const ReferenceCollectorData& entry : data) {
        if (!lookup.emplace(entry.key, entry.obj).second) {
            LogUtil::LogWarningFormat("[ReferenceCollectorMB]Key {0} is listed twice; the first entry is used", entry.key);
        }
    }
}

void ReferenceCollectorMB::Dispose() {
    if (!IsAlive()) return;
    data.clear();
    lookup.clear();
    engine::Object::Destroy(this);
}

void ReferenceCollectorMB::Awake() {
    if (isAutoDestroy) {
        Dispose();
        return;
    }
    OnAfterDeserialize();
}

}  // namespace tovrane
