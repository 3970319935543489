#pragma once
// The board's sizes and rule constants from the "Common" key/value table, with their built-in
// defaults until the table is parsed. A key the table lacks, or a cell that does not read as its
// type, keeps the value held.
#include <string>
#include <vector>

namespace tovrane {

struct CommonVOStaticKey {
    static constexpr const char* dice_w = "dice_w";
    static constexpr const char* dice_h = "dice_h";
    static constexpr const char* dice2x_w = "dice2x_w";
    static constexpr const char* dice2x_h = "dice2x_h";
    static constexpr const char* chess_col = "chess_col";
    static constexpr const char* chess_row = "chess_row";
    static constexpr const char* oncePieceCnt = "oncePieceCnt";
    static constexpr const char* playDataVer = "playDataVer";
    static constexpr const char* scoreReward = "scoreReward";
    static constexpr const char* AloneAndPairProbability = "AloneAndPairProbability";
    static constexpr const char* Eliminate = "Eliminate";
    static constexpr const char* DiamondOpen = "DiamondOpen";
    static constexpr const char* ExchangeBomb = "ExchangeBomb";
    static constexpr const char* PpNotOpenDiamondProbability = "PpNotOpenDiamondProbability";
    static constexpr const char* PpOpenDiamondProbability = "PpOpenDiamondProbability";
    static constexpr const char* DayOpenDiamond = "DayOpenDiamond";
    static constexpr const char* MergeTimes = "MergeTimes";
    static constexpr const char* ContinuousMergeTimes = "ContinuousMergeTimes";
    static constexpr const char* PopUpCooling = "PopUpCooling";
    static constexpr const char* TrueExchangeDay = "TrueExchangeDay";
    static constexpr const char* ContinuousRefuse = "ContinuousRefuse";
    static constexpr const char* OrderPopup = "OrderPopup";
};

struct CommonVOStatic {
    struct Values {
        int dice_w = 70;
        int dice_h = 70;
        int dice2x_w = 120;
        int dice2x_h = 120;
        int chess_col = 5;
        int chess_row = 5;
        int oncePieceCnt = 2;
        std::string playDataVer = "20201116";
        int scoreReward = 100;
        std::vector<float> AloneAndPairProbability{0.3f, 0.7f};
        std::vector<int> Eliminate{10, 20, 30};
        bool DiamondOpen = true;
        int ExchangeBomb = 5;
        std::vector<float> PpNotOpenDiamondProbability{0.1f, 0.9f};
        std::vector<float> PpOpenDiamondProbability{0.1f, 0.9f};
        int DayOpenDiamond = 7;
        int MergeTimes = 4;
        int ContinuousMergeTimes = 2;
        int PopUpCooling = 15;
        int TrueExchangeDay = 3;
        int ContinuousRefuse = 5;
        int OrderPopup = 2;
    };
    static Values& values();
    // Reads the parsed Common table, key by key in the table's order.
    static void InitStaticField();
    // Back to the built-in defaults (tests and restart).
    static void ResetDefaults();
};

}  // namespace tovrane
