/*
 * Connects the setting list to its shared held values: one call restores the defaults, another
 * overwrites them from the rows of the "Common" model, which must be loaded first.
 */
#include "game/table/CommonVOStatic.h"

#include "game/table/GameTables.h"
#include "services/table/StaticFieldReader.h"
#include "services/table/StaticValues.h"

namespace tovrane {

CommonVOStatic::Values& CommonVOStatic::values() { return HeldStaticValues<CommonVOStatic>(); }

void CommonVOStatic::ResetDefaults() { ResetStaticValues<CommonVOStatic>(); }

void CommonVOStatic::InitStaticField() {
    ReadStaticFields(*CommonVOModel::Instance(), values(), StaticFieldReader::BadNumber::KeepsValue);
}

}  // namespace tovrane
