/*
 * Unpacks and packs ZIP archives through libzip. Unzip walks the entries in index order, checks
 * each name by its spelling and against links on disk, and lets ExtractFile stream the data to a
 * temporary file that is renamed into place; one byte count runs through all entries.
 * ZipFolder::Run goes the other way: AddTree registers the folders and files recursively, and
 * zip_close then writes the archive. A failure ends either run with false, and entries unpacked
 * before it stay on disk.
 */
#include "services/files/ZipUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <vector>

#include "framework/log/LogUtil.h"

namespace tovrane {

namespace fs = std::filesystem;

namespace {

void Fail(std::string_view what) {
    std::string line = "[ZipUtil]";
    line += what;
    LogUtil::LogError(line);
}

// The entry's name as a path below the target, or none when it would leave it by its spelling.
bool SafeName(std::string& name) {
    // Backslashes become slashes before the tests, so "..\x" is caught like "../x". The change is
    // made in the caller's string, which goes on with the slashed form.
    for (char& c : name) {
        if (c == '\\') c = '/';
    }
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    if (name.size() >= 2 && name[1] == ':') return false;  // a drive letter
    // Looks at one segment between slashes at a time: "a/../b" fails at its second segment, while
    // "a..b" passes. A trailing slash just leaves an empty last segment.
    std::size_t start = 0;
    while (start <= name.size()) {
        auto end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

bool IsLinkEntry(zip_t* za, zip_uint64_t i) {
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Archives made on Unix keep the file mode in the upper 16 bits of the attributes, where a
    // link has 0120000 as its type bits. An entry whose attributes cannot be read, or that comes
    // from another system, counts as no link; it is then written as a plain file or folder, since
    // unpacking creates no links.
    if (zip_file_get_external_attributes(za, i, 0, &opsys, &attributes) != 0) return false;
    if (opsys != ZIP_OPSYS_UNIX) return false;
    return ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Every existing part of the path below the base must be a real folder, not a link: the target's
// own folder is trusted, what the archive made inside it is checked.
bool NoLinksBelow(const fs::path& base, const fs::path& relative) {
    fs::path at = base;
    for (const auto& part : relative) {
        at /= part;
        std::error_code ec;
        const auto st = fs::symlink_status(at, ec);
        // A missing part ends the walk, because nothing can exist below it yet.
        if (ec || !fs::exists(st)) return true;
        if (fs::is_symlink(st)) return false;
    }
    return true;
}

// Frees the archive on each early return of Unzip. Discarding drops the handle without writing
// anything back, which suits an archive opened for reading.
struct ZipCloser {
    void operator()(zip_t* z) const {
        if (z) zip_discard(z);
    }
};
struct FileCloser {
    void operator()(zip_file_t* f) const {
        if (f) zip_fclose(f);
    }
};

// Writes the entry to a fresh temporary name beside the target, then renames it over: a link at the
// target's name is replaced, never written through.
bool ExtractFile(zip_file_t* zf, const fs::path& target, std::uint64_t& total) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    fs::path temp;
    int fd = -1;
    // O_EXCL makes open fail when the name is taken, even by a dangling link, so each attempt
    // draws another number; after eight failures the entry is given up.
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        // Stays in the target's folder, so the rename at the end does not have to cross file
        // systems.
        temp = target;
        temp += ".unzip" + std::to_string(rng() % 1000000000ULL);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) return false;
    char buffer[2048];
    bool ok = true;
    for (;;) {
        const zip_int64_t n = zip_fread(zf, buffer, sizeof buffer);
        if (n < 0) {
            ok = false;
            break;
        }
        if (n == 0) break;
        // Counts the bytes that really come out, not the size the archive declares. The total
        // belongs to the caller and covers the whole archive, so many small entries reach the cap
        // just as one large entry does.
        total += static_cast<std::uint64_t>(n);
        if (total > ZipUtil::kMaxUnpackedBytes) {
            Fail("Unzip Error: the archive unpacks past the size cap");
            ok = false;
            break;
        }
        const char* p = buffer;
        // write may take fewer bytes than offered: after 1500 of 2048, p moves on by 1500 and the
        // loop offers the other 548.
        zip_int64_t left = n;
        while (left > 0) {
            const ssize_t w = ::write(fd, p, static_cast<std::size_t>(left));
            if (w <= 0) {
                ok = false;
                break;
            }
            p += w;
            left -= w;
        }
        if (!ok) break;
    }
    // close comes first in the expression so that it runs after a failed write too. Its own result
    // counts because a write error may show up only there, and the file must not be renamed into
    // place then.
    ok = (::close(fd) == 0) && ok;
    std::error_code ec;
    if (ok) fs::rename(temp, target, ec);
    if (!ok || ec) {
        // The half-written temporary file goes away, and whatever stood at the target's name is
        // left as it was.
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace

bool ZipUtil::Unzip(const std::string& zipFile, const std::string& targetDir, const std::string& password) {
    std::error_code ec;
    if (!fs::is_regular_file(zipFile, ec)) return false;
    fs::create_directories(targetDir, ec);
    if (ec) {
        Fail("Unzip Error: " + ec.message());
        return false;
    }
    int err = 0;
    std::unique_ptr<zip_t, ZipCloser> za(zip_open(zipFile.c_str(), ZIP_RDONLY, &err));
    if (!za) {
        zip_error_t ze;
        zip_error_init_with_code(&ze, err);
        // The message must be built before zip_error_fini, which releases the text it is read
        // from.
        Fail(std::string("Unzip Error: ") + zip_error_strerror(&ze));
        zip_error_fini(&ze);
        return false;
    }
    // Must be set before the entries are opened below, since they are opened without a password of
    // their own.
    if (!password.empty()) zip_set_default_password(za.get(), password.c_str());
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    if (count < 0 || static_cast<std::uint64_t>(count) > kMaxEntries) {
        Fail("Unzip Error: too many entries");
        return false;
    }
    const fs::path base(targetDir);
    std::uint64_t total = 0;
    for (zip_uint64_t i = 0; i < static_cast<zip_uint64_t>(count); ++i) {
        // Raw names: this system writes and reads entry names as UTF-8.
        const char* raw = zip_get_name(za.get(), i, ZIP_FL_ENC_RAW);
        if (!raw) {
            Fail(std::string("Unzip Error: ") + zip_strerror(za.get()));
            return false;
        }
        std::string name = raw;
        // Skipped rather than refused; SafeName would fail the whole archive on an empty name.
        if (name.empty()) continue;
        if (!SafeName(name) || IsLinkEntry(za.get(), i)) {
            Fail("Unzip Error: entry leaves the target folder: " + name);
            return false;
        }
        const bool isDir = name.back() == '/';
        const fs::path relative = fs::path(name).lexically_normal();
        // For "a/b.txt" this checks "a"; for the folder entry "a/b/", which has no file name part,
        // it checks the whole path. It runs before create_directories, which would otherwise make
        // folders behind a link.
        if (!NoLinksBelow(base, relative.has_filename() ? relative.parent_path() : relative)) {
            Fail("Unzip Error: entry goes through a link: " + name);
            return false;
        }
        const fs::path target = base / relative;
        if (isDir) {
            fs::create_directories(target, ec);
            if (ec) {
                Fail("Unzip Error: " + ec.message());
                return false;
            }
            continue;
        }
        fs::create_directories(target.parent_path(), ec);
        // Checked again now that the folders exist, this time with the file's own name included.
        if (ec || !NoLinksBelow(base, relative)) {
            Fail("Unzip Error: cannot place " + name);
            return false;
        }
        // Declared inside the loop, so each entry is closed before the next one opens and before
        // the archive itself is released.
        std::unique_ptr<zip_file_t, FileCloser> zf(zip_fopen_index(za.get(), i, 0));
        if (!zf) {
            Fail(std::string("Unzip Error: ") + zip_strerror(za.get()));
            return false;
        }
        if (!ExtractFile(zf.get(), target, total)) {
            Fail("Unzip Error: cannot write " + name);
            return false;
        }
    }
    return true;
}

namespace {

// Turns a path on disk into an entry name by replacing its leading `start` text: with start
// "/tmp/out" and folderName "pack", "/tmp/out/a" becomes "pack/a/". This relies on dir beginning
// with exactly that text, which holds because each level passes on paths found below its own.
bool AddTree(zip_t* za, const fs::path& dir, const std::string& start, const std::string& folderName) {
    std::string entry = dir.generic_string();
    entry.replace(0, start.size(), folderName);
    entry += '/';
    if (zip_dir_add(za, entry.c_str(), ZIP_FL_ENC_UTF_8) < 0) return false;
    std::vector<fs::path> files;
    std::vector<fs::path> folders;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) {
        const auto st = e.symlink_status();
        if (fs::is_symlink(st)) continue;  // links are not packed: they may lead anywhere
        if (fs::is_directory(st))
            folders.push_back(e.path());
        else if (fs::is_regular_file(st) && e.path().extension() != ".meta")
            files.push_back(e.path());
    }
    if (ec) return false;
    // directory_iterator gives no fixed order; sorting makes the entry order depend on the names
    // alone.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
    for (const auto& f : files) {
        // Takes the file from offset 0 to its end. The content is read when zip_close runs, so the
        // file has to stay in place until then.
        zip_source_t* src = zip_source_file(za, f.c_str(), 0, -1);
        if (!src) return false;
        const std::string name = entry + f.filename().string();
        const zip_int64_t idx = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it is
            // still ours to free.
            zip_source_free(src);
            return false;
        }
        // Stamps the entry with the time of packing, not with the file's own modification time.
        zip_file_set_mtime(za, static_cast<zip_uint64_t>(idx), std::time(nullptr), 0);
    }
    for (const auto& d : folders) {
        if (!AddTree(za, d, start, folderName)) return false;
    }
    return true;
}

}  // namespace

bool ZipUtil::ZipFolder::Run() const {
    std::error_code ec;
    if (!fs::is_directory(folderPath, ec)) {
        Fail("ZipFolder Error: no folder " + folderPath);
        return false;
    }
    int err = 0;
    zip_t* za = zip_open(zipOutput.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za) {
        Fail("ZipFolder Error: cannot create " + zipOutput);
        return false;
    }
    // Trailing slashes must go for the prefix replacement in AddTree: with "/data/log/" kept as
    // start and folderName "pack", the subfolder "/data/log/a" would be named "packa/".
    std::string start = fs::path(folderPath).generic_string();
    while (start.size() > 1 && start.back() == '/') start.pop_back();
    if (!AddTree(za, fs::path(start), start, folderName)) {
        Fail(std::string("ZipFolder Error: ") + zip_strerror(za));
        zip_discard(za);
        return false;
    }
    // A failed zip_close leaves the handle allocated, so it still has to be discarded, after its
    // error text is read.
    if (zip_close(za) != 0) {
        Fail(std::string("ZipFolder Error: ") + zip_strerror(za));
        zip_discard(za);
        return false;
    }
    return true;
}

}  // namespace tovrane
