#pragma once
// Message ids: model data changed, on ModelDispatcher.
// Each entry is written once here; MsgUtil reads the same list for names.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_MODEL_MSG_ENTRIES(X) \
    X(Start, 0)              \
    X(UsdChanged, 1)         \
    X(DiamondChanged, 2)     \
    X(CardRewardFlyEnd, 3)   \
    X(SpecCoinChanged, 4)
// clang-format on

namespace tovrane {

struct ModelMsg {
    static constexpr std::string_view GroupName = "ModelMsg";
    TOVRANE_MODEL_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr std::uint32_t CreditChanged = DiamondChanged;
    static constexpr std::uint32_t DiamondsChanged = DiamondChanged;
    static constexpr std::uint32_t GPCardChanged = CardRewardFlyEnd;
    static constexpr std::uint32_t GPCardRewardChanged = CardRewardFlyEnd;
    static constexpr std::uint32_t CashBalanceChanged = SpecCoinChanged;

    static const MsgTable& Table();
};

}  // namespace tovrane
