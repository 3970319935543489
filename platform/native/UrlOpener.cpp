#include "platform/native/UrlOpener.h"

#include <mutex>

namespace tovrane::native {

namespace {
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<std::string>& Urls() {
    static std::vector<std::string> urls;
    return urls;
}
}  // namespace

void UrlOpener::Open(const std::string& url) {
    std::lock_guard lock(Mutex());
    auto& urls = Urls();
    if (urls.size() >= kKept) urls.erase(urls.begin());
    urls.push_back(url);
}

std::vector<std::string> UrlOpener::Opened() {
    std::lock_guard lock(Mutex());
    return Urls();
}

void UrlOpener::Reset() {
    std::lock_guard lock(Mutex());
    Urls().clear();
}

}  // namespace tovrane::native
