/*
 * Turns packed bytes into named entries and manifest text into a dependency graph. A file load
 * reads the file, skips the leading block and hands the rest to the memory loader, which refuses
 * the bundle unless the bytes are used up exactly. The request type defers that same load to a
 * tick. Manifest parsing proves that listed dependencies exist and form no loop before it returns,
 * and the dependency queries rely on that. Unloading empties a bundle for good.
 */
#include "platform/engine/AssetBundle.h"

#include <atomic>
#include <functional>
#include <set>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace tovrane::engine {

namespace {

// Counts attempts: it is raised before the file is read, so a missing file counts too. Loads
// straight from memory do not.
std::atomic<std::uint64_t> opens{0};

// A cursor whose failure sticks: once ok is false it stays false, so callers may chain reads and
// check once at the end. The cursor never passes the end of data.
struct Reader {
    std::string_view data;
    std::size_t at = 0;
    bool ok = true;
    std::uint32_t U(int bytes) {
        // Compares with what is left rather than adding to the cursor, so a huge length cannot
        // wrap around.
        if (data.size() - at < static_cast<std::size_t>(bytes)) {
            ok = false;
            return 0;
        }
        std::uint32_t v = 0;
        // Lowest byte first: the bytes 04 01 read as 4 + 1 * 256 = 260.
        for (int i = 0; i < bytes; ++i) v |= std::uint32_t(std::uint8_t(data[at + i])) << (8 * i);
        at += bytes;
        return v;
    }
    std::string Take(std::size_t n) {
        if (!ok || data.size() - at < n) {
            ok = false;
            return {};
        }
        std::string s(data.substr(at, n));
        at += n;
        return s;
    }
};

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

}  // namespace

std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::string_view bytes, std::string name) {
    Reader r{bytes};
    // Input under four bytes makes Take return an empty string, which fails the tag comparison as
    // well.
    if (r.Take(4) != "TVAB" || r.U(4) != 1) {
        LogSink::Error("[AssetBundle]Not a bundle: " + name);
        return nullptr;
    }
    const std::uint32_t count = r.U(4);
    if (!r.ok || count > kMaxEntries) {
        LogSink::Error("[AssetBundle]Damaged bundle: " + name);
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>();
    bundle->name_ = std::move(name);
    // Stops at the first failed read, so a large count over a short file does not run on. The
    // partial entry goes away with the bundle below.
    for (std::uint32_t i = 0; i < count && r.ok; ++i) {
        Entry e;
        // The length is an argument, so it is read before Take copies the bytes that follow it.
        e.name = r.Take(r.U(2));
        e.type = r.Take(r.U(2));
        e.data = r.Take(r.U(4));
        bundle->entries_.push_back(std::move(e));
    }
    // Leftover bytes are refused too: the count and the lengths must account for the whole input.
    if (!r.ok || r.at != bytes.size()) {
        LogSink::Error("[AssetBundle]Damaged bundle: " + bundle->name_);
        return nullptr;
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& path, std::uint64_t offset) {
    ++opens;
    auto data = Files::ReadFile(path);
    if (!data) {
        LogSink::Error("[AssetBundle]Cannot open the bundle file: " + path);
        return nullptr;
    }
    if (offset > data->size()) {
        LogSink::Error("[AssetBundle]Bundle file shorter than its leading block: " + path);
        return nullptr;
    }
    // The view borrows from data, which outlives the call; entries hold their own copies. An
    // offset equal to the file size gives an empty view, refused as not a bundle.
    return LoadFromMemory(std::string_view(*data).substr(offset), path);
}

std::uint64_t AssetBundle::OpenCount() { return opens.load(); }

// With duplicate names the first entry wins. The pointer is into entries_, so Unload makes it
// dangle.
const AssetBundle::Entry* AssetBundle::Find(std::string_view assetName) const {
    if (unloaded_) return nullptr;
    for (const auto& e : entries_) {
        if (e.name == assetName) return &e;
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
    std::vector<std::string> names;
    for (const auto& e : entries_) names.push_back(e.name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    unloaded_ = true;
    unloadedAll_ = unloadAllLoadedObjects;
    entries_.clear();
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundleCreateRequest::Start(std::string path,
                                                                          std::uint64_t offset) {
    auto req = std::make_shared<AssetBundleCreateRequest>(std::move(path), offset);
    // Without a current engine the request is not tracked, so no frame tick will finish it.
    AsyncOperation::Track(req);
    return req;
}

void AssetBundleCreateRequest::Tick() {
    // Stored before Complete, because completion callbacks may read it. A failed load still
    // completes, with a null bundle.
    bundle_ = AssetBundle::LoadFromFile(path_, offset_);
    Complete();
}

std::optional<AssetBundleManifest> AssetBundleManifest::Parse(std::string_view text, std::string* error) {
    auto fail = [&](std::string why) -> std::optional<AssetBundleManifest> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    AssetBundleManifest m;
    std::size_t from = 0;
    // The bound is inclusive so that from may equal the size after a final newline; the last pass
    // sets it to size + 1 and ends the loop.
    while (from <= text.size()) {
        auto nl = text.find('\n', from);
        if (nl == std::string_view::npos) nl = text.size();
        const std::string_view line = Trim(text.substr(from, nl - from));
        from = nl + 1;
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos || eq == 0) return fail("malformed manifest line");
        std::string bundle(Trim(line.substr(0, eq)));
        if (m.deps_.contains(bundle)) return fail("bundle listed twice: " + bundle);
        std::vector<std::string> deps;
        std::string_view rest = Trim(line.substr(eq + 1));
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            std::string dep(Trim(rest.substr(0, comma)));
            // Empty items are skipped: "a=b,,c" gives b and c, and "a=" gives no dependencies.
            if (!dep.empty()) deps.push_back(std::move(dep));
            if (comma == std::string_view::npos) break;
            rest = rest.substr(comma + 1);
        }
        m.bundles_.push_back(bundle);
        m.deps_.emplace(std::move(bundle), std::move(deps));
    }
    // Must come before the loop search, which dereferences its lookup without a check.
    for (const auto& [bundle, deps] : m.deps_) {
        for (const auto& d : deps) {
            if (!m.deps_.contains(d)) return fail("unknown dependency " + d + " of " + bundle);
        }
    }
    // A loop would make every loader wait on itself: refuse the manifest.
    std::map<std::string_view, int> state;  // 1 on the path, 2 done
    // Depth-first walk. With a=b and b=a, visiting a marks it 1, then b becomes 1, then a is met
    // again at 1: a loop. A bundle shared by two parents is at 2 by the second visit and passes.
    std::function<bool(std::string_view)> visit = [&](std::string_view b) {
        int& s = state[b];
        if (s == 1) return false;
        if (s == 2) return true;
        s = 1;
        for (const auto& d : m.deps_.find(b)->second) {
            if (!visit(d)) return false;
        }
        state[b] = 2;
        return true;
    };
    for (const auto& b : m.bundles_) {
        // Names the bundle the walk started from, which may merely lead to the loop.
        if (!visit(b)) return fail("dependency loop through " + b);
    }
    return m;
}

// An unknown bundle gets a shared empty list; otherwise the reference lives as long as the
// manifest.
const std::vector<std::string>& AssetBundleManifest::GetDirectDependencies(std::string_view bundle) const {
    static const std::vector<std::string> none;
    auto it = deps_.find(bundle);
    return it == deps_.end() ? none : it->second;
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundle) const {
    std::set<std::string_view> all;
    std::vector<std::string_view> stack;
    for (const auto& d : GetDirectDependencies(bundle)) stack.push_back(d);
    while (!stack.empty()) {
        const auto b = stack.back();
        stack.pop_back();
        // A dependency reached by two routes is expanded once.
        if (!all.insert(b).second) continue;
        for (const auto& d : GetDirectDependencies(b)) stack.push_back(d);
    }
    std::vector<std::string> ordered;
    // The set is sorted by name, so walking bundles_ restores the manifest's order.
    for (const auto& b : bundles_) {
        if (all.contains(b)) ordered.push_back(b);
    }
    return ordered;
}

}  // namespace tovrane::engine
