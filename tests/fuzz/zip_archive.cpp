// ZIP archives unpacked into a folder: whatever the archive says, nothing lands outside it.
#include <cstdlib>
#include <filesystem>

#include "services/files/ZipUtil.h"
#include "tests/fuzz/FuzzSupport.h"

using namespace tovrane;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path base = fuzz::Folder() / "zip";
    const fs::path zip = base / "in.zip";
    const fs::path out = base / "box/out";
    std::error_code ec;
    fs::remove_all(base, ec);
    fuzz::WriteFile(zip, fuzz::AsText(data, size));
    fs::create_directories(out, ec);
    (void)ZipUtil::Unzip(zip.string(), out.string());
    (void)ZipUtil::Unzip(zip.string(), out.string(), "pw");
    for (const auto& e : fs::directory_iterator(base / "box")) {
        if (e.path().filename() != "out") std::abort();  // an entry escaped its folder
    }
    fs::remove_all(base, ec);
    return 0;
}
