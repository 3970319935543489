#pragma once
// The test suites' own cipher key and vector, set for the life of one object; the build's values
// never appear in a test.
#include <string>

#include "framework/util/AesUtil.h"

namespace tovrane::test {

inline constexpr char kTestAesKey[] = "TestKey012345678";
inline constexpr char kTestAesIv[] = "TestIvABCDEFGHIJ";

class ScopedTestAesKey {
public:
    ScopedTestAesKey() : key_(AesUtil::Key), iv_(AesUtil::Iv) {
        AesUtil::Key = kTestAesKey;
        AesUtil::Iv = kTestAesIv;
    }
    ~ScopedTestAesKey() {
        AesUtil::Key = key_;
        AesUtil::Iv = iv_;
    }
    ScopedTestAesKey(const ScopedTestAesKey&) = delete;
    ScopedTestAesKey& operator=(const ScopedTestAesKey&) = delete;

private:
    std::string key_;
    std::string iv_;
};

}  // namespace tovrane::test
