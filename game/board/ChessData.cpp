#include "game/board/ChessData.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>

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

namespace {

// Room each item of a save may take at most, with its comma: a die in a set or cell, a pending die
// and a number (32-bit values throughout).
constexpr std::size_t kPieceRoom = 40;
constexpr std::size_t kPieceDataRoom = 64;
constexpr std::size_t kIntRoom = 24;
// The member names, brackets and scalar members together stay far below this.
constexpr std::size_t kFixedRoom = 512;

// A die's text, copied as a whole block of fixed size; only `size` of it counts.
struct Fragment {
    char text[32];
    std::uint8_t size;
};
// Every known type and the numbers below them (an emptied cell keeps its last type).
constexpr int kTableTypes = ToInt(DiceType::dice_V) + 1;
// The text of a die, which a save holds dozens of, is made once per kind.
const std::array<Fragment, 2 * kTableTypes>& PieceFragments() {
    static const std::array<Fragment, 2 * kTableTypes> fragments = [] {
        std::array<Fragment, 2 * kTableTypes> all{};
        for (int has = 0; has < 2; ++has) {
            for (int type = 0; type < kTableTypes; ++type) {
                std::string text = has ? R"({"has":true)" : "{";
                if (type != 0) text.append(has ? "," : "").append(R"("diceType":)").append(std::to_string(type));
                text += '}';
                Fragment& f = all[static_cast<std::size_t>(has * kTableTypes + type)];
                std::memcpy(f.text, text.data(), text.size());
                f.size = static_cast<std::uint8_t>(text.size());
            }
        }
        return all;
    }();
    return fragments;
}

// The record rules of the JSON writer, spelled out for the few types of a save: a scalar member is
// left out at its type's default when the record also starts there. It writes through a cursor
// into room the caller made (see SaveRoom), so a save is a run of small copies.
class SaveWriter {
public:
    explicit SaveWriter(char* at) : at_(at) {}
    char* at() const { return at_; }

    template <std::size_t N>
    void Raw(const char (&text)[N]) {
        std::memcpy(at_, text, N - 1);
        at_ += N - 1;
    }
    void Raw(char c) { *at_++ = c; }
    void Raw(std::string_view text) {
        std::memcpy(at_, text.data(), text.size());
        at_ += text.size();
    }
    void Int(std::int64_t value) { at_ = std::to_chars(at_, at_ + kIntRoom, value).ptr; }
    // `name` as it is written: quoted, with its colon. The first member of an object has no comma.
    template <std::size_t N>
    void Member(const char (&name)[N], bool& first) {
        if (!first) Raw(',');
        first = false;
        Raw(name);
    }
    template <std::size_t N>
    void IntMember(const char (&name)[N], std::int64_t value, std::int64_t startValue, bool& first) {
        if (value == 0 && startValue == 0) return;
        Member(name, first);
        Int(value);
    }
    void Piece(const tovrane::Piece& p) {
        const int type = ToInt(p.diceType);
        if (type >= 0 && type < kTableTypes) {
            const Fragment& f = PieceFragments()[static_cast<std::size_t>(p.has ? kTableTypes + type : type)];
            std::memcpy(at_, f.text, sizeof f.text);
            at_ += f.size;
            return;
        }
        if (p.has) {
            Raw(R"({"has":true,"diceType":)");
        } else {
            Raw(R"({"diceType":)");
        }
        Int(type);
        Raw('}');
    }
    void PieceData(const tovrane::PieceData& d) {
        bool first = true;
        Raw('{');
        IntMember(R"("x":)", d.x, 0, first);
        IntMember(R"("y":)", d.y, 0, first);
        IntMember(R"("diceType":)", ToInt(d.diceType), 0, first);
        Raw('}');
    }
    template <class Items, class WriteItem>
    void List(const Items& items, WriteItem&& writeItem) {
        Raw('[');
        bool firstItem = true;
        for (const auto& item : items) {
            if (!firstItem) Raw(',');
            firstItem = false;
            writeItem(item);
        }
        Raw(']');
    }
    void Pieces(const std::vector<tovrane::Piece>& set) {
        List(set, [this](const tovrane::Piece& p) { Piece(p); });
    }

private:
    char* at_;
};

bool IsPlainText(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
    });
}

}  // namespace

std::string ChessData::ToSaveJson() const {
    std::string text;
    WriteSaveJson(text);
    return text;
}

void ChessData::WriteSaveJson(std::string& out) const {
    const ChessData& start = json_detail::RecordDefaults<ChessData>();
    // A version with characters JSON escapes goes through the JSON writer; the plain one is copied.
    std::string escapedVersion;
    std::string_view version;
    if (dataVer) {
        if (!IsPlainText(*dataVer)) escapedVersion = JsonUtil::Dump(JsonValue(*dataVer));
        version = escapedVersion.empty() ? std::string_view(*dataVer) : std::string_view(escapedVersion);
    }
    std::size_t room = kFixedRoom + version.size() + sizeof(Fragment::text) +
                       kPieceRoom * (nowPiece.size() + nextPiece.size()) + kIntRoom * oncePushDataMerge.size();
    for (const auto& column : pieces) room += 4 + kPieceRoom * column.size();
    for (const auto& group : piecedatas) room += 4 + kPieceDataRoom * group.size();
    out.resize(room);

    SaveWriter w(out.data());
    bool first = true;
    w.Raw('{');
    if (isNewRecord) {
        w.Member(R"("isNewRecord":)", first);
        w.Raw("true");
    }
    if (dataVer) {
        w.Member(R"("dataVer":)", first);
        if (escapedVersion.empty()) w.Raw('"');
        w.Raw(version);
        if (escapedVersion.empty()) w.Raw('"');
    }
    w.IntMember(R"("score":)", score, start.score, first);
    w.IntMember(R"("rewardScore":)", rewardScore, start.rewardScore, first);
    w.Member(R"("nextPiece":)", first);
    w.Pieces(nextPiece);
    w.IntMember(R"("elimination":)", elimination, start.elimination, first);
    w.IntMember(R"("mergeCnt":)", mergeCnt, start.mergeCnt, first);
    w.Raw(R"(,"piecedatas":)");
    w.List(piecedatas, [&w](const std::vector<PieceData>& group) {
        w.List(group, [&w](const PieceData& d) { w.PieceData(d); });
    });
    w.Raw(R"(,"oncePushDataMerge":)");
    w.List(oncePushDataMerge, [&w](std::int32_t v) { w.Int(v); });
    w.Raw(R"(,"nowPiece":)");
    w.Pieces(nowPiece);
    w.IntMember(R"("pushId":)", pushId, start.pushId, first);
    w.IntMember(R"("nowPieceState":)", nowPieceState, start.nowPieceState, first);
    w.Raw(R"(,"pieces":)");
    w.List(pieces, [&w](const std::vector<Piece>& column) { w.Pieces(column); });
    w.IntMember(R"("nowPieceCnt":)", nowPieceCnt(), 0, first);
    w.IntMember(R"("nextPrieceCnt":)", nextPrieceCnt(), 0, first);
    w.Raw('}');
    out.resize(static_cast<std::size_t>(w.at() - out.data()));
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
