#pragma once
// The settings' copy of the package's build information, taken once the managers have started
// (the version information is one of them): the release flag the version update reads, the
// channel kind and the version's parts.

namespace tovrane {

struct AppSettingVersion {
    static void CopyVersionInfo();
};

}  // namespace tovrane
