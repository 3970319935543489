#include "framework/crypto/CryptoContext.h"

#include <openssl/err.h>
#include <openssl/provider.h>

#include "framework/log/LogUtil.h"

namespace tovrane {

OSSL_LIB_CTX* CryptoContext::Get() {
    static OSSL_LIB_CTX* const context = [] {
        OSSL_LIB_CTX* ctx = OSSL_LIB_CTX_new();
        if (ctx == nullptr) return ctx;
        // The providers stay loaded for the life of the process, like the context itself.
        if (OSSL_PROVIDER_load(ctx, "default") == nullptr || OSSL_PROVIDER_load(ctx, "legacy") == nullptr) {
            LogUtil::LogError("[CryptoContext]Cannot load the OpenSSL providers: " + TakeError());
        }
        return ctx;
    }();
    return context;
}

std::string CryptoContext::TakeError() {
    unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0) return "unknown error";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

}  // namespace tovrane
