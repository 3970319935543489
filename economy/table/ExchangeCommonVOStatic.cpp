#include "economy/table/ExchangeCommonVOStatic.h"

#include "economy/table/ExchangeTables.h"
#include "services/table/StaticFieldReader.h"
#include "services/table/StaticValues.h"

namespace tovrane {

ExchangeCommonVOStatic::Values& ExchangeCommonVOStatic::values() { return HeldStaticValues<ExchangeCommonVOStatic>(); }

void ExchangeCommonVOStatic::ResetDefaults() { ResetStaticValues<ExchangeCommonVOStatic>(); }

void ExchangeCommonVOStatic::InitStaticField() { ReadStaticFields(*ExchangeCommonVOModel::Instance(), values()); }

}  // namespace tovrane
