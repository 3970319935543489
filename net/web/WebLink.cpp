/*
 * Checks an address by scheme, first host character and unwanted bytes, then passes it to the
 * platform's opener. Open runs the check itself, so callers need not call IsWebAddress first.
 */
#include "net/web/WebLink.h"

#include <cctype>
#include <string>

#include "framework/log/LogUtil.h"
#include "platform/native/UrlOpener.h"

namespace tovrane {

namespace {
// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

bool HasControlOrBlank(std::string_view text) {
    for (const char c : text) {
        // Bytes of 0x80 and above count as ordinary characters, which a signed char would turn
        // negative.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return true;
    }
    return false;
}
}  // namespace

bool WebLink::IsWebAddress(std::string_view url) {
    std::size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) {
        rest = 8;
    } else if (StartsWithNoCase(url, "http://")) {
        rest = 7;
    } else {
        return false;
    }
    return url.size() > rest && url[rest] != '/' && !HasControlOrBlank(url);
}

bool WebLink::Open(std::string_view url, std::string_view what) {
    if (!IsWebAddress(url)) {
        // A first colon past index 16 is not taken for a scheme's end.
        const std::size_t colon = url.find(':');
        const std::string scheme = colon == std::string_view::npos || colon > 16 ? std::string("none")
                                                                                 : std::string(url.substr(0, colon));
        LogUtil::LogErrorFormat("[WebLink]{0}: not an http or https address (scheme {1}, {2} characters); not opened",
                                what, scheme, url.size());
        return false;
    }
    native::UrlOpener::Open(std::string(url));
    return true;
}

}  // namespace tovrane
