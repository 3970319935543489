#pragma once
// The records of one running game: the grid, the now and next sets, the score, the reward meter,
// the merge counters and the queue of groups waiting for their merge test. The play rules own the
// one live record; the views read it. It is stored whole as compact JSON, so a game survives a
// restart even in the middle of a chain.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/JsonRecordDecl.h"
#include "game/board/DiceType.h"

namespace tovrane {

// One cell of the grid or one slot of a set. The type keeps its last value when `has` is cleared.
struct Piece {
    bool has = false;
    DiceType diceType{};

    Piece Clone() const { return *this; }
};
TOVRANE_JSON_DECLARE(Piece)

// A die at a cell. Two are equal when they stand on the same cell, whatever their types.
struct PieceData {
    std::int32_t x = 0;
    std::int32_t y = 0;
    DiceType diceType{};

    PieceData() = default;
    PieceData(std::int32_t x, std::int32_t y, DiceType type) : x(x), y(y), diceType(type) {}
    PieceData Clone() const { return *this; }
    bool Equals(const PieceData& other) const { return x == other.x && y == other.y; }
    bool operator==(const PieceData& other) const { return Equals(other); }
};
TOVRANE_JSON_DECLARE(PieceData)

struct ChessData {
    bool isNewRecord = false;
    // Absent until a game is created with a version tag.
    std::optional<std::string> dataVer;
    std::int32_t score = 0;
    std::int32_t rewardScore = 0;
    std::vector<Piece> nextPiece;
    std::int32_t elimination = 0;
    std::int32_t mergeCnt = 0;
    // The first group is the one being resolved.
    std::vector<std::vector<PieceData>> piecedatas;
    std::vector<std::int32_t> oncePushDataMerge;
    std::vector<Piece> nowPiece;
    std::int32_t pushId = 0;
    std::int32_t nowPieceState = 0;
    // Indexed [x][y].
    std::vector<std::vector<Piece>> pieces;

    // Sizes from the Common table as it stands now; the meter starts at `scoreReward`.
    ChessData();
    explicit ChessData(std::string version);

    // 1 + the index of the last occupied slot, 0 when none is.
    int nowPieceCnt() const { return Count(nowPiece); }
    int nextPrieceCnt() const { return Count(nextPiece); }

    int Cols() const { return static_cast<int>(pieces.size()); }
    int Rows() const { return pieces.empty() ? 0 : static_cast<int>(pieces.front().size()); }
    bool InGrid(int x, int y) const { return x >= 0 && y >= 0 && x < Cols() && y < Rows(); }
    Piece& Cell(int x, int y) { return pieces[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }
    const Piece& Cell(int x, int y) const { return pieces[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]; }

    // A deep copy; the same record a write and read through JSON gives.
    ChessData Clone() const { return *this; }

    // The save record: the compact JSON of the fields plus the two counts (left out at 0).
    std::string ToSaveJson() const;
    // The same text into `out` (replaced), written directly so a warm buffer allocates nothing.
    void WriteSaveJson(std::string& out) const;
    // None for text that is not a record.
    static std::optional<ChessData> FromSaveJson(std::string_view text);
    // Empty when the record fits a grid of cols x rows and names only known dice; otherwise why not.
    std::string CheckShape(int cols, int rows) const;

private:
    static int Count(const std::vector<Piece>& set);
};
TOVRANE_JSON_DECLARE(ChessData)

// The result of a finished game, for the game-over window.
struct GameOverData {
    std::int32_t nowScore = 0;
    std::int32_t highScore = 0;
};
TOVRANE_JSON_DECLARE(GameOverData)

}  // namespace tovrane
