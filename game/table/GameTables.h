#pragma once
// The board game's three configuration tables: "Common" (settings, read into CommonVOStatic),
// "Dice" (draw weights by the highest die on the grid) and "DiceMerageReward" (the PayPal cash a
// merge of each type can pay).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVOModel.h"

namespace tovrane {

template <class Model, class VO>
class GameVOModel : public BaseVOModel<Model, VO> {
public:
    std::string_view FileName() const override { return "Client"; }
    VOIdentifyType IdentifyType() const override { return VOIdentifyType::All; }
    bool HasStringKey() const override { return false; }
    bool HasStaticField() const override { return false; }
};

// ---- Common: one setting per row.
struct CommonVO : BaseVO {};
TOVRANE_JSON_RECORD_DERIVED(CommonVO, BaseVO)

class CommonVOModel : public GameVOModel<CommonVOModel, CommonVO> {
public:
    std::string_view DescName() const override { return "_Excel/游戏配置表/T_通用表_A.xlsx"; }
    std::string_view VOName() const override { return "Common"; }
    const std::vector<std::string>& HeadFields() const override;
    bool HasStaticField() const override { return true; }

protected:
    void InitVOStaticField() override;
};

// ---- Dice.
struct DiceVOField {
    static constexpr std::string_view ProbabilityDice = "ProbabilityDice";
};
struct DiceVO : BaseVO {
    // Entry i is the weight of dice type i + 1.
    std::vector<float> ProbabilityDice;
};
TOVRANE_JSON_RECORD_DERIVED(DiceVO, BaseVO, ProbabilityDice)

class DiceVOModel : public GameVOModel<DiceVOModel, DiceVO> {
public:
    std::string_view DescName() const override { return "游戏配置表/跑道配置表/S_骰子表_A.xlsx"; }
    std::string_view VOName() const override { return "Dice"; }
    const std::vector<std::string>& HeadFields() const override;
};

// ---- DiceMerageReward.
struct DiceMerageRewardVOField {
    static constexpr std::string_view diceType = "diceType";
    static constexpr std::string_view ppCardValue = "ppCardValue";
};
struct DiceMerageRewardVO : BaseVO {
    std::int32_t diceType = 0;
    float ppCardValue = 0;
};
TOVRANE_JSON_RECORD_DERIVED(DiceMerageRewardVO, BaseVO, diceType, ppCardValue)

class DiceMerageRewardVOModel : public GameVOModel<DiceMerageRewardVOModel, DiceMerageRewardVO> {
public:
    std::string_view DescName() const override { return "_Excel/游戏配置表/H_合成奖励_A.xlsx"; }
    std::string_view VOName() const override { return "DiceMerageReward"; }
    const std::vector<std::string>& HeadFields() const override;
};

class GameTables {
public:
    // Hands the three models to the table registry; call before it registers the tables.
    static void Supply();
};

}  // namespace tovrane
