#pragma once
// How a secret (uid, token, device id) appears in a log line: its length only.
#include <string>
#include <string_view>

namespace tovrane {

inline std::string SecretText(std::string_view secret) {
    if (secret.empty()) return "<empty>";
    std::string out = "<hidden, ";
    out.append(std::to_string(secret.size()));
    out.append(" chars>");
    return out;
}

}  // namespace tovrane
