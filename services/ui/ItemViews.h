#pragma once
// The one way item views are made: construct, then run the base's hooks, so the subclass's
// overrides are the ones that run. A cell view given a component that is not its binding is not
// made (an error line, and none).
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "platform/engine/ListenerHolders.h"

namespace tovrane {

namespace item_views_detail {
template <class T>
std::string BindingName() {
    return engine::ListenerHolders::ShortTypeName(typeid(T));
}
}  // namespace item_views_detail

struct ItemViews {
    template <class V, class... Args>
    static std::unique_ptr<V> Create(Args&&... args) {
        auto view = std::unique_ptr<V>(new V(std::forward<Args>(args)...));
        if constexpr (requires(V& v) { v.ConstructionFailed(); }) {
            if (view->ConstructionFailed()) return nullptr;
        }
        view->RunCreateHooks();
        return view;
    }
};

}  // namespace tovrane
