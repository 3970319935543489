#pragma once
// The process-wide values of a settings table's statics: made from their defaults on first use and
// put back to them with the other process-wide objects, so a test or a restart starts from the
// built-in defaults. `Static` names its `Values` and a `ResetDefaults` that calls ResetStaticValues.
#include "platform/engine/ResetRegistry.h"

namespace tovrane {

template <class Static>
typename Static::Values DefaultStaticValues() {
    return typename Static::Values{};
}

template <class Static, typename Static::Values (*Defaults)() = &DefaultStaticValues<Static>>
typename Static::Values& HeldStaticValues() {
    static typename Static::Values values = [] {
        engine::ResetRegistry::AddFor<Static>(&Static::ResetDefaults);
        return Defaults();
    }();
    return values;
}

template <class Static, typename Static::Values (*Defaults)() = &DefaultStaticValues<Static>>
void ResetStaticValues() {
    HeldStaticValues<Static, Defaults>() = Defaults();
}

}  // namespace tovrane
