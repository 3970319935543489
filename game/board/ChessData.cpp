#include "game/board/ChessData.h"

#include <algorithm>
#include <charconv>

#include "framework/util/JsonUtil.h"
#include "game/table/CommonVOStatic.h"

namespace tovrane {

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

// The record rules of the JSON writer, spelled out for the few types of a save: a scalar member is
// left out at its type's default when the record also starts there. The text of a die, which a save
// holds dozens of, is made once per kind.
class SaveWriter {
public:
    explicit SaveWriter(std::string& out) : out_(out) {}

    void Raw(std::string_view text) { out_.append(text); }
    void Raw(char c) { out_ += c; }
    void Int(std::int64_t value) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        out_.append(digits, end);
    }
    // `name` as it is written: quoted, with its colon. The first member of an object has no comma.
    void Member(std::string_view name, bool& first) {
        if (!first) out_ += ',';
        first = false;
        out_.append(name);
    }
    void IntMember(std::string_view name, std::int64_t value, std::int64_t startValue, bool& first) {
        if (value == 0 && startValue == 0) return;
        Member(name, first);
        Int(value);
    }
    void Text(const std::string& text) {
        const bool plain = std::all_of(text.begin(), text.end(), [](char c) {
            const auto u = static_cast<unsigned char>(c);
            return u >= 0x20 && u < 0x80 && c != '"' && c != '\\';
        });
        if (plain) {
            out_ += '"';
            out_ += text;
            out_ += '"';
        } else {
            out_ += JsonUtil::Dump(JsonValue(text));
        }
    }
    void Piece(const tovrane::Piece& p) {
        const int type = ToInt(p.diceType);
        if (type >= 0 && type < kTableTypes) {
            out_.append(PieceTexts()[static_cast<std::size_t>(p.has ? kTableTypes + type : type)]);
            return;
        }
        out_.append(p.has ? R"({"has":true,"diceType":)" : R"({"diceType":)");
        Int(type);
        out_ += '}';
    }
    void PieceData(const tovrane::PieceData& d) {
        bool first = true;
        out_ += '{';
        IntMember(R"("x":)", d.x, 0, first);
        IntMember(R"("y":)", d.y, 0, first);
        IntMember(R"("diceType":)", ToInt(d.diceType), 0, first);
        out_ += '}';
    }
    template <class Items, class WriteItem>
    void List(const Items& items, WriteItem&& writeItem) {
        out_ += '[';
        bool firstItem = true;
        for (const auto& item : items) {
            if (!firstItem) out_ += ',';
            firstItem = false;
            writeItem(item);
        }
        out_ += ']';
    }
    void Pieces(const std::vector<tovrane::Piece>& set) {
        List(set, [this](const tovrane::Piece& p) { Piece(p); });
    }

private:
    // Every known type and the numbers below them (an emptied cell keeps its last type).
    static constexpr int kTableTypes = ToInt(DiceType::dice_V) + 1;
    static const std::vector<std::string>& PieceTexts() {
        static const std::vector<std::string> texts = [] {
            std::vector<std::string> all;
            for (int has = 0; has < 2; ++has) {
                for (int type = 0; type < kTableTypes; ++type) {
                    std::string text = has ? R"({"has":true)" : "{";
                    if (type != 0) text.append(has ? "," : "").append(R"("diceType":)").append(std::to_string(type));
                    all.push_back(text + "}");
                }
            }
            return all;
        }();
        return texts;
    }

    std::string& out_;
};

}  // namespace

std::string ChessData::ToSaveJson() const {
    std::string text;
    WriteSaveJson(text);
    return text;
}

void ChessData::WriteSaveJson(std::string& out) const {
    const ChessData& start = json_detail::RecordDefaults<ChessData>();
    out.clear();
    SaveWriter w(out);
    bool first = true;
    w.Raw('{');
    if (isNewRecord) {
        w.Member(R"("isNewRecord":)", first);
        w.Raw("true");
    }
    if (dataVer) {
        w.Member(R"("dataVer":)", first);
        w.Text(*dataVer);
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
}

std::optional<ChessData> ChessData::FromSaveJson(std::string_view text) {
    auto tree = JsonUtil::ParseObject(text);
    if (!tree) return std::nullopt;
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
