#pragma once
// The AES key holders the JSON and local-cache cipher reads; start-up fills them from AppConfig.
// Their values are secrets: never log or show them.
#include <string>

namespace tovrane {

class AesUtil {
public:
    static inline std::string Key;
    static inline std::string Iv;
};

}  // namespace tovrane
