#pragma once
// Folders of the source tree that tests read. They come from CTest's TOVRANE_TEST_ASSETS (the
// absolute tests/support/assets), because a compiler cache may record this file's own path
// relative to the build folder, which is not where the tests run.
#include <cstdlib>
#include <filesystem>

namespace tovrane::test {

// The shared test resources (tests/support/assets).
inline std::filesystem::path TestAssetsDir() {
    if (const char* env = std::getenv("TOVRANE_TEST_ASSETS"); env != nullptr && *env != '\0') return env;
    return (std::filesystem::path(__FILE__).parent_path() / "assets").lexically_normal();
}

inline std::filesystem::path SourceRoot() { return (TestAssetsDir() / ".." / ".." / "..").lexically_normal(); }

// The packaged resources folder ("assets/" at the top of the repository).
inline std::filesystem::path SourceAssetsDir() { return SourceRoot() / "assets"; }

}  // namespace tovrane::test
