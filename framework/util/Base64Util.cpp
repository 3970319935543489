/*
 * Turns bytes or encoded text into Base64 and back through OpenSSL's block functions. Every
 * encoding form ends in EncodeBytes and every decoding form in TryDecodeBytes, which strips
 * whitespace and checks the padding before it decodes. Only TryDecodeBytes reports success, so the
 * other decoding forms give the same empty result for bad input as for empty input.
 */
#include "framework/util/Base64Util.h"

#include <openssl/evp.h>

#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::string Base64Util::EncodeText(std::string_view text) { return EncodeText(TextEncodings::Utf8, text); }

std::string Base64Util::EncodeText(const TextEncoding& encoding, std::string_view text) {
    return EncodeBytes(encoding.GetBytes(text));
}

std::string Base64Util::DecodeText(const TextEncoding& encoding, std::string_view base64) {
    return encoding.GetString(DecodeBytes(base64));
}

std::string Base64Util::EncodeBytes(ByteSpan bytes) {
    if (bytes.empty()) return {};
    // Four characters for each group of three bytes begun: 4 bytes give 8 characters. The encoder
    // also writes a closing NUL, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
    return out;
}

Bytes Base64Util::DecodeBytes(std::string_view base64) {
    Bytes out;
    TryDecodeBytes(base64, out);
    return out;
}

bool Base64Util::TryDecodeBytes(std::string_view base64, Bytes& out) {
    // Cleared first and filled only on success, so a failed call leaves no bytes from earlier.
    out.clear();
    std::string compact;
    compact.reserve(base64.size());
    for (char c : base64) {
        if (!IsSpace(c)) compact += c;
    }
    // The block decoder accepts "=" anywhere and counts padding as data; check the shape here.
    std::size_t padding = 0;
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=') ++padding;
    // Any "=" must belong to the run at the end. "QQ==" has padding 2 and its first "=" at 2, so
    // it passes; "Q=Q=" has padding 1 and its first "=" at 1, before 3, so it fails. Without any
    // "=", find gives npos, which passes.
    bool shaped = compact.size() % 4 == 0 && compact.find('=') >= compact.size() - padding;
    if (!shaped) {
        LogUtil::LogErrorFormat("[Base64Util]Invalid Base64 text of {0} characters", base64.size());
        return false;
    }
    if (compact.empty()) return true;
    Bytes decoded(compact.size() / 4 * 3);
    int n = EVP_DecodeBlock(decoded.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                            static_cast<int>(compact.size()));
    if (n < 0) {
        LogUtil::LogErrorFormat("[Base64Util]Invalid Base64 text of {0} characters", base64.size());
        return false;
    }
    // The decoder gives three bytes per group, padding included: "QQ==" yields 3, less 2 leaves 1.
    decoded.resize(static_cast<std::size_t>(n) - padding);
    out = std::move(decoded);
    return true;
}

}  // namespace tovrane
