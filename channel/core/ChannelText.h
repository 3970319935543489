#pragma once
// Small text helpers the channels share for their log lines and answers.
#include <string>
#include <string_view>

#include "framework/launch/AppConfig.h"

namespace tovrane::channel {

inline std::string Cat(std::string_view head, std::string_view tail) {
    std::string text(head);
    text += tail;
    return text;
}

// A development build's package name ("….dev") reads as the configured package id.
inline std::string ReleasePackageName(std::string pg) {
    static constexpr std::string_view dev = ".dev";
    if (pg.size() >= dev.size() && pg.compare(pg.size() - dev.size(), dev.size(), dev) == 0) return AppConfig::PackageId;
    return pg;
}

}  // namespace tovrane::channel
