#pragma once
// A table whose typed rows belong to a library that has not supplied them: it is registered,
// loaded and indexed like any other, with base rows (id, key, static key and value).
#include <string>
#include <string_view>
#include <vector>

#include "services/table/VOTable.h"

namespace tovrane {

struct VODescriptor {
    std::string voName;
    VOIdentifyType identifyType = VOIdentifyType::All;
    bool hasStringKey = false;
    bool hasStaticField = false;
    bool useFieldKeyObjDict = false;
    std::string descName;
};

class GenericVOModel : public VOTable<BaseVO> {
public:
    explicit GenericVOModel(VODescriptor descriptor) : descriptor_(std::move(descriptor)) {}

    std::string_view DescName() const override { return descriptor_.descName; }
    std::string_view FileName() const override {
        return descriptor_.identifyType == VOIdentifyType::Local ? "Local" : "Client";
    }
    std::string_view VOName() const override { return descriptor_.voName; }
    VOIdentifyType IdentifyType() const override { return descriptor_.identifyType; }
    const std::vector<std::string>& HeadFields() const override { return headFields_; }
    bool HasStringKey() const override { return descriptor_.hasStringKey; }
    bool HasStaticField() const override { return descriptor_.hasStaticField; }
    bool IsUseFieldKeyObjDict() const override { return descriptor_.useFieldKeyObjDict; }

private:
    VODescriptor descriptor_;
    std::vector<std::string> headFields_;
};

}  // namespace tovrane
