/*
 * Answers the language lookups by handing each read to whatever LangueVOModel::Instance() returns
 * at that moment, and offers one shared source object, built on first use and holding no data of
 * its own.
 */
#include "services/langue/LangueModelSource.h"

#include "services/table/langue/LangueTables.h"

namespace tovrane {

std::vector<std::string> LangueModelSource::FieldKeys() const { return LangueVOModel::Instance()->GetFieldKeys(); }

std::string LangueModelSource::Text(int id, std::string_view column) const {
    return LangueVOModel::Instance()->GetStringByFieldKey(id, column);
}

std::string LangueModelSource::Text(std::string_view key, std::string_view column) const {
    return LangueVOModel::Instance()->GetStringByFieldKey(key, column);
}

LangueModelSource& LangueModelSource::Default() {
    static LangueModelSource source;
    return source;
}

}  // namespace tovrane
