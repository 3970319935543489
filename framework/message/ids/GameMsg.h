#pragma once
// Message ids: board game, on GameDispatcher.
// Each entry is written once here; MsgUtil reads the same list for names.
#include "framework/message/ids/MsgTable.h"

// clang-format off
#define TOVRANE_GAME_MSG_ENTRIES(X) \
    X(WorldCreated, 60000)     \
    X(ShowBoard, 60001)        \
    X(HideBoard, 60002)        \
    X(NewGame, 60003)          \
    X(Reserved60004, 60004)    \
    X(ScoreChanged, 60005)     \
    X(ResetScore, 60006)       \
    X(UseItem, 60007)          \
    X(RewardScoreChanged, 60008)
// clang-format on

namespace tovrane {

struct GameMsg {
    using Id = GameMsgId;
    static constexpr std::string_view GroupName = "GameMsg";
    TOVRANE_GAME_MSG_ENTRIES(TOVRANE_MSG_CONSTANT)

    static const MsgTable& Table();
};

}  // namespace tovrane
