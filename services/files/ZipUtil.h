#pragma once
// Unpacks a ZIP archive into a folder, and packs a folder tree into one (libzip). Entry names are
// read as UTF-8. An entry that would land outside the target folder ("../", an absolute name, a
// link, a path through a link) fails the unpacking, as does an archive past the entry or size caps.
#include <cstdint>
#include <string>

namespace tovrane {

class ZipUtil {
public:
    // Caps on what one archive may unpack (tests lower them).
    static inline std::uint64_t kMaxEntries = 200000;
    static inline std::uint64_t kMaxUnpackedBytes = std::uint64_t{4} << 30;

    static bool Unzip(const std::string& zipFile, const std::string& targetDir,
                      const std::string& password = {});

    // Writes the tree under `folderPath` into `zipOutput`; its top folder is named `folderName`.
    // Files ending in ".meta" are left out.
    struct ZipFolder {
        std::string folderPath;
        std::string zipOutput;
        std::string folderName;
        bool Run() const;
    };
};

}  // namespace tovrane
