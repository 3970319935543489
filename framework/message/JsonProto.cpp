/*
 * Lists the envelope's JSON fields: id and type in the base, err added for replies.
 */
#include "framework/message/JsonProto.h"

#include "framework/util/JsonRecord.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(BaseJsonProto, id, type)
TOVRANE_JSON_DEFINE_DERIVED(BaseC2SJsonProto, BaseJsonProto)
TOVRANE_JSON_DEFINE_DERIVED(BaseS2CJsonProto, BaseJsonProto, err)

}  // namespace tovrane
