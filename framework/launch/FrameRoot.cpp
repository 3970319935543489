/*
 * Creates named scene objects under the frame root; storing the result in a slot is left to the
 * caller.
 */
#include "framework/launch/FrameRoot.h"

#include <string>

namespace tovrane {

engine::GameObject* FrameRoot::CreateRoot(std::string_view name) {
    auto* obj = engine::GameObject::Create(std::string(name));
    if (auto* root = frameRoot.Get()) obj->SetParent(root, false);
    return obj;
}

}  // namespace tovrane
