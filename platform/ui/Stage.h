#pragma once
// The stage the UI root stands on: its scene object (which the app hangs under its UI root
// object), the holder transform of display objects made off the tree, its rendering order and the
// current UI language. One stage per process; a reset through the engine's reset registry drops it.
#include <string>

#include "platform/engine/GameObject.h"

namespace tovrane::ui {

class Stage {
public:
    static constexpr const char* ObjectName = "Stage";

    // Makes the stage's scene object on first call; the same stage afterwards while it lives.
    static Stage& Instantiate();
    static Stage* Instance();
    static void Reset();

    engine::GameObject* gameObject() const { return object_.Get(); }
    int renderingOrder() const { return renderingOrder_; }
    void SetRenderingOrder(int order) { renderingOrder_ = order; }

    // Where display objects made off the tree are parked.
    static void SetHolder(engine::Handle<engine::GameObject> holder) { holder_ = holder; }
    static engine::GameObject* holder() { return holder_.Get(); }

    // None (empty) until a language is chosen.
    static const std::string& language() { return language_; }
    static void SetLanguage(std::string language) { language_ = std::move(language); }

private:
    engine::Handle<engine::GameObject> object_;
    int renderingOrder_ = 0;
    static inline engine::Handle<engine::GameObject> holder_;
    static inline std::string language_;
};

}  // namespace tovrane::ui
