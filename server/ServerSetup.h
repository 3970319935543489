#pragma once
// What the executable does before serving, shared with the tests: the settings of the data folder
// (the cipher key and vector, as the client reads them) and the package id the frames use.
#include <filesystem>

namespace tovrane::server {

void ApplySettings(const std::filesystem::path& dataDir);

}  // namespace tovrane::server
