/*
 * Nested calls run from the inside out: Show(Named(obj, "Bar")) renames the object and then shows
 * it. The classes hold no state, and the changes land on the object passed in.
 */
#pragma once
// Chainable setters: each returns what it was given.
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace tovrane {

// Results are typed as the base Component, so a caller that needs the derived type should keep its
// own pointer.
class ComponentChain {
public:
    using C = engine::Component;
    static C* WithPosition(C* c, engine::Vector3 v);
    static C* WithLocalPosition(C* c, engine::Vector3 v);
    static C* WithLocalScale(C* c, engine::Vector3 v);
    // Replaces the scale on all three axes and does not multiply the current one: 2 gives (2, 2,
    // 2).
    static C* WithLocalScale(C* c, float factor);
    static C* WithRotation(C* c, engine::Quaternion q);
    static C* WithLocalRotation(C* c, engine::Quaternion q);
    static C* WithPositionAndRotation(C* c, engine::Vector3 v, engine::Quaternion q);
    static C* WithParent(C* c, engine::Transform* parent, bool worldPositionStays);
    static C* AsFirstSibling(C* c);
    static C* AsLastSibling(C* c);
    static C* WithSiblingIndex(C* c, int index);
};

class ObjectChain {
public:
    using G = engine::GameObject;
    static G* Show(G* obj);
    static G* Hide(G* obj);
    static G* Named(G* obj, std::string name);
    static G* WithLayerDeep(G* obj, std::string_view layerName);
    static G* WithSortingLayerDeep(G* obj, std::string_view sortingLayerName);
    static G* WithSortingOrderDeep(G* obj, int order);
    // Schedules the destruction; nothing is left to chain.
    static G* DestroyAfter(G* obj, float delaySeconds);
};

}  // namespace tovrane
