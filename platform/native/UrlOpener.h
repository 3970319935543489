#pragma once
// Opening a web address in the system browser. The desktop build has no browser to hand it to, so
// it keeps the addresses it was asked to open (the most recent ones) for tests and the console.
#include <cstddef>
#include <string>
#include <vector>

namespace tovrane::native {

class UrlOpener {
public:
    static void Open(const std::string& url);
    static std::vector<std::string> Opened();
    static void Reset();

    static constexpr std::size_t kKept = 64;
};

}  // namespace tovrane::native
