#include "platform/ui/Stage.h"

#include <memory>

#include "platform/engine/ResetRegistry.h"

namespace tovrane::ui {

namespace {
std::unique_ptr<Stage>& Slot() {
    static std::unique_ptr<Stage> stage;
    return stage;
}
}  // namespace

Stage& Stage::Instantiate() {
    static const engine::RegisterReset reset("tovrane::ui::Stage", &Stage::Reset);
    auto& slot = Slot();
    if (!slot || !slot->object_.Alive()) {
        slot = std::make_unique<Stage>();
        slot->object_ = engine::Handle<engine::GameObject>(engine::GameObject::Create(ObjectName));
    }
    return *slot;
}

Stage* Stage::Instance() { return Slot().get(); }

void Stage::Reset() {
    Slot().reset();
    holder_ = {};
    language_.clear();
}

}  // namespace tovrane::ui
