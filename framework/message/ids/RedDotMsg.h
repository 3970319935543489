#pragma once
// Red-dot ids, the keys of RedDotDispatcher's nodes. The features that own badges add their entries
// here; until then the group is known by name only.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_RED_DOT_MSG_ENTRIES(X)
// clang-format on

namespace tovrane {

struct RedDotMsg {
    using Id = RedDotMsgId;
    static constexpr std::string_view GroupName = "RedDotMsg";
    TOVRANE_RED_DOT_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    static const MsgTable& Table();
};

}  // namespace tovrane
