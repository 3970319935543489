#include "framework/util/AesUtil.h"

#include <memory>

#include <openssl/evp.h>

#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const EVP_CIPHER* CipherFor(std::size_t keyBytes) {
    switch (keyBytes) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

// Runs the whole input through the cipher in one pass with OpenSSL's own padding off, so the
// output has exactly the input's length. None when the key or vector cannot be used.
std::optional<Bytes> Run(ByteSpan input, std::string_view key, std::string_view iv, bool encrypt) {
    const char* what = encrypt ? "Encrypt" : "Decrypt";
    const EVP_CIPHER* cipher = CipherFor(key.size());
    if (cipher == nullptr || iv.size() != AesUtil::kBlockSize) {
        // Lengths only: the key and vector themselves never reach a log.
        LogUtil::LogErrorFormat("[AesUtil]{0}: key of {1} bytes or vector of {2} bytes is no AES size", what,
                                key.size(), iv.size());
        return std::nullopt;
    }
    Bytes out(input.size());
    if (input.empty()) return out;
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    int written = 0;
    int last = 0;
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), cipher, nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                          reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx.get(), 0) != 1 ||
        EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        LogUtil::LogErrorFormat("[AesUtil]{0}: the cipher failed", what);
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

std::optional<Bytes> AesUtil::Encrypt(std::string_view text, std::string_view key, std::string_view iv) {
    const std::size_t padded = (text.size() + kBlockSize - 1) / kBlockSize * kBlockSize;
    Bytes plain(padded, 0);
    std::copy(text.begin(), text.end(), plain.begin());
    return Run(plain, key, iv, true);
}

std::optional<std::string> AesUtil::Decrypt(ByteSpan bytes, std::string_view key, std::string_view iv) {
    if (bytes.size() % kBlockSize != 0) {
        LogUtil::LogErrorFormat("[AesUtil]Decrypt: {0} bytes are not whole 16-byte blocks", bytes.size());
        return std::nullopt;
    }
    auto plain = Run(bytes, key, iv, false);
    if (!plain) return std::nullopt;
    // A zero byte is NUL in any UTF-8 reading, so cutting the bytes is cutting the text. Only the
    // first NUL counts, and one that opens the text keeps the whole text.
    ByteSpan kept(*plain);
    for (std::size_t i = 0; i < plain->size() && (*plain)[0] != 0; ++i) {
        if ((*plain)[i] == 0) {
            kept = kept.first(i);
            break;
        }
    }
    return ByteUtil::ToText(kept);
}

}  // namespace tovrane
