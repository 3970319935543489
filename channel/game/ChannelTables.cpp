#include "channel/game/ChannelTables.h"

#include "net/config/ConfigTableRegistry.h"

namespace tovrane {

const std::vector<std::string>& InsterstitialVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "activation", "insertMax", "insertInterval", "intervalInvalid"};
    return fields;
}

const std::vector<std::string>& ShareConfigVOModel::HeadFields() const {
    static const std::vector<std::string> fields{"id", "jump", "androidLink", "iosLink"};
    return fields;
}

void ChannelTables::Supply() {
    ConfigTableRegistry::Supply("Insterstitial", [] { return static_cast<IVOModel*>(InsterstitialVOModel::Instance()); });
    ConfigTableRegistry::Supply("ShareConfig", [] { return static_cast<IVOModel*>(ShareConfigVOModel::Instance()); });
}

}  // namespace tovrane
