#pragma once
// Registers the app's 41 configuration tables with ConfigMgr, in their fixed order. The tables of
// this layer and the language tables are registered as their own models; a table whose rows belong
// to a higher library is registered as that library's model when it supplied one before
// RegisterAll (arrows point down), else as a generic table of base rows with the same name,
// document and keys.
#include <functional>
#include <string_view>
#include <vector>

#include "services/table/GenericVOModel.h"

namespace tovrane {

class ConfigTableRegistry {
public:
    using Maker = std::function<IVOModel*()>;

    // Called once while the application initialises, before the managers start.
    static void RegisterAll();
    // A higher library's model for one of the tables, by its name; the last supply wins.
    static void Supply(std::string_view voName, Maker maker);
    // The 41 tables in registration order.
    static const std::vector<VODescriptor>& Tables();
};

}  // namespace tovrane
