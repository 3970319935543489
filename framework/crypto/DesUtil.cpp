#include "framework/crypto/DesUtil.h"

#include <memory>
#include <string>

#include <openssl/evp.h>

#include "framework/crypto/CryptoContext.h"
#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

constexpr std::size_t kBlock = 8;

Bytes Run(ByteSpan data, ByteSpan key, ByteSpan iv, bool encrypt) {
    const char* what = encrypt ? "Encrypt" : "Decrypt";
    if (key.size() != kBlock || iv.size() != kBlock) {
        LogUtil::LogErrorFormat("[DesUtil]{0}: key and vector must be 8 bytes each (got {1} and {2})", what,
                                key.size(), iv.size());
        return {};
    }
    if (!encrypt && (data.empty() || data.size() % kBlock != 0)) {
        LogUtil::LogErrorFormat("[DesUtil]Decrypt: {0} bytes are not whole 8-byte blocks", data.size());
        return {};
    }
    std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> cipher(
        EVP_CIPHER_fetch(CryptoContext::Get(), "DES-CBC", nullptr), &EVP_CIPHER_free);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!cipher || !ctx ||
        EVP_CipherInit_ex2(ctx.get(), cipher.get(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
        LogUtil::LogErrorFormat("[DesUtil]{0}: {1}", what, CryptoContext::TakeError());
        return {};
    }
    Bytes out(data.size() + kBlock);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        LogUtil::LogErrorFormat("[DesUtil]{0}: {1}", what, CryptoContext::TakeError());
        return {};
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace

Bytes DesUtil::Encrypt(ByteSpan data, ByteSpan key, ByteSpan iv) { return Run(data, key, iv, true); }
Bytes DesUtil::Decrypt(ByteSpan data, ByteSpan key, ByteSpan iv) { return Run(data, key, iv, false); }

}  // namespace tovrane
