#include "framework/crypto/RsaKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "framework/crypto/CryptoContext.h"

namespace tovrane {

namespace {

struct BnDeleter {
    void operator()(BIGNUM* bn) const { BN_clear_free(bn); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnDeleter>;

struct CtxDeleter {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxDeleter>;

BnPtr ToBn(const Bytes& bytes) { return BnPtr(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr)); }

Bytes FromParam(EVP_PKEY* key, const char* name) {
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) return {};
    BnPtr bn(raw);
    Bytes out(static_cast<std::size_t>(BN_num_bytes(bn.get())));
    BN_bn2bin(bn.get(), out.data());
    return out;
}

}  // namespace

RsaKeyPtr RsaKey::FromParts(const RsaKeyParts& parts, std::string& error) {
    if (parts.n.empty() || parts.e.empty()) {
        error = "modulus and exponent are required";
        return nullptr;
    }
    std::unique_ptr<OSSL_PARAM_BLD, decltype(&OSSL_PARAM_BLD_free)> builder(OSSL_PARAM_BLD_new(),
                                                                            &OSSL_PARAM_BLD_free);
    std::vector<BnPtr> numbers;
    auto push = [&](const char* name, const Bytes& value) {
        numbers.push_back(ToBn(value));
        return numbers.back() && OSSL_PARAM_BLD_push_BN(builder.get(), name, numbers.back().get()) == 1;
    };
    bool ok = builder && push(OSSL_PKEY_PARAM_RSA_N, parts.n) && push(OSSL_PKEY_PARAM_RSA_E, parts.e);
    const bool hasPrivate = parts.HasPrivate();
    if (ok && hasPrivate) {
        ok = push(OSSL_PKEY_PARAM_RSA_D, parts.d);
        const bool crt = !parts.p.empty() && !parts.q.empty() && !parts.dp.empty() && !parts.dq.empty() &&
                         !parts.qinv.empty();
        if (ok && crt) {
            ok = push(OSSL_PKEY_PARAM_RSA_FACTOR1, parts.p) && push(OSSL_PKEY_PARAM_RSA_FACTOR2, parts.q) &&
                 push(OSSL_PKEY_PARAM_RSA_EXPONENT1, parts.dp) && push(OSSL_PKEY_PARAM_RSA_EXPONENT2, parts.dq) &&
                 push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, parts.qinv);
        }
    }
    if (!ok) {
        error = CryptoContext::TakeError();
        return nullptr;
    }
    std::unique_ptr<OSSL_PARAM, decltype(&OSSL_PARAM_free)> params(OSSL_PARAM_BLD_to_param(builder.get()),
                                                                   &OSSL_PARAM_free);
    CtxPtr ctx(EVP_PKEY_CTX_new_from_name(CryptoContext::Get(), "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1 ||
        EVP_PKEY_fromdata(ctx.get(), &key, hasPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        error = CryptoContext::TakeError();
        return nullptr;
    }
    return RsaKeyPtr(key);
}

RsaKeyParts RsaKey::ToParts(EVP_PKEY* key) {
    RsaKeyParts parts;
    parts.n = FromParam(key, OSSL_PKEY_PARAM_RSA_N);
    parts.e = FromParam(key, OSSL_PKEY_PARAM_RSA_E);
    parts.d = FromParam(key, OSSL_PKEY_PARAM_RSA_D);
    parts.p = FromParam(key, OSSL_PKEY_PARAM_RSA_FACTOR1);
    parts.q = FromParam(key, OSSL_PKEY_PARAM_RSA_FACTOR2);
    parts.dp = FromParam(key, OSSL_PKEY_PARAM_RSA_EXPONENT1);
    parts.dq = FromParam(key, OSSL_PKEY_PARAM_RSA_EXPONENT2);
    parts.qinv = FromParam(key, OSSL_PKEY_PARAM_RSA_COEFFICIENT1);
    return parts;
}

RsaKeyPtr RsaKey::Generate(int bits, std::string& error) {
    CtxPtr ctx(EVP_PKEY_CTX_new_from_name(CryptoContext::Get(), "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1 || EVP_PKEY_CTX_set_rsa_keygen_bits(ctx.get(), bits) != 1 ||
        EVP_PKEY_generate(ctx.get(), &key) != 1) {
        error = CryptoContext::TakeError();
        return nullptr;
    }
    return RsaKeyPtr(key);
}

std::size_t RsaKey::Size(EVP_PKEY* key) { return static_cast<std::size_t>(EVP_PKEY_get_size(key)); }

}  // namespace tovrane
