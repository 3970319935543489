#pragma once
// A configuration table in memory: its rows in file order, indexed by id, and by key and static
// key where the table says so, with the raw cells of each row kept for tables that read cells by
// column name. Every lookup that misses logs a "[VOModel]" error line and answers none.
//
// `VOTableBase` holds everything that does not depend on the row type; `VOTable<VO>` adds the
// rows and the typed lookups; `BaseVOModel<Model, VO>` (BaseVOModel.h) makes a table a singleton.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/util/JsonCodec.h"
#include "services/table/IVOModel.h"

namespace tovrane {

class JsonConfigParser;

class VOTableBase : public IVOModel {
public:
    VOTableBase();
    ~VOTableBase() override;
    VOTableBase(const VOTableBase&) = delete;
    VOTableBase& operator=(const VOTableBase&) = delete;

    // Logs "[VOModel]Parse: <name> - <source>", then loads the table's document and indexes its
    // rows; completes before it returns unless the document cannot be found at all.
    void Init() override;
    // The packaged text stays with the resource store, which keeps every loaded text.
    void ReleaseAsset() override {}
    // Drops every row and index.
    void Dispose() override;

    const std::string& assetPath() const { return assetPath_; }
    // True once the rows of the last load were indexed and the table reported completion.
    bool isParsed() const { return parsed_; }

    int GetCount() const override { return static_cast<int>(RowCount()); }
    bool HasIndex(int index) const override { return index >= 0 && static_cast<std::size_t>(index) < RowCount(); }
    bool HasId(int id) const override { return idDict_.contains(id); }
    bool HasKey(std::string_view key) const override { return keyDict_.find(key) != keyDict_.end(); }
    bool HasStaticKey(std::string_view staticKey) const override {
        return staticKeyDict_.find(staticKey) != staticKeyDict_.end();
    }
    int GetFirstIndex() const override;
    int GetLastIndex() const override;
    int GetFirstId() const override;
    int GetLastId() const override;
    const JsonValue* GetStaticValue(int id) const override;
    const JsonValue* GetStaticValue(std::string_view staticKey) const override;
    const std::vector<std::string>& GetFieldKeys() const override { return fieldKeys_; }
    const JsonValue* GetValueByFieldKey(int id, std::string_view fieldKey) const override;
    const JsonValue* GetValueByFieldKey(std::string_view key, std::string_view fieldKey) const override;
    std::string GetStringByFieldKey(int id, std::string_view fieldKey) const override;
    std::string GetStringByFieldKey(std::string_view key, std::string_view fieldKey) const override;
    std::vector<const BaseVO*> Base_GetVOList() const override;
    const BaseVO* Base_GetFirstVO() const override;
    const BaseVO* Base_GetLastVO() const override;
    const BaseVO* Base_GetRandomVO() const override;
    const BaseVO* Base_GetVOByIndex(int index) const override;
    const BaseVO* Base_GetVO(int id) const override;
    const BaseVO* Base_GetVO(std::string_view key) const override;
    const BaseVO* Base_FindVO(int id) const override;
    const BaseVO* Base_FindVO(std::string_view key) const override;
    const BaseVO* Base_GetVOByStaticKey(std::string_view staticKey) const override;

protected:
    // The settings rows of a key/value table become its typed statics here.
    virtual void InitVOStaticField() {}
    virtual void OnParseComplete() {}
    virtual void OnDispose() {}

    virtual std::size_t RowCount() const = 0;
    virtual const BaseVO* RowAt(std::size_t index) const = 0;
    virtual BaseVO* MutableRowAt(std::size_t index) = 0;
    // Replaces the rows by those of the array of row objects; a cell of the wrong kind keeps the
    // field's default and is logged with the table, the row and the column.
    virtual void ReadRows(const JsonValue& rows) = 0;
    virtual void ClearRows() = 0;

    // Positions of rows, or none after logging "[VOModel]<operation> Error: ..." for a miss.
    std::optional<std::size_t> IndexAt(int index, std::string_view operation) const;
    std::optional<std::size_t> IndexOfId(int id, std::string_view operation) const;
    std::optional<std::size_t> IndexOfKey(std::string_view key, std::string_view operation) const;
    std::optional<std::size_t> IndexOfStaticKey(std::string_view staticKey, std::string_view operation) const;
    int RandomIndex() const;

private:
    void ParseComplete(JsonConfigParser& parser);
    void BuildVOIndexes();
    bool BuildRawRows(const JsonValue& rows, JsonConfigParser& parser);
    void ClearIndexes();
    const JsonValue* RawCell(const std::optional<std::size_t>& row, std::string_view fieldKey) const;

    std::string assetPath_;
    std::unique_ptr<JsonConfigParser> parser_;
    bool parsed_ = false;
    std::unordered_map<std::int32_t, std::size_t> idDict_;
    std::map<std::string, std::size_t, std::less<>> keyDict_;
    std::map<std::string, std::size_t, std::less<>> staticKeyDict_;
    std::vector<JsonValue> rawRows_;
    std::unordered_map<std::int32_t, std::size_t> rawIdDict_;
    std::map<std::string, std::size_t, std::less<>> rawKeyDict_;
    std::vector<std::string> fieldKeys_;
};

template <class VO>
class VOTable : public VOTableBase {
public:
    // A new empty row bound to this table.
    virtual VO MakeVO() {
        VO vo;
        vo.SeVOModel(this);
        return vo;
    }

    const std::vector<VO>& GetVOList() const { return voList_; }
    const VO* GetFirstVO() const { return voList_.empty() ? nullptr : &voList_.front(); }
    const VO* GetLastVO() const { return voList_.empty() ? nullptr : &voList_.back(); }
    const VO* GetRandomVO() const { return GetVOByIndex(RandomIndex()); }
    const VO* GetVOByIndex(int index) const { return Row(IndexAt(index, "GetVOByIndex")); }
    const VO* GetVO(int id) const { return Row(IndexOfId(id, "GetVO")); }
    const VO* GetVO(std::string_view key) const { return Row(IndexOfKey(key, "GetVO")); }
    const VO* FindVO(int id) const { return GetVO(id); }
    const VO* FindVO(std::string_view key) const { return GetVO(key); }
    const VO* GetVOByStaticKey(std::string_view staticKey) const {
        return Row(IndexOfStaticKey(staticKey, "GetVOByStaticKey"));
    }

protected:
    std::size_t RowCount() const override { return voList_.size(); }
    const BaseVO* RowAt(std::size_t index) const override { return &voList_[index]; }
    BaseVO* MutableRowAt(std::size_t index) override { return &voList_[index]; }
    void ReadRows(const JsonValue& rows) override {
        voList_.clear();
        voList_.reserve(rows.size());
        json_detail::ReadContext ctx(VOName());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            VO& vo = voList_.emplace_back();
            ctx.PushIndex(i);
            json_detail::ReadRecord(rows[i], vo, ctx);
            ctx.Pop();
        }
    }
    void ClearRows() override { voList_.clear(); }

private:
    const VO* Row(const std::optional<std::size_t>& index) const { return index ? &voList_[*index] : nullptr; }

    std::vector<VO> voList_;
};

}  // namespace tovrane
