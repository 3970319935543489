#include "game/board/ChessData.h"

#include <algorithm>

#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"
#include "game/table/CommonVOStatic.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(Piece, has, diceType)
TOVRANE_JSON_DEFINE(PieceData, x, y, diceType)
TOVRANE_JSON_DEFINE(ChessData, isNewRecord, dataVer, score, rewardScore, nextPiece, elimination, mergeCnt,
                    piecedatas, oncePushDataMerge, nowPiece, pushId, nowPieceState, pieces)
TOVRANE_JSON_DEFINE(GameOverData, nowScore, highScore)

ChessData::ChessData() {
    const auto& common = CommonVOStatic::values();
    const auto slots = static_cast<std::size_t>(std::max(0, common.oncePieceCnt));
    nextPiece.assign(slots, Piece{});
    nowPiece.assign(slots, Piece{});
    pieces.assign(static_cast<std::size_t>(std::max(0, common.chess_col)),
                  std::vector<Piece>(static_cast<std::size_t>(std::max(0, common.chess_row)), Piece{}));
    rewardScore = common.scoreReward;
}

ChessData::ChessData(std::string version) : ChessData() { dataVer = std::move(version); }

int ChessData::Count(const std::vector<Piece>& set) {
    for (std::size_t i = set.size(); i > 0; --i) {
        if (set[i - 1].has) return static_cast<int>(i);
    }
    return 0;
}

std::string ChessData::ToSaveJson() const {
    JsonValue tree = JsonUtil::ToJsonObject(*this);
    if (const int n = nowPieceCnt(); n != 0) tree["nowPieceCnt"] = n;
    if (const int n = nextPrieceCnt(); n != 0) tree["nextPrieceCnt"] = n;
    return JsonUtil::Dump(tree);
}

std::optional<ChessData> ChessData::FromSaveJson(std::string_view text) {
    auto tree = JsonUtil::ParseObject(text);
    if (!tree) return std::nullopt;
    // A grid that is no list is a record of another kind, not a game with an empty board.
    if (const auto grid = tree->find("pieces"); grid != tree->end() && !grid->is_array()) return std::nullopt;
    return JsonUtil::FromJsonObject<ChessData>(*tree);
}

std::string ChessData::CheckShape(int cols, int rows) const {
    if (Cols() != cols) return "grid of " + std::to_string(Cols()) + " columns";
    for (const auto& column : pieces) {
        if (static_cast<int>(column.size()) != rows) return "grid column of " + std::to_string(column.size()) + " rows";
    }
    auto unknownIn = [](const Piece& p) { return p.has && !IsKnownDiceType(p.diceType); };
    for (const auto& column : pieces) {
        for (const Piece& p : column) {
            if (unknownIn(p)) return "dice type " + std::to_string(ToInt(p.diceType)) + " on the grid";
        }
    }
    for (const auto* set : {&nowPiece, &nextPiece}) {
        for (const Piece& p : *set) {
            if (unknownIn(p)) return "dice type " + std::to_string(ToInt(p.diceType)) + " in a set";
        }
    }
    for (const auto& group : piecedatas) {
        for (const PieceData& d : group) {
            if (!InGrid(d.x, d.y)) return "pending die off the grid";
            if (!IsKnownDiceType(d.diceType)) return "pending dice type " + std::to_string(ToInt(d.diceType));
        }
    }
    return {};
}

}  // namespace tovrane
