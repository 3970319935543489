#pragma once
// The two tables of the scratch-card activity. No game logic reads them: the condition table loads
// with the others (its model is handed to the registry), the scratch table is only defined.
#include <cstdint>
#include <string_view>
#include <vector>

#include "economy/table/ExchangeTables.h"

namespace tovrane {

struct ScratchCondVOField {
    static constexpr std::string_view ppCardValue = "ppCardValue";
    static constexpr std::string_view GoldCash = "GoldCash";
    static constexpr std::string_view Probability = "Probability";
    static constexpr std::string_view PpShow = "PpShow";
    static constexpr std::string_view AmazonShow = "AmazonShow";
    static constexpr std::string_view winValue = "winValue";
    static constexpr std::string_view checkValue = "checkValue";
};
struct ScratchCondVO : BaseVO {
    float ppCardValue = 0;
    std::vector<std::int32_t> GoldCash;
    std::vector<float> Probability;
    std::vector<std::int32_t> PpShow;
    std::vector<std::int32_t> AmazonShow;
    std::int32_t winValue = 0;
    std::vector<std::int32_t> checkValue;
};
TOVRANE_JSON_RECORD_DERIVED(ScratchCondVO, BaseVO, ppCardValue, GoldCash, Probability, PpShow, AmazonShow, winValue,
                            checkValue)

class ScratchCondVOModel : public ExchangeVOModel<ScratchCondVOModel, ScratchCondVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/H_活动刮刮卡条件表_A.xlsx"; }
    std::string_view VOName() const override { return "ScratchCond"; }
    const std::vector<std::string>& HeadFields() const override;
};

struct ScratchVO : BaseVO {};
TOVRANE_JSON_RECORD_DERIVED(ScratchVO, BaseVO)

class ScratchVOModel : public ExchangeVOModel<ScratchVOModel, ScratchVO> {
public:
    std::string_view DescName() const override { return "_Excel/通用活动表/H_活动刮刮乐_A.xlsx"; }
    std::string_view VOName() const override { return "Scratch"; }
    const std::vector<std::string>& HeadFields() const override;
};

class ScratchTables {
public:
    // Hands the condition table's model to the table registry; call before it registers the tables.
    static void Supply();
};

}  // namespace tovrane
