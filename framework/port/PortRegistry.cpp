/*
 * Keeps one list of declared ports and answers which required ones still lack an implementation.
 * Each filled callback runs when asked, so the answer reflects installs up to that moment.
 */
#include <algorithm>

#include "framework/log/LogUtil.h"
#include "framework/port/Port.h"

namespace tovrane {

namespace {
// A function-local static, so the list exists even when another file's static initialiser declares
// a port first.
std::vector<PortRegistry::Entry>& Entries() {
    static std::vector<PortRegistry::Entry> entries;
    return entries;
}
}  // namespace

bool PortRegistry::Declare(const Entry& entry) {
    auto& entries = Entries();
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (!known) entries.push_back(entry);
    return true;
}

std::vector<std::string> PortRegistry::Unfilled() {
    std::vector<std::string> names;
    for (const Entry& e : Entries())
        if (e.required && !e.filled()) names.emplace_back(e.name);
    std::sort(names.begin(), names.end());
    return names;
}

std::size_t PortRegistry::ReportUnfilled() {
    const auto names = Unfilled();
    for (const auto& name : names) LogUtil::LogError("[PortRegistry]Required port not filled: " + name);
    return names.size();
}

}  // namespace tovrane
