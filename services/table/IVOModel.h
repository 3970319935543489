#pragma once
// What every configuration table answers, whatever its row type: its descriptor (name, document,
// keys it indexes) and its lookups. `ConfigMgr` holds tables through this.
#include <string>
#include <string_view>
#include <vector>

#include "services/table/BaseVO.h"

namespace tovrane {

class IVOModel {
public:
    virtual ~IVOModel() = default;

    // The descriptor.
    virtual std::string_view DescName() const = 0;
    virtual std::string_view FileName() const = 0;
    virtual std::string_view BaseVOName() const { return "Base"; }
    virtual std::string_view VOName() const = 0;
    virtual VOIdentifyType IdentifyType() const = 0;
    virtual const std::vector<std::string>& HeadFields() const = 0;
    virtual bool HasStringKey() const = 0;
    virtual bool HasStaticField() const = 0;
    virtual bool IsUseFieldKeyObjDict() const { return false; }

    virtual void Init() = 0;
    virtual void ReleaseAsset() = 0;
    virtual void Dispose() = 0;
    VOIdentifyType GetIdentifyType() const { return IdentifyType(); }
    bool IsLocal() const { return IdentifyType() == VOIdentifyType::Local; }

    virtual int GetCount() const = 0;
    virtual bool HasIndex(int index) const = 0;
    virtual bool HasId(int id) const = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual bool HasStaticKey(std::string_view staticKey) const = 0;
    // 0 on an empty table.
    virtual int GetFirstIndex() const = 0;
    virtual int GetLastIndex() const = 0;
    virtual int GetFirstId() const = 0;
    virtual int GetLastId() const = 0;
    // Null on a miss, which is logged.
    virtual const JsonValue* GetStaticValue(int id) const = 0;
    virtual const JsonValue* GetStaticValue(std::string_view staticKey) const = 0;
    virtual const std::vector<std::string>& GetFieldKeys() const = 0;
    virtual const JsonValue* GetValueByFieldKey(int id, std::string_view fieldKey) const = 0;
    virtual const JsonValue* GetValueByFieldKey(std::string_view key, std::string_view fieldKey) const = 0;
    // "" on a miss (logged as GetValueByFieldKey's) and for a cell that holds no string.
    virtual std::string GetStringByFieldKey(int id, std::string_view fieldKey) const = 0;
    virtual std::string GetStringByFieldKey(std::string_view key, std::string_view fieldKey) const = 0;
    virtual std::vector<const BaseVO*> Base_GetVOList() const = 0;
    virtual const BaseVO* Base_GetFirstVO() const = 0;
    virtual const BaseVO* Base_GetLastVO() const = 0;
    virtual const BaseVO* Base_GetRandomVO() const = 0;
    virtual const BaseVO* Base_GetVOByIndex(int index) const = 0;
    virtual const BaseVO* Base_GetVO(int id) const = 0;
    virtual const BaseVO* Base_GetVO(std::string_view key) const = 0;
    virtual const BaseVO* Base_FindVO(int id) const = 0;
    virtual const BaseVO* Base_FindVO(std::string_view key) const = 0;
    virtual const BaseVO* Base_GetVOByStaticKey(std::string_view staticKey) const = 0;
};

// The descriptor-and-lookup base under its other name.
using VOBaselike = IVOModel;

}  // namespace tovrane
