// The asset server's version text and file list, diffed against a local list (the input split at
// its first NUL byte into server and local text).
#include <cstdlib>

#include "services/version/VersionFiles.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::AsText(data, size);
    if (auto parts = VersionFiles::ParseVersionText(text)) {
        if (parts->size() != 3) std::abort();
        (void)VersionFiles::AssetNumberOf(*parts);
    }
    const auto cut = text.find('\0');
    const auto server = VersionFiles::SplitLines(text.substr(0, cut));
    const auto local =
        VersionFiles::SplitLines(cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1));
    if (auto diff = VersionFiles::DiffABFiles("s/", "l/", server, local)) {
        if (diff->size() > server.size()) std::abort();
        for (const auto& f : *diff) {
            if (!VersionFiles::IsSafeName(f.Name) || f.Size < 0) std::abort();
        }
        if (VersionFiles::TotalSize(*diff) < 0) std::abort();
    }
    return 0;
}
