#pragma once
// The local roots (packaged streaming-assets folder, persistent-data folder), the bundle root, and
// two folder utilities. Paths are full paths; roots end with "/".
#include <string>
#include <string_view>

namespace tovrane {

class PathHelper {
public:
    static std::string GetStreamingRoot();
    static std::string GetPersistentRoot();
    // The streaming root when the setting UseLocalAssets is on; otherwise the persistent root on
    // the platforms that have one, else empty.
    static std::string GetLocalRoot();
    // "www/<platform folder>/".
    static std::string GetPlatformABFolder();
    static std::string GetABRootPath();
    // "Android", "iOS", "Windows", "OSX", "Webgl", or empty on any other platform.
    static std::string GetPlatformFolder();

    static inline bool UseLocalAssets = false;

    static bool EnsureDirectory(std::string_view path);
    // Deletes the folder with everything in it (links removed, never followed), then makes it empty.
    static bool RecreateDirectory(std::string_view path);
    // The same for a folder strictly inside root: refused (false, logged) when the path leaves root
    // or passes through a link below it; a link at the path itself is removed, never followed.
    static bool RecreateInside(std::string_view path, std::string_view root);
    // Empties the folder, keeping the folder itself.
    static bool ClearDirectory(std::string_view path);
};

}  // namespace tovrane
