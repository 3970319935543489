/*
 * Builds the local root and bundle root paths by joining strings, and creates, empties or
 * recreates folders. The root getters build on each other, so the setting and platform tests in
 * GetLocalRoot also decide where GetABRootPath points. The recreating calls form a chain:
 * RecreateInside checks a path against its root, RecreateDirectory deletes it, and EnsureDirectory
 * makes it again.
 */
#include "services/files/PathHelper.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"

namespace tovrane {

namespace fs = std::filesystem;
using engine::Application;
using engine::RuntimePlatform;

std::string PathHelper::GetStreamingRoot() { return Application::streamingAssetsPath() + "/"; }
std::string PathHelper::GetPersistentRoot() { return Application::persistentDataPath() + "/"; }

// An empty answer makes GetABRootPath relative: on the OSX player with UseLocalAssets off it is
// "www/OSX/".
std::string PathHelper::GetLocalRoot() {
    if (UseLocalAssets) return GetStreamingRoot();
    // The desktop player of this build is the Linux one; it keeps its data like the Windows player.
    const auto p = Application::platform();
    if (Application::isEditor() || Application::isMobilePlatform() || p == RuntimePlatform::WindowsPlayer ||
        p == RuntimePlatform::OSXEditor || p == RuntimePlatform::LinuxPlayer) {
        return GetPersistentRoot();
    }
    return {};
}

std::string PathHelper::GetPlatformFolder() {
    switch (Application::platform()) {
        case RuntimePlatform::OSXPlayer:
            return "OSX";
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
            return "Windows";
        case RuntimePlatform::IPhonePlayer:
            return "iOS";
        case RuntimePlatform::Android:
            return "Android";
        default:
            return {};
    }
}

std::string PathHelper::GetPlatformABFolder() {
    std::string folder = "www/";
    folder += GetPlatformFolder();
    folder += "/";
    return folder;
}

std::string PathHelper::GetABRootPath() { return GetLocalRoot() + GetPlatformABFolder(); }

bool PathHelper::EnsureDirectory(std::string_view path) {
    std::error_code ec;
    if (fs::is_directory(fs::path(path), ec)) return true;
    // Makes missing parents too, and sets ec afresh, so an error left by the probe above does not
    // count as a failure.
    fs::create_directories(fs::path(path), ec);
    if (ec) {
        LogUtil::LogError(std::string("[PathHelper]Cannot create the folder: ") + ec.message());
        return false;
    }
    return true;
}

bool PathHelper::ClearDirectory(std::string_view path) {
    std::error_code ec;
    const fs::path dir(path);
    // symlink_status looks at the path itself, so a link to a folder answers false here instead of
    // having the folder behind it emptied. A missing folder answers false as well.
    if (!fs::is_directory(fs::symlink_status(dir, ec))) return false;
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        std::error_code rm;
        // remove_all removes a link itself, never what it points at.
        fs::remove_all(entry.path(), rm);
        // One entry that cannot be deleted does not stop the others; the result only remembers it.
        ok = ok && !rm;
    }
    return ok && !ec;
}

bool PathHelper::RecreateDirectory(std::string_view path) {
    std::error_code ec;
    fs::remove_all(fs::path(path), ec);
    if (ec) {
        LogUtil::LogError(std::string("[PathHelper]Cannot delete the folder: ") + ec.message());
        return false;
    }
    return EnsureDirectory(path);
}

bool PathHelper::RecreateInside(std::string_view path, std::string_view root) {
    const fs::path base = fs::path(root).lexically_normal();
    fs::path target = fs::path(path).lexically_normal();
    // "Log/" would name what a link called Log points at; "Log" names the link.
    if (!target.has_filename()) target = target.parent_path();
    // With root "/data/", the path "/data/a/../Log/" gives "Log" and passes; "/data/../etc" gives
    // "../etc" and the root itself gives ".", and both are refused.
    const fs::path relative = target.lexically_relative(base);
    bool inside = !root.empty() && !relative.empty() && relative != "." && *relative.begin() != "..";
    // For "a/b" the steps are root/a and root/a/b. The last is left out of the link check, since
    // deleting a link there takes away the link alone.
    fs::path walk = base;
    std::vector<fs::path> steps;
    for (const auto& part : relative) {
        if (part.empty()) continue;
        walk /= part;
        steps.push_back(walk);
    }
    std::error_code ec;
    // Every step above the target must be a real folder, so nothing below resolves elsewhere.
    for (std::size_t i = 0; inside && i + 1 < steps.size(); ++i)
        if (fs::is_symlink(fs::symlink_status(steps[i], ec))) inside = false;
    if (!inside) {
        LogUtil::LogError(std::string("[PathHelper]Refused to recreate a folder outside the data folder: ") +
                          std::string(path));
        return false;
    }
    // Passes on the normalised text that was checked, not the caller's spelling.
    return RecreateDirectory(target.string());
}

}  // namespace tovrane
