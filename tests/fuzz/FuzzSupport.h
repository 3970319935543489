#pragma once
// What the fuzz targets share: one engine for the whole run, on a private temporary folder, with the
// log kept quiet. Each target is one file defining LLVMFuzzerTestOneInput; the fuzz build links it
// with libFuzzer, the normal build with ReplayMain.cpp, which runs its seed corpus.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tovrane::engine {
class Engine;
}

namespace tovrane::fuzz {

// The run's folder, holding data/ (persistent), streaming/ and assets/ (the resources root); made
// on first use and removed at exit.
const std::filesystem::path& Folder();
// The current engine, its folders pointing into Folder(), made on first use.
engine::Engine& TheEngine();
// Writes bytes to a file, making its folders.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace tovrane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
