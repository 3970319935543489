/*
 * Builds the sprite path from the die's name, loads it synchronously and keeps the wrapped result,
 * so dice_3 is read from "Atlas/dice/dice_3_2x" once.
 */
#include "game/item/ChooseItemModel.h"

#include <string>

#include "framework/log/LogUtil.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

std::shared_ptr<ui::UITexture> ChooseItemModel::GetDiceTexture(DiceType type) {
    if (auto it = images_.find(type); it != images_.end()) return it->second;
    std::string path = "Atlas/dice/";
    path.append(DiceTypeName(type)).append("_2x");
    std::shared_ptr<engine::Sprite> sprite = ResMgr::Instance()->SyncLoadSprite(path);
    if (!sprite) {
        // Named after the path, so the window shows which die the picture stands for.
        LogUtil::LogErrorFormat("[ChooseItemModel]Missing dice image: {0}", path);
        sprite = std::make_shared<engine::Sprite>(engine::Sprite{path, {1.2f, 1.2f}});
    }
    auto texture = ui::UITexture::FromSprite(std::move(sprite));
    // A placeholder is cached as well, so a missing picture is logged once per type and not looked
    // for again.
    images_.emplace(type, texture);
    return texture;
}

}  // namespace tovrane
