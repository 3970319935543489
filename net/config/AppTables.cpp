#include "net/config/AppTables.h"

#include "net/config/AppStatics.h"

namespace tovrane {

const std::vector<std::string>& AppCommonVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "staticKey", "staticValue"};
    return fields;
}
void AppCommonVOModel::InitVOStaticField() { AppCommonVOStatic::InitStaticField(); }

const std::vector<std::string>& AppLocalVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "value"};
    return fields;
}

const std::vector<std::string>& CommonActivityVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "staticKey", "staticType", "staticValue"};
    return fields;
}
void CommonActivityVOModel::InitVOStaticField() { CommonActivityVOStatic::InitStaticField(); }

const std::vector<std::string>& CommonFuncVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "staticKey", "staticType", "staticValue"};
    return fields;
}
void CommonFuncVOModel::InitVOStaticField() { CommonFuncVOStatic::InitStaticField(); }

const std::vector<std::string>& HumanVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "demandNumber"};
    return fields;
}

const std::vector<std::string>& Sheet2VOModel::HeadFields() const {
    static const std::vector<std::string> fields;
    return fields;
}

const std::vector<std::string>& ModuleControlVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "key", "isClose", "newUseCount", "useCount"};
    return fields;
}

}  // namespace tovrane
