#pragma once
// The kinds of die and of board view. The numbers of DiceType are what saves hold and messages
// carry, so they never change.
#include <cstdint>
#include <string_view>

namespace tovrane {

enum class DiceType : std::int32_t {
    dice_1 = 1,
    dice_2 = 2,
    dice_3 = 3,
    dice_4 = 4,
    dice_5 = 5,
    dice_6 = 6,
    dice_7 = 7,
    // Wildcard: joins any group of ordinary dice it touches.
    dice_B = 8,
    // Clears its whole row.
    dice_H = 100,
    // Clears its whole column.
    dice_V = 101,
};

// Which sprite set and size a die view shows.
enum class PieceType : std::int32_t { nowPiece = 0, nextPiece = 1, chessPiece = 2, animPiece = 3, smallanimPiece = 4 };

// The kinds of board view of the game world.
enum class EntityType : std::int32_t { None = -1, CheckerBoard = 1, dices = 2, SkeletalAnim = 3 };

// True for the values a save or a message may carry.
constexpr bool IsKnownDiceType(DiceType type) {
    const auto v = static_cast<std::int32_t>(type);
    return (v >= 1 && v <= 8) || v == 100 || v == 101;
}

constexpr std::int32_t ToInt(DiceType type) { return static_cast<std::int32_t>(type); }

// The enum name ("dice_3", "dice_B"), which the dice art is named after; empty for another value.
constexpr std::string_view DiceTypeName(DiceType type) {
    switch (type) {
        case DiceType::dice_1: return "dice_1";
        case DiceType::dice_2: return "dice_2";
        case DiceType::dice_3: return "dice_3";
        case DiceType::dice_4: return "dice_4";
        case DiceType::dice_5: return "dice_5";
        case DiceType::dice_6: return "dice_6";
        case DiceType::dice_7: return "dice_7";
        case DiceType::dice_B: return "dice_B";
        case DiceType::dice_H: return "dice_H";
        case DiceType::dice_V: return "dice_V";
    }
    return {};
}

}  // namespace tovrane
