#pragma once
#include <string>

#include "framework/log/CollectionStringUtil.h"

namespace tovrane {

class DebugUtil {
public:
    // Logs the current call stack (informational, so only while logging is on).
    static void ExtractStackTrace();
    static void CopyToClipboard(const std::string& text);

    template <typename Range>
    static std::string ToString(const Range* range) {
        return CollectionStringUtil::ToString(range);
    }
    template <typename Range>
    static std::string ToString(const Range& range) {
        return CollectionStringUtil::ToString(range);
    }
};

}  // namespace tovrane
