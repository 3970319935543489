/*
 * Each setter applies one change and hands its argument back, so calls can be nested. The
 * component setters go through the component's transform or its game object, while the deep object
 * setters use HierarchyUtil and ObjectUtil or walk the renderers themselves.
 */
#include "framework/object/ObjectChain.h"

#include "framework/object/HierarchyUtil.h"
#include "framework/object/ObjectUtil.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

using engine::Component;
using engine::GameObject;

// The component is dereferenced without a test, here and in the other component setters, so the
// caller must pass a live one.
Component* ComponentChain::WithPosition(Component* c, engine::Vector3 v) {
    c->transform().SetPosition(v);
    return c;
}
Component* ComponentChain::WithLocalPosition(Component* c, engine::Vector3 v) {
    c->transform().SetLocalPosition(v);
    return c;
}
Component* ComponentChain::WithLocalScale(Component* c, engine::Vector3 v) {
    c->transform().SetLocalScale(v);
    return c;
}
Component* ComponentChain::WithLocalScale(Component* c, float f) { return WithLocalScale(c, {f, f, f}); }
Component* ComponentChain::WithRotation(Component* c, engine::Quaternion q) {
    c->transform().SetRotation(q);
    return c;
}
Component* ComponentChain::WithLocalRotation(Component* c, engine::Quaternion q) {
    c->transform().SetLocalRotation(q);
    return c;
}
Component* ComponentChain::WithPositionAndRotation(Component* c, engine::Vector3 v, engine::Quaternion q) {
    c->transform().SetPositionAndRotation(v, q);
    return c;
}
// A null parent is passed on to the engine as a null object, whereas HierarchyUtil::SetParent
// returns without a change in that case.
Component* ComponentChain::WithParent(Component* c, engine::Transform* parent, bool worldPositionStays) {
    c->gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
    return c;
}
Component* ComponentChain::AsFirstSibling(Component* c) {
    c->gameObject()->SetAsFirstSibling();
    return c;
}
Component* ComponentChain::AsLastSibling(Component* c) {
    c->gameObject()->SetAsLastSibling();
    return c;
}
Component* ComponentChain::WithSiblingIndex(Component* c, int index) {
    c->gameObject()->SetSiblingIndex(index);
    return c;
}

// Sets the state on every call; SceneObjectUtil::SetActiveIfChanged is the variant that compares
// first.
GameObject* ObjectChain::Show(GameObject* obj) {
    obj->SetActive(true);
    return obj;
}
GameObject* ObjectChain::Hide(GameObject* obj) {
    obj->SetActive(false);
    return obj;
}
GameObject* ObjectChain::Named(GameObject* obj, std::string name) {
    obj->SetName(std::move(name));
    return obj;
}
GameObject* ObjectChain::WithLayerDeep(GameObject* obj, std::string_view layerName) {
    HierarchyUtil::SetLayerDeep(obj, layerName);
    return obj;
}
GameObject* ObjectChain::WithSortingLayerDeep(GameObject* obj, std::string_view sortingLayerName) {
    // Reaches the renderers found at this moment; one added later keeps its own sorting layer.
    for (auto* r : obj->GetComponentsInChildren<engine::Renderer>(false)) r->sortingLayerName = sortingLayerName;
    return obj;
}
GameObject* ObjectChain::WithSortingOrderDeep(GameObject* obj, int order) {
    ObjectUtil::SetSortingOrderDeep(obj, order);
    return obj;
}
// Has to be the outermost call of a chain, because the null it returns would be dereferenced by
// setters such as Show.
GameObject* ObjectChain::DestroyAfter(GameObject* obj, float delaySeconds) {
    ObjectUtil::DestroySafe(obj, delaySeconds);
    return nullptr;
}

}  // namespace tovrane
