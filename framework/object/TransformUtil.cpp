/*
 * Finds transforms by name or tag and changes single components of their position, scale or
 * angles. The searches return null when nothing matches, and the tag search also logs an error.
 * The GameObject versions unwrap the object, run the transform search and wrap the result again.
 * The axis setters share one read, change and write helper, and they expect a non-null transform.
 */
#include "framework/object/TransformUtil.h"

namespace tovrane {

using engine::Transform;
using engine::Vector3;

// MatchName and MatchTag return the transform itself on a match and null otherwise, a form that
// lets a search use them as its test and take their result as the answer.
Transform* TransformUtil::MatchName(Transform* t, const std::string& name) {
    return t->gameObject()->name() == name ? t : nullptr;
}

Transform* TransformUtil::MatchTag(Transform* t, const std::string& tag) {
    return t->gameObject()->CompareTag(tag) ? t : nullptr;
}

// Accepts a null root and prints "null" in place of its name, so a failed search can be reported
// without a test by the caller.
void TransformUtil::LogMissingChild(Transform* root, const std::string& what) {
    LogUtil::LogErrorFormat("Cann't find child transform {0} in {1}", what,
                            root ? root->gameObject()->name() : std::string("null"));
}

Transform* TransformUtil::FindChild_ByTag(Transform* root, const std::string& tag) {
    Transform* found = SearchBreadthFirst<Transform*>(root, &MatchTag, tag, nullptr);
    if (!found) LogMissingChild(root, tag);
    return found;
}

// A null object gives null without starting the search. The DFS version below differs only in the
// search it calls, which matters when several descendants share the name.
engine::GameObject* TransformUtil::FindObjectBFS(engine::GameObject* obj, const std::string& name) {
    Transform* t = obj ? FindChildBFS(&obj->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

engine::GameObject* TransformUtil::FindObjectDFS(engine::GameObject* obj, const std::string& name) {
    Transform* t = obj ? FindChildDFS(&obj->transform(), name) : nullptr;
    return t ? t->gameObject() : nullptr;
}

Transform* TransformUtil::FindChildByName(Transform* root, const std::string& name, bool includeInactive) {
    if (!root) return nullptr;
    engine::GameObject* obj = root->gameObject();
    for (int i = 0; i < obj->childCount(); ++i) {
        if (!includeInactive && !obj->activeSelf()) continue;
        Transform* child = &obj->GetChild(i)->transform();
        // A child is tested before anything below it, and its whole subtree is searched before the
        // next sibling. The root's own name is never compared.
        if (child->gameObject()->name() == name) return child;
        if (Transform* below = FindChildByName(child, name, true)) return below;
    }
    return nullptr;
}

// Restores the placement relative to the parent: zero offset, unit scale and no rotation. The
// world placement then follows from the parent.
void TransformUtil::ResetLocal(Transform* t) {
    t->SetLocalPosition(Vector3::zero());
    t->SetLocalScale(Vector3::one());
    t->SetLocalRotation(engine::Quaternion::identity());
}

void TransformUtil::SetPositionAndRotation(Transform* t, Vector3 position, engine::Quaternion rotation) {
    t->SetPositionAndRotation(position, rotation);
}

namespace {
// Reads the whole vector, replaces one component and writes it back, so the other two keep the
// values just read. Axis 0 is x, 1 is y and any other number is z: (1, 2, 3) with axis 1 and value
// 9 becomes (1, 9, 3). Getter and setter must belong to the same space, or local values would be
// written as world ones.
template <class Get, class Set>
void With(Transform* t, Get get, Set set, int axis, float v) {
    Vector3 p = (t->*get)();
    (axis == 0 ? p.x : axis == 1 ? p.y : p.z) = v;
    (t->*set)(p);
}
}  // namespace

// Each axis call is a full read and write; to change several axes at once, a single SetPosition
// call does less work.
void TransformUtil::SetPositionX(Transform* t, float v) { With(t, &Transform::position, &Transform::SetPosition, 0, v); }
void TransformUtil::SetPositionY(Transform* t, float v) { With(t, &Transform::position, &Transform::SetPosition, 1, v); }
void TransformUtil::SetPositionZ(Transform* t, float v) { With(t, &Transform::position, &Transform::SetPosition, 2, v); }
void TransformUtil::SetLocalPositionX(Transform* t, float v) {
    With(t, &Transform::localPosition, &Transform::SetLocalPosition, 0, v);
}
void TransformUtil::SetLocalPositionY(Transform* t, float v) {
    With(t, &Transform::localPosition, &Transform::SetLocalPosition, 1, v);
}
void TransformUtil::SetLocalPositionZ(Transform* t, float v) {
    With(t, &Transform::localPosition, &Transform::SetLocalPosition, 2, v);
}
void TransformUtil::SetLocalScaleX(Transform* t, float v) { With(t, &Transform::localScale, &Transform::SetLocalScale, 0, v); }
void TransformUtil::SetLocalScaleY(Transform* t, float v) { With(t, &Transform::localScale, &Transform::SetLocalScale, 1, v); }
void TransformUtil::SetLocalScaleZ(Transform* t, float v) { With(t, &Transform::localScale, &Transform::SetLocalScale, 2, v); }
// The angle setters write all three angles back, so the two unchanged ones are whatever the getter
// reports at that moment.
void TransformUtil::SetLocalEulerX(Transform* t, float v) {
    With(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 0, v);
}
void TransformUtil::SetLocalEulerY(Transform* t, float v) {
    With(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 1, v);
}
void TransformUtil::SetLocalEulerZ(Transform* t, float v) {
    With(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles, 2, v);
}
void TransformUtil::SetEulerX(Transform* t, float v) { With(t, &Transform::eulerAngles, &Transform::SetEulerAngles, 0, v); }
void TransformUtil::SetEulerY(Transform* t, float v) { With(t, &Transform::eulerAngles, &Transform::SetEulerAngles, 1, v); }
void TransformUtil::SetEulerZ(Transform* t, float v) { With(t, &Transform::eulerAngles, &Transform::SetEulerAngles, 2, v); }

}  // namespace tovrane
