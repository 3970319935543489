/*
 * Gives the two scratch-card models their column names and supplies the condition model to the
 * table registry.
 */
#include "economy/table/ExchangeTables.h"

#include "net/config/ConfigTableRegistry.h"

namespace tovrane {

const std::vector<std::string>& ScratchCondVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id",     "ppCardValue", "GoldCash",  "Probability",
                                                 "PpShow", "AmazonShow",  "winValue", "checkValue"};
    return fields;
}

const std::vector<std::string>& ScratchVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id"};
    return fields;
}

// The scratch model is left out here. The name is read at once, while the lambda hands over the
// model only when it is called.
void ScratchTables::Supply() {
    ConfigTableRegistry::Supply(ScratchCondVOModel::Instance()->VOName(),
                                [] { return static_cast<IVOModel*>(ScratchCondVOModel::Instance()); });
}

}  // namespace tovrane
