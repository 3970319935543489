/*
 * Loads one configuration table and answers lookups on it. Init creates a parser whose callback,
 * ParseComplete, replaces the rows, rebuilds the indexes, fills the statics and then tells
 * ConfigMgr. The indexes map an id or key to a row position rather than to a pointer, and lookups
 * resolve that position first and fetch the row or cell after. Pointers handed out lead into the
 * table's own storage, so they last only until the next load or Dispose.
 */
#include "services/table/VOTable.h"

#include <limits>
#include <utility>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "platform/engine/Random.h"
#include "services/table/ConfigMgr.h"
#include "services/table/JsonConfigParser.h"

namespace tovrane {

namespace {

constexpr std::string_view kLocalPrefix = "Data/Config/Local_";
constexpr std::string_view kClientPrefix = "Data/Config/Client_";

// The operation and the kind of key are joined into the format text itself; only the table and the
// value are format arguments. For operation "GetVO", what "id", table "Item" and value 7 the line
// reads "[VOModel]GetVO Error: Item Without this id: 7".
template <typename Value>
void LogMiss(std::string_view operation, std::string_view what, std::string_view table, const Value& value) {
    LogUtil::LogErrorFormat(std::string("[VOModel]") + std::string(operation) + " Error: {0} Without this " +
                                std::string(what) + ": {1}",
                            table, value);
}

// A JSON integer inside the 32-bit range; an unsigned one past the signed 64-bit range must not
// wrap into a small negative id.
std::optional<std::int32_t> Int32Of(const JsonValue& value) {
    // Must come before the signed branch, because is_number_integer accepts unsigned values too:
    // 18446744073709551615 read as a signed 64-bit number would come out as -1 and pass the range
    // check.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (!std::in_range<std::int32_t>(u)) return std::nullopt;
        return static_cast<std::int32_t>(u);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto s = value.get<std::int64_t>();
    if (!std::in_range<std::int32_t>(s)) return std::nullopt;
    return static_cast<std::int32_t>(s);
}

// Silent on a miss, so that each caller can log under its own operation name. The string maps
// compare with std::less<>, which lets a string_view be looked up without building a string.
template <typename Map, typename Key>
std::optional<std::size_t> Find(const Map& map, const Key& key) {
    auto it = map.find(key);
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

VOTableBase::VOTableBase() = default;
VOTableBase::~VOTableBase() = default;

void VOTableBase::Init() {
    LogUtil::LogFormat("[VOModel]Parse: {0} - {1}", VOName(), DescName());
    assetPath_ = std::string(IsLocal() ? kLocalPrefix : kClientPrefix) + AppSetting::ConfigVersion;
    parsed_ = false;
    parser_.reset();
    // The callback normally runs inside this constructor, before parser_ is assigned.
    // ParseComplete therefore works on the parser passed to it and must not reach for parser_,
    // which is still null then.
    parser_ = std::make_unique<JsonConfigParser>(assetPath_, std::string(VOName()), IsLocal(),
                                                 [this](JsonConfigParser& parser) { ParseComplete(parser); });
}

void VOTableBase::ParseComplete(JsonConfigParser& parser) {
    // The old content goes before the new rows are asked for, so a failed parse cannot leave rows
    // of an earlier load behind.
    ClearIndexes();
    ClearRows();
    const JsonValue* rows = parser.GetConfigRows();
    // The parser has logged and reported: the table stays empty and does not complete.
    if (rows == nullptr) return;
    ReadRows(*rows);
    BuildVOIndexes();
    // A refusal ends the load here: parsed_ stays false, the statics are not read and ConfigMgr is
    // not told, although the typed rows are already in place.
    if (IsUseFieldKeyObjDict() && !BuildRawRows(*rows, parser)) return;
    // Needs the static key index from BuildVOIndexes, and runs before OnParseComplete so that the
    // hook sees the new settings.
    InitVOStaticField();
    LogUtil::LogFormat("[VOModel]Parse Complete: {0} - {1}, Data Count: {2}", VOName(), DescName(), RowCount());
    // Set before the hook and the ConfigMgr call, so code run from either finds isParsed() true.
    parsed_ = true;
    OnParseComplete();
    if (IsLocal()) {
        ConfigMgr::Instance()->OnLocalConfigParsed();
    } else {
        ConfigMgr::Instance()->OnClientConfigParsed();
    }
}

void VOTableBase::BuildVOIndexes() {
    for (std::size_t i = 0; i < RowCount(); ++i) {
        BaseVO* vo = MutableRowAt(i);
        vo->SeVOModel(this);
        // The row's position in the file, which is also its place in the row list. With ids 5, 7,
        // 5 the id index ends with 5 at position 2, and the first row can still be reached by
        // index 0.
        vo->index = static_cast<std::int32_t>(i);
        // A later row replaces an earlier one with the same id, key or static key.
        idDict_[vo->id] = i;
        if (HasStringKey() && !vo->key.empty()) keyDict_.insert_or_assign(vo->key, i);
        if (HasStaticField() && !vo->staticKey.empty()) staticKeyDict_.insert_or_assign(vo->staticKey, i);
    }
}

// Keeps a copy of each row's cells for reads by column name. It is stricter than the typed
// indexes: a repeated id or key stops the load instead of replacing the earlier row. A row lacking
// an id or a key is still stored, just not indexed by what it lacks.
bool VOTableBase::BuildRawRows(const JsonValue& rows, JsonConfigParser& parser) {
    rawRows_.reserve(rows.size());
    std::optional<std::size_t> widest;
    for (const auto& row : rows) {
        const std::size_t at = rawRows_.size();
        rawRows_.push_back(row);
        auto id = row.find(BaseVOField::id);
        if (id != row.end()) {
            const auto rawId = Int32Of(*id);
            if (!rawId) {
                parser.ReportRowError("raw row " + std::to_string(at) + ": \"id\" is no 32-bit integer");
                return false;
            }
            if (!rawIdDict_.emplace(*rawId, at).second) {
                parser.ReportRowError("raw row " + std::to_string(at) + ": repeated id " + std::to_string(*rawId));
                return false;
            }
            // Only rows with an id compete, and a tie keeps the earlier one: with 3, 5 and 5 cells
            // the row at position 1 wins.
            if (!widest || row.size() > rawRows_[*widest].size()) widest = at;
        }
        auto key = row.find(BaseVOField::key);
        if (key != row.end()) {
            if (!key->is_string()) {
                parser.ReportRowError("raw row " + std::to_string(at) + ": \"key\" is no string");
                return false;
            }
            if (!rawKeyDict_.emplace(key->get<std::string>(), at).second) {
                parser.ReportRowError("raw row " + std::to_string(at) + ": repeated key");
                return false;
            }
        }
    }
    if (widest) {
        // The column names come from the widest row alone, so a column that only other rows have
        // is not listed. Without a row that has an id, the list stays empty.
        for (const auto& cell : rawRows_[*widest].items()) fieldKeys_.push_back(cell.key());
    }
    return true;
}

void VOTableBase::ClearIndexes() {
    idDict_.clear();
    keyDict_.clear();
    staticKeyDict_.clear();
    rawRows_.clear();
    rawIdDict_.clear();
    rawKeyDict_.clear();
    fieldKeys_.clear();
}

void VOTableBase::Dispose() {
    // Runs first, while the rows and indexes still exist for the derived table to use.
    OnDispose();
    if (parser_) parser_->Dispose();
    parser_.reset();
    ClearIndexes();
    ClearRows();
    parsed_ = false;
}

// An empty table answers 0 here and in the three methods below, the same as a real first index, so
// use GetCount to tell them apart. First and last mean file order, not the smallest or largest id.
int VOTableBase::GetFirstIndex() const { return RowCount() == 0 ? 0 : RowAt(0)->index; }
int VOTableBase::GetLastIndex() const { return RowCount() == 0 ? 0 : RowAt(RowCount() - 1)->index; }
int VOTableBase::GetFirstId() const { return RowCount() == 0 ? 0 : RowAt(0)->id; }
int VOTableBase::GetLastId() const { return RowCount() == 0 ? 0 : RowAt(RowCount() - 1)->id; }

// RowAt does no bounds check, so an index from a caller has to pass through here first.
std::optional<std::size_t> VOTableBase::IndexAt(int index, std::string_view operation) const {
    if (HasIndex(index)) return static_cast<std::size_t>(index);
    LogMiss(operation, "index", VOName(), index);
    return std::nullopt;
}

std::optional<std::size_t> VOTableBase::IndexOfId(int id, std::string_view operation) const {
    auto found = Find(idDict_, id);
    if (!found) LogMiss(operation, "id", VOName(), id);
    return found;
}

std::optional<std::size_t> VOTableBase::IndexOfKey(std::string_view key, std::string_view operation) const {
    auto found = Find(keyDict_, key);
    if (!found) LogMiss(operation, "key", VOName(), key);
    return found;
}

std::optional<std::size_t> VOTableBase::IndexOfStaticKey(std::string_view staticKey, std::string_view operation) const {
    auto found = Find(staticKeyDict_, staticKey);
    if (!found) LogMiss(operation, "staticKey", VOName(), staticKey);
    return found;
}

int VOTableBase::RandomIndex() const {
    // The 0 of an empty table is then refused by IndexAt, so a random pick gives null and a log
    // line.
    return RowCount() == 0 ? 0 : engine::Random::Range(0, static_cast<int>(RowCount()));
}

const JsonValue* VOTableBase::GetStaticValue(int id) const {
    auto found = Find(idDict_, id);
    // The id miss names a static key, as the table's readers have always seen it.
    if (!found) {
        LogMiss("GetStaticValue", "staticKey", VOName(), id);
        return nullptr;
    }
    return &RowAt(*found)->staticValue;
}

const JsonValue* VOTableBase::GetStaticValue(std::string_view staticKey) const {
    auto found = IndexOfStaticKey(staticKey, "GetStaticValue");
    return found ? &RowAt(*found)->staticValue : nullptr;
}

const JsonValue* VOTableBase::RawCell(const std::optional<std::size_t>& row, std::string_view fieldKey) const {
    if (!row) return nullptr;
    const JsonValue& cells = rawRows_[*row];
    auto it = cells.find(fieldKey);
    // Points into rawRows_, not into a copy. A cell that holds JSON null is found and returned;
    // nullptr means that the row or the column is missing.
    return it == cells.end() ? nullptr : &*it;
}

// Finds cells only when IsUseFieldKeyObjDict had the raw rows built; otherwise the raw indexes are
// empty and each call logs a miss. The log line is the same for a missing row and a missing
// column.
const JsonValue* VOTableBase::GetValueByFieldKey(int id, std::string_view fieldKey) const {
    const JsonValue* cell = RawCell(Find(rawIdDict_, id), fieldKey);
    if (cell == nullptr)
        LogUtil::LogErrorFormat("[VOModel]GetValueByFieldKey Error: {0} Without this key: {1} fieldKey: {2}", VOName(),
                                id, fieldKey);
    return cell;
}

const JsonValue* VOTableBase::GetValueByFieldKey(std::string_view key, std::string_view fieldKey) const {
    const JsonValue* cell = RawCell(Find(rawKeyDict_, key), fieldKey);
    if (cell == nullptr)
        LogUtil::LogErrorFormat("[VOModel]GetValueByFieldKey Error: {0} Without this key: {1} fieldKey: {2}", VOName(),
                                key, fieldKey);
    return cell;
}

std::string VOTableBase::GetStringByFieldKey(int id, std::string_view fieldKey) const {
    const JsonValue* cell = GetValueByFieldKey(id, fieldKey);
    // A cell of another kind gives an empty string with nothing logged: the number 5 reads as "",
    // not "5".
    return cell != nullptr && cell->is_string() ? cell->get<std::string>() : std::string{};
}

std::string VOTableBase::GetStringByFieldKey(std::string_view key, std::string_view fieldKey) const {
    const JsonValue* cell = GetValueByFieldKey(key, fieldKey);
    return cell != nullptr && cell->is_string() ? cell->get<std::string>() : std::string{};
}

// The vector is new on each call, but its pointers refer to the table's rows.
std::vector<const BaseVO*> VOTableBase::Base_GetVOList() const {
    std::vector<const BaseVO*> rows;
    rows.reserve(RowCount());
    for (std::size_t i = 0; i < RowCount(); ++i) rows.push_back(RowAt(i));
    return rows;
}

const BaseVO* VOTableBase::Base_GetFirstVO() const { return RowCount() == 0 ? nullptr : RowAt(0); }
const BaseVO* VOTableBase::Base_GetLastVO() const { return RowCount() == 0 ? nullptr : RowAt(RowCount() - 1); }

const BaseVO* VOTableBase::Base_GetRandomVO() const {
    auto found = IndexAt(RandomIndex(), "GetVOByIndex");
    return found ? RowAt(*found) : nullptr;
}

const BaseVO* VOTableBase::Base_GetVOByIndex(int index) const {
    auto found = IndexAt(index, "Base_GetVOByIndex");
    return found ? RowAt(*found) : nullptr;
}

const BaseVO* VOTableBase::Base_GetVO(int id) const {
    auto found = IndexOfId(id, "Base_GetVO");
    return found ? RowAt(*found) : nullptr;
}

const BaseVO* VOTableBase::Base_GetVO(std::string_view key) const {
    auto found = IndexOfKey(key, "Base_GetVO");
    return found ? RowAt(*found) : nullptr;
}

// Finds the same row as Base_GetVO; only the operation named in the log line differs.
const BaseVO* VOTableBase::Base_FindVO(int id) const {
    auto found = IndexOfId(id, "GetVO");
    return found ? RowAt(*found) : nullptr;
}

const BaseVO* VOTableBase::Base_FindVO(std::string_view key) const {
    auto found = IndexOfKey(key, "GetVO");
    return found ? RowAt(*found) : nullptr;
}

// Only tables with HasStaticField fill this index, so in others each call is a logged miss.
const BaseVO* VOTableBase::Base_GetVOByStaticKey(std::string_view staticKey) const {
    auto found = IndexOfStaticKey(staticKey, "Base_GetVOByStaticKey");
    return found ? RowAt(*found) : nullptr;
}

}  // namespace tovrane
