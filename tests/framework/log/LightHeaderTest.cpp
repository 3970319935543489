// Included first: what the logging front brings must be seen before anything else brings more.
#include "framework/log/LogUtil.h"

#ifdef INCLUDE_NLOHMANN_JSON_HPP_
constexpr bool kLogUtilBringsJsonLibrary = true;
#else
constexpr bool kLogUtilBringsJsonLibrary = false;
#endif

#include <gtest/gtest.h>

namespace tovrane {
namespace {

// Nearly every file includes the logging front; the whole JSON library would triple its cost.
TEST(LightHeaderTest, LogUtilDoesNotBringTheJsonLibrary) { EXPECT_FALSE(kLogUtilBringsJsonLibrary); }

}  // namespace
}  // namespace tovrane
