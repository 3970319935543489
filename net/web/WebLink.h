#pragma once
// Opens a web page of the app's tables (terms of service, privacy policy) in the device's browser.
// The addresses come from server-updatable tables, so only http and https addresses are handed on.
#include <string_view>

namespace tovrane {

struct WebLink {
    // Whether the address is an http or https address with something after the scheme.
    static bool IsWebAddress(std::string_view url);
    // Opens it when it is one; otherwise a "[WebLink]" error line (with the scheme only), and false.
    static bool Open(std::string_view url, std::string_view what);
};

}  // namespace tovrane
