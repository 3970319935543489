#include "framework/crypto/RsaBlockDecoder.h"

#include <algorithm>
#include <memory>

#include <openssl/rsa.h>

#include "framework/crypto/CryptoContext.h"
#include "framework/crypto/RsaKey.h"
#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "framework/util/Base64Util.h"

namespace tovrane {

namespace {

constexpr std::uint8_t kPublicKeyBlob = 0x06;
constexpr std::uint8_t kBlobVersion = 0x02;
constexpr std::uint32_t kRsa1Magic = 0x31415352;  // "RSA1"
constexpr std::uint32_t kModulusBits = 1024;

struct CtxDeleter {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};

std::uint32_t ReadLe32(ByteSpan bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

RsaKeyPtr KeyFromBlob(ByteSpan blob) {
    if (blob.size() != RsaBlockDecoder::kBlobSize || blob[0] != kPublicKeyBlob || blob[1] != kBlobVersion ||
        ReadLe32(blob, 8) != kRsa1Magic || ReadLe32(blob, 12) != kModulusBits) {
        LogUtil::LogErrorFormat("[RsaBlockDecoder]The key is not a 1024-bit RSA public-key blob ({0} bytes)",
                                blob.size());
        return nullptr;
    }
    RsaKeyParts parts;
    // The exponent's three low bytes, least significant first.
    parts.e = {blob[18], blob[17], blob[16]};
    parts.n.assign(blob.begin() + 20, blob.end());
    std::reverse(parts.n.begin(), parts.n.end());
    std::string error;
    RsaKeyPtr key = RsaKey::FromParts(parts, error);
    if (!key) LogUtil::LogError("[RsaBlockDecoder]The key is refused: " + error);
    return key;
}

// Drops the first and the last UTF-8 character.
std::string TrimEnds(const std::string& text, bool& ok) {
    auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    std::size_t begin = 1;
    while (begin < text.size() && isContinuation(text[begin])) ++begin;
    std::size_t end = text.size();
    while (end > 0 && isContinuation(text[end - 1])) --end;
    if (end > 0) --end;  // the lead byte of the last character
    ok = begin <= end && !text.empty();
    return ok ? text.substr(begin, end - begin) : std::string();
}

}  // namespace

std::string RsaBlockDecoder::Decode(ByteSpan data, bool trim) {
    const std::string setting = Settings::Get(kKeySetting, "");
    if (setting.empty()) {
        LogUtil::LogErrorFormat("[RsaBlockDecoder]No public key: the setting {0} is empty", kKeySetting);
        return {};
    }
    Bytes blob;
    if (!Base64Util::TryDecodeBytes(setting, blob)) {
        LogUtil::LogErrorFormat("[RsaBlockDecoder]The setting {0} is not Base64", kKeySetting);
        return {};
    }
    return Decode(data, trim, blob);
}

std::string RsaBlockDecoder::Decode(ByteSpan data, bool trim, ByteSpan keyBlob) {
    RsaKeyPtr key = KeyFromBlob(keyBlob);
    if (!key) return {};
    std::unique_ptr<EVP_PKEY_CTX, CtxDeleter> ctx(EVP_PKEY_CTX_new_from_pkey(CryptoContext::Get(), key.get(), nullptr));
    if (!ctx || EVP_PKEY_verify_recover_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_NO_PADDING) != 1) {
        LogUtil::LogError("[RsaBlockDecoder]" + CryptoContext::TakeError());
        return {};
    }
    std::string text;
    for (std::size_t at = 0; at + kBlockSize <= data.size(); at += kBlockSize) {
        Bytes m(kBlockSize);
        std::size_t length = m.size();
        if (EVP_PKEY_verify_recover(ctx.get(), m.data(), &length, data.data() + at, kBlockSize) != 1) {
            LogUtil::LogErrorFormat("[RsaBlockDecoder]Block {0} does not fit the key: {1}", at / kBlockSize,
                                    CryptoContext::TakeError());
            return {};
        }
        std::size_t first = 0;
        while (first < length && m[first] == 0) ++first;
        text += ByteUtil::ToText(ByteSpan(m.data() + first, length - first));
    }
    if (!trim) return text;
    bool ok = false;
    std::string trimmed = TrimEnds(text, ok);
    if (!ok) {
        LogUtil::LogError("[RsaBlockDecoder]Cannot trim a text of fewer than two characters");
        return {};
    }
    return trimmed;
}

}  // namespace tovrane
