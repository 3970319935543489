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
    using Id = ModelMsgId;
    static constexpr std::string_view GroupName = "ModelMsg";
    TOVRANE_MODEL_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    // Other spellings of the same messages; the names above are the ones MsgUtil reports.
    static constexpr Id CreditChanged = DiamondChanged;
    static constexpr Id DiamondsChanged = DiamondChanged;
    static constexpr Id GPCardChanged = CardRewardFlyEnd;
    static constexpr Id GPCardRewardChanged = CardRewardFlyEnd;
    static constexpr Id CashBalanceChanged = SpecCoinChanged;

    static const MsgTable& Table();
};

}  // namespace tovrane
