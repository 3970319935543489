/*
 * Holds one program-wide source that replaces the default language table, none until SetCurrent
 * stores it.
 */
#include "services/langue/LangueTableSource.h"

#include "platform/engine/ResetRegistry.h"

namespace tovrane {

namespace {
std::shared_ptr<LangueTableSource>& Slot() {
    static std::shared_ptr<LangueTableSource> source;
    return source;
}
}  // namespace

LangueTableSource* LangueTableSource::Current() { return Slot().get(); }

void LangueTableSource::SetCurrent(std::shared_ptr<LangueTableSource> source) {
    // A static local, so the callback that empties the slot is registered once, on the first call.
    static const engine::RegisterReset reset("tovrane::LangueTableSource", [] { Slot().reset(); });
    Slot() = std::move(source);
}

}  // namespace tovrane
