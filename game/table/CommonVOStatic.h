#pragma once
// The board's sizes and rule constants from the "Common" key/value table, with their built-in
// defaults until the table is parsed; read key by key in the table's order. A key the table lacks,
// or a cell that does not read as its type, keeps the value held. The list is (type, name, default…).
#include "services/table/StaticTable.h"

#define TOVRANE_COMMON_STATICS(X)                                  \
    X(int, dice_w, 70)                                             \
    X(int, dice_h, 70)                                             \
    X(int, dice2x_w, 120)                                          \
    X(int, dice2x_h, 120)                                          \
    X(int, chess_col, 5)                                           \
    X(int, chess_row, 5)                                           \
    X(int, oncePieceCnt, 2)                                        \
    X(std::string, playDataVer, "20201116")                        \
    X(int, scoreReward, 100)                                       \
    X(std::vector<float>, AloneAndPairProbability, 0.3f, 0.7f)     \
    X(std::vector<int>, Eliminate, 10, 20, 30)                     \
    X(bool, DiamondOpen, true)                                     \
    X(int, ExchangeBomb, 5)                                        \
    X(std::vector<float>, PpNotOpenDiamondProbability, 0.1f, 0.9f) \
    X(std::vector<float>, PpOpenDiamondProbability, 0.1f, 0.9f)    \
    X(int, DayOpenDiamond, 7)                                      \
    X(int, MergeTimes, 4)                                          \
    X(int, ContinuousMergeTimes, 2)                                \
    X(int, PopUpCooling, 15)                                       \
    X(int, TrueExchangeDay, 3)                                     \
    X(int, ContinuousRefuse, 5)                                    \
    X(int, OrderPopup, 2)

namespace tovrane {

TOVRANE_STATIC_TABLE(CommonVOStatic, TOVRANE_COMMON_STATICS)

}  // namespace tovrane
