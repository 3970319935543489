#pragma once
// The record of one resolve step that changed the grid, read by the board animation.
#include <cstdint>
#include <vector>

#include "game/board/ChessData.h"

namespace tovrane {

struct DiceMergeData {
    // 0: a group merged; 1: a clearer emptied its line.
    std::int32_t style = 0;
    // Merge: the group's dice but the examined one, in the order reached. Line clear: the cleared
    // dice, clearers of the same kind left out.
    std::vector<PieceData> mergePieces;
    // The examined die: its cell and its type before the merge (a wildcard: the type it merged as).
    PieceData target;
    // A merge of 7s: the other dice the blast emptied.
    std::vector<PieceData> bombPieces;
    // Index into the consecutive-merge bonus list, -1 without a bonus.
    std::int32_t eliminateIndex = -1;
    bool showPopup = false;

    DiceMergeData() = default;
    explicit DiceMergeData(std::int32_t style) : style(style) {}

    // Back to a fresh record of the style, keeping the lists' storage.
    void Reset(std::int32_t newStyle) {
        style = newStyle;
        mergePieces.clear();
        bombPieces.clear();
        target = PieceData{};
        eliminateIndex = -1;
        showPopup = false;
    }
};

}  // namespace tovrane
