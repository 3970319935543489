/*
 * Resolves extensionless resource paths to files under the root folder and reads them as text or
 * bytes. FindFile does the lookup for every load, and a missing asset comes back as an empty
 * optional. The async loads only record what is wanted; their Tick later makes the same blocking
 * call as the direct ones.
 */
#include "platform/engine/Resources.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace fs = std::filesystem;

void Resources::SetRoot(fs::path root) { Application::SetResourcesRoot(root.string()); }

fs::path Resources::root() { return fs::path(rootText()); }

const std::string& Resources::rootText() {
    // Looked up on each call, so a new root applies to the next lookup, including that of an async
    // request not yet ticked.
    const std::string& r = Application::resourcesRoot();
    return r.empty() ? Application::dataPath() : r;
}

std::optional<fs::path> Resources::FindFile(std::string_view path) {
    // Checked before the path is joined to the root, so a refused path never reaches the file
    // system.
    if (!Files::IsSafeRelative(path)) {
        LogSink::Error("[Resources]path refused: \"" + std::string(path) + "\"");
        return std::nullopt;
    }
    // The normal form, so "sub/.." is undone by name and never through a linked "sub".
    const fs::path full = root() / Files::NormalRelative(path);
    std::error_code ec;
    if (fs::is_regular_file(full, ec)) return full;
    const fs::path dir = full.parent_path();
    // The whole filename, not its stem, so asking for "AppInfo.en" can find "AppInfo.en.txt".
    const std::string stem = full.filename().string();
    if (!fs::is_directory(dir, ec)) return std::nullopt;
    std::vector<fs::path> matches;
    // The non-throwing steps throughout: a folder that cannot be read is a missing asset.
    fs::directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        // Has its own error code: an entry whose type cannot be read is skipped without ending the
        // scan through ec.
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        const fs::path& p = it->path();
        if (p.extension() == ".meta") continue;
        // stem() drops only the last extension, so "AppInfo.en.txt" does not match a request for
        // "AppInfo".
        if (p.stem().string() == stem) matches.push_back(p);
    }
    if (ec) {
        LogSink::Error("[Resources]cannot read folder of \"" + std::string(path) + "\": " + ec.message());
        return std::nullopt;
    }
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified, so the smallest path is taken to make the choice repeatable:
    // "AppInfo.json" wins over "AppInfo.txt".
    return *std::min_element(matches.begin(), matches.end());
}

bool Resources::Exists(std::string_view path) { return FindFile(path).has_value(); }

std::optional<std::string> Resources::LoadText(std::string_view path) {
    auto file = FindFile(path);
    if (!file) return std::nullopt;
    return Files::ReadFile(*file);
}

std::optional<std::vector<std::uint8_t>> Resources::LoadBytes(std::string_view path) {
    auto text = LoadText(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

// Only locates the file; its contents are not read.
std::optional<AssetRef> Resources::Load(std::string_view path, AssetKind kind) {
    auto file = FindFile(path);
    if (!file) return std::nullopt;
    return AssetRef{std::string(path), kind, *file};
}

void ResourceRequest::Tick() {
    if (wantText_)
        text_ = Resources::LoadText(path_);
    else
        bytes_ = Resources::LoadBytes(path_);
    // Comes after the result is stored, so whoever sees the request complete also finds its data.
    // A missing file completes too, with the optional left empty.
    Complete();
}

namespace {
std::shared_ptr<ResourceRequest> Start(std::shared_ptr<ResourceRequest> req) {
    AsyncOperation::Track(req);
    return req;
}
}  // namespace

std::shared_ptr<ResourceRequest> Resources::LoadTextAsync(std::string_view path) {
    auto req = std::make_shared<ResourceRequest>();
    // Copied, because the caller's view may be gone by the time Tick reads the file.
    req->path_ = std::string(path);
    req->wantText_ = true;
    return Start(std::move(req));
}

std::shared_ptr<ResourceRequest> Resources::LoadBytesAsync(std::string_view path) {
    auto req = std::make_shared<ResourceRequest>();
    req->path_ = std::string(path);
    req->wantText_ = false;
    return Start(std::move(req));
}

}  // namespace tovrane::engine
