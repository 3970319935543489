#pragma once
// The "Langue" configuration table as the language lookups' source. The table is a singleton the
// configuration manager may dispose and make again, so every read asks for the current one.
#include "services/langue/LangueTableSource.h"

namespace tovrane {

class LangueModelSource : public LangueTableSource {
public:
    std::vector<std::string> FieldKeys() const override;
    std::string Text(int id, std::string_view column) const override;
    std::string Text(std::string_view key, std::string_view column) const override;

    // The one the controllers read when no other source was set.
    static LangueModelSource& Default();
};

}  // namespace tovrane
