#pragma once
// Fills a new login request from the channel's values, the local time zone and the login cache.
#include <string>
#include <vector>

#include "net/protocol/ProtoRecords.h"

namespace tovrane {

class LoginRequestBuilder {
public:
    // `extraNames` are appended to `extra_fields`. `conf_hash` and `relogin` are the caller's.
    static void FillLoginRequest(C2S_reg_login_data& data, const std::vector<std::string>* extraNames = nullptr);

    // The package name the server is told: one that ends in ".dev" becomes the configured id.
    static std::optional<std::string> PackageName();
    // The local offset from UTC in whole hours, cut towards zero (+05:30 is 5, -03:30 is -3).
    static std::int32_t TimeZoneHours();
    // "{width}x{height}", taken once.
    static const std::string& Resolution();
    static void ResetResolution();
};

}  // namespace tovrane
