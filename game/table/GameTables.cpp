/*
 * Gives the table registry a way to reach each model and names the columns each table carries.
 * When "Common" initialises its static fields, the call goes on to CommonVOStatic.
 */
#include "game/table/GameTables.h"

#include "game/table/CommonVOStatic.h"
#include "net/config/ConfigTableRegistry.h"

namespace tovrane {

const std::vector<std::string>& CommonVOModel::HeadFields() const {
    // A function-local static, built on first call, so the returned reference stays valid for the
    // rest of the run.
    static const std::vector<std::string> fields{"id", "staticKey", "staticValue"};
    return fields;
}
void CommonVOModel::InitVOStaticField() { CommonVOStatic::InitStaticField(); }

const std::vector<std::string>& DiceVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "ProbabilityDice"};
    return fields;
}

const std::vector<std::string>& DiceMerageRewardVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "diceType", "ppCardValue"};
    return fields;
}

void GameTables::Supply() {
    // The lambda defers Instance() until the supplier is called. The key must equal the model's
    // VOName().
    ConfigTableRegistry::Supply("Common", [] { return static_cast<IVOModel*>(CommonVOModel::Instance()); });
    ConfigTableRegistry::Supply("Dice", [] { return static_cast<IVOModel*>(DiceVOModel::Instance()); });
    ConfigTableRegistry::Supply("DiceMerageReward",
                                [] { return static_cast<IVOModel*>(DiceMerageRewardVOModel::Instance()); });
}

}  // namespace tovrane
