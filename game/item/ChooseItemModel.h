#pragma once
// The choose-item window's model: a cache of the large dice pictures, wrapped for the UI toolkit,
// one per dice type, made on first request. It holds no game state.
#include <map>
#include <memory>

#include "game/board/DiceType.h"
#include "platform/ui/UITexture.h"
#include "services/module/BaseModel.h"

namespace tovrane {

class ChooseItemModel : public BaseModel {
public:
    static constexpr const char* kName = "ChooseItemModel";

    std::shared_ptr<ui::UITexture> GetDiceTexture(DiceType type);

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}

private:
    std::map<DiceType, std::shared_ptr<ui::UITexture>> images_;
};

}  // namespace tovrane
