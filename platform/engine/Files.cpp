#include "platform/engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace fs = std::filesystem;

bool Files::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    const fs::path p(relative);
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> Files::Resolve(FileRoot root, std::string_view relative) {
    if (!IsSafeRelative(relative)) {
        LogSink::Error("[Files]path refused, it must stay inside its folder: \"" + std::string(relative) + "\"");
        return std::nullopt;
    }
    const std::string& base =
        root == FileRoot::Persistent ? Application::persistentDataPath() : Application::streamingAssetsPath();
    return fs::path(base) / fs::path(relative);
}

bool Files::Exists(FileRoot root, std::string_view relative) {
    auto path = Resolve(root, relative);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

std::optional<std::string> Files::ReadFile(const fs::path& path) {
    // A folder opens as a stream here and reads as empty; it is no file.
    std::error_code ec;
    if (fs::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

std::optional<std::string> Files::ReadText(FileRoot root, std::string_view relative) {
    auto path = Resolve(root, relative);
    if (!path) return std::nullopt;
    return ReadFile(*path);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(FileRoot root, std::string_view relative) {
    auto text = ReadText(root, relative);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Files::WriteFileAtomic(const fs::path& path, std::string_view data) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(::getpid());
    // Written and flushed to disk before the rename, so the old file is only ever replaced whole.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (size_t done = 0; ok && done < data.size();) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    if (ok) ok = ::fsync(fd) == 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    if (!ok) {
        LogSink::Error("[Files]cannot write " + path.string());
        fs::remove(tmp, ec);
        return false;
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        LogSink::Error("[Files]cannot replace " + path.string() + ": " + ec.message());
        fs::remove(tmp, ec);
        return false;
    }
    return true;
}

bool Files::WriteText(std::string_view relative, std::string_view text) {
    auto path = Resolve(FileRoot::Persistent, relative);
    return path && WriteFileAtomic(*path, text);
}

bool Files::WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes) {
    return WriteText(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::Delete(std::string_view relative) {
    auto path = Resolve(FileRoot::Persistent, relative);
    if (!path) return false;
    std::error_code ec;
    return fs::remove(*path, ec);
}

}  // namespace tovrane::engine
