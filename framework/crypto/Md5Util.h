#pragma once
#include <filesystem>
#include <string>

namespace tovrane {

class Md5Util {
public:
    // The file's MD5 as 32 uppercase hexadecimal digits. A file that cannot be read answers the empty
    // text, with a "GetFileMD5 fail error: " line.
    static std::string GetFileMD5(const std::filesystem::path& path);
};

}  // namespace tovrane
