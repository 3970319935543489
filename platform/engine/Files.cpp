#include "platform/engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace fs = std::filesystem;

namespace {

// True when `path` lies strictly inside `base` (both already normal).
bool Inside(const fs::path& base, const fs::path& path) {
    auto b = base.begin(), p = path.begin();
    for (; b != base.end(); ++b, ++p) {
        if (b->empty()) continue;  // a trailing separator of the base
        if (p == path.end() || *p != *b) return false;
    }
    for (; p != path.end(); ++p)
        if (!p->empty()) return true;
    return false;
}

const std::string& Base(FileRoot root) {
    return root == FileRoot::Persistent ? Application::persistentDataPath() : Application::streamingAssetsPath();
}

// The folder itself, links resolved; it need not exist yet (the data folder is made on demand).
std::optional<fs::path> ResolvedBase(FileRoot root) {
    std::error_code ec;
    fs::path base = fs::weakly_canonical(fs::path(Base(root)), ec);
    if (!ec && !base.empty() && base.filename().empty()) base = base.parent_path();
    if (ec || base.empty()) {
        LogSink::Error("[Files]folder cannot be resolved: " + Base(root));
        return std::nullopt;
    }
    return base;
}

void Refused(std::string_view relative) {
    LogSink::Error("[Files]path refused, it must stay inside its folder: \"" + std::string(relative) + "\"");
}

// Where the entry itself lives: its folder with every link resolved, and its own name as written,
// so a write or delete acts on the name and never through a link planted there.
std::optional<fs::path> Locate(FileRoot root, std::string_view relative) {
    if (!Files::IsSafeRelative(relative)) {
        Refused(relative);
        return std::nullopt;
    }
    const auto resolvedBase = ResolvedBase(root);
    if (!resolvedBase) return std::nullopt;
    const fs::path& base = *resolvedBase;
    std::error_code ec;
    const fs::path wanted = (base / Files::NormalRelative(relative)).lexically_normal();
    const fs::path folder = fs::weakly_canonical(wanted.parent_path(), ec);
    const fs::path name = wanted.filename();
    if (ec || name.empty() || name == "." || name == ".." || !(Inside(base, folder) || folder == base)) {
        Refused(relative);
        return std::nullopt;
    }
    return folder / name;
}

// A regular file's bytes, up to the cap. Opened without blocking, so a pipe planted at the name
// cannot stall the frame, and checked on the open descriptor, so what is read is what was checked.
std::optional<std::string> ReadRegular(const fs::path& path, bool followLinks) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return std::nullopt;
    std::optional<std::string> out;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(st.st_size) > Files::kMaxReadBytes) {
        LogSink::Error("[Files]file larger than " + std::to_string(Files::kMaxReadBytes) + " bytes: " + path.string());
        ::close(fd);
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(st.st_size), '\0');
    std::size_t done = 0;
    bool ok = true;
    // A file that grows while it is read is read up to the cap and no further.
    while (ok) {
        if (done == text.size()) {
            if (text.size() >= Files::kMaxReadBytes) break;
            text.resize(std::min<std::uintmax_t>(Files::kMaxReadBytes, text.size() + 65536));
        }
        const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    text.resize(done);
    return text;
}

// A short name of random letters: within any name limit whatever the target's length, and not
// guessable, so nobody can plant a link there in advance.
std::string TemporaryName() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    char name[32];
    std::snprintf(name, sizeof name, ".tmp%016llx", static_cast<unsigned long long>(random()));
    return name;
}

}  // namespace

fs::path Files::NormalRelative(std::string_view relative) {
    // Game paths were written on both kinds of system; a '\' is a separator, never part of a name.
    std::string text(relative);
    std::replace(text.begin(), text.end(), '\\', '/');
    return fs::path(text).lexically_normal();
}

bool Files::IsSafeRelative(std::string_view relative) {
    if (relative.empty() || relative.find('\0') != std::string_view::npos) return false;
    // Climbing out is decided on the normal form: "sub/../a" stays inside, "a/../.." does not.
    const fs::path normal = NormalRelative(relative);
    if (normal.is_absolute() || normal.has_root_name() || normal.has_root_directory()) return false;
    if (normal.empty() || normal == ".") return false;
    return *normal.begin() != "..";
}

std::optional<fs::path> Files::Resolve(FileRoot root, std::string_view relative) {
    auto located = Locate(root, relative);
    if (!located) return std::nullopt;
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(*located, ec))) return located;
    const auto base = ResolvedBase(root);
    const fs::path target = fs::weakly_canonical(*located, ec);
    if (!base || ec || !Inside(*base, target)) {
        Refused(relative);
        return std::nullopt;
    }
    return target;
}

bool Files::Exists(FileRoot root, std::string_view relative) {
    auto path = Resolve(root, relative);
    std::error_code ec;
    return path && fs::is_regular_file(fs::symlink_status(*path, ec));
}

std::optional<std::string> Files::ReadFile(const fs::path& path) { return ReadRegular(path, true); }

std::optional<std::string> Files::ReadText(FileRoot root, std::string_view relative) {
    auto path = Resolve(root, relative);
    if (!path) return std::nullopt;
    // Resolved already: a link found at the name now was swapped in since, and is not followed.
    return ReadRegular(*path, false);
}

std::optional<std::vector<std::uint8_t>> Files::ReadBytes(FileRoot root, std::string_view relative) {
    auto text = ReadText(root, relative);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

bool Files::WriteFileAtomic(const fs::path& path, std::string_view data) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 8; ++attempt) {
        tmp = folder / TemporaryName();
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    // Written and flushed to disk before the rename, so the old file is only ever replaced whole.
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
        if (fd >= 0) ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        LogSink::Error("[Files]cannot replace " + path.string() + ": " + std::generic_category().message(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool Files::WriteText(std::string_view relative, std::string_view text) {
    auto path = Locate(FileRoot::Persistent, relative);
    return path && WriteFileAtomic(*path, text);
}

bool Files::WriteBytes(std::string_view relative, const std::vector<std::uint8_t>& bytes) {
    return WriteText(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool Files::Delete(std::string_view relative) {
    auto path = Locate(FileRoot::Persistent, relative);
    if (!path) return false;
    std::error_code ec;
    return fs::remove(*path, ec);
}

}  // namespace tovrane::engine
