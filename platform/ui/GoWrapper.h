#pragma once
// A scene object shown inside the UI: the display object a graph hosts (GGraph::SetNativeObject).
// The renderer draws the wrapped object where the graph is; touches on the graph are touches on it.
#include <any>
#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/ui/GGraph.h"

namespace tovrane::ui {

struct GoWrapper {
    engine::Handle<engine::GameObject> wrapTarget;

    // The wrapper the graph hosts; none when it hosts something else or nothing.
    static GoWrapper* Of(const GObject* object) {
        const auto* graph = dynamic_cast<const GGraph*>(object);
        if (graph == nullptr) return nullptr;
        const auto* held = std::any_cast<std::shared_ptr<GoWrapper>>(&graph->nativeObject());
        return held != nullptr ? held->get() : nullptr;
    }
    // Hosts `object` in `holder`, replacing whatever it hosted.
    static GoWrapper& Wrap(GGraph& holder, engine::GameObject* object) {
        auto wrapper = std::make_shared<GoWrapper>();
        wrapper->wrapTarget = engine::Handle<engine::GameObject>(object);
        GoWrapper& made = *wrapper;
        holder.SetNativeObject(std::move(wrapper));
        return made;
    }
};

}  // namespace tovrane::ui
