#pragma once
// The tween and delayed-invoke libraries run from the frame loop through components on root
// objects of their own, kept across scene loads.
#include "platform/engine/GameObject.h"

namespace tovrane::tween {

class TweenDriver : public engine::Component {
public:
    static constexpr const char* RootName = "[Tween]";
    // Makes the root and its driver in the current engine unless it is there already.
    static TweenDriver* Ensure();

protected:
    void Update() override;
};

class DelayedInvokeDriver : public engine::Component {
public:
    static constexpr const char* RootName = "[DelayedInvoke]";
    static DelayedInvokeDriver* Ensure();

protected:
    void Update() override;
};

}  // namespace tovrane::tween
