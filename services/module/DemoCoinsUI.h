#pragma once
// A scene component of the coin demo, not a window: it is registered among the window types so
// the table keeps its sixty entries, and nothing creates it through the registry.
#include "platform/engine/Component.h"

namespace tovrane {

class DemoCoinsUI : public engine::Component {
public:
    DemoCoinsUI() = default;

    // The demo scene reports the coin count here; no scene of the app shows it.
    void coinsChanged(int /*coins*/) {}
};

}  // namespace tovrane
