/*
 * Makes 1024-bit RSA key pairs as XML text, and encrypts or decrypts one block with such a text.
 * Encrypt and Decrypt take the same path: ParseXml turns the text into an OpenSSL key, the data
 * length is checked against the modulus size, and RunBlock does the work through OpenSSL.
 * GenerateKeyPair goes the other way, from a fresh key through its number parts to two texts. No
 * key is kept here between calls, and a failure is logged where it is found and comes back as an
 * empty result.
 */
#include "framework/crypto/RsaUtil.h"

#include <cctype>
#include <memory>
#include <optional>
#include <tuple>

#include <openssl/rsa.h>

#include "framework/crypto/CryptoContext.h"
#include "framework/crypto/RsaKey.h"
#include "framework/log/LogUtil.h"
#include "framework/util/Base64Util.h"

namespace tovrane {

namespace {

constexpr int kKeyBits = 1024;
// The least that v1.5 padding adds to a message: a 128-byte key leaves 128 - 11 = 117 bytes for
// data.
constexpr std::size_t kPkcs1Overhead = 11;

struct CtxDeleter {
    void operator()(EVP_PKEY_CTX* ctx) const { EVP_PKEY_CTX_free(ctx); }
};
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxDeleter>;

// Built by appending: GCC 12 warns wrongly (-Wrestrict) on "<" + std::string(...) when optimising.
std::string Tag(std::string_view name, bool closing) {
    std::string tag(closing ? "</" : "<");
    tag.append(name);
    tag.push_back('>');
    return tag;
}

// The text between <name> and </name>; none when absent. Present but empty counts as absent.
std::optional<std::string_view> Element(std::string_view xml, std::string_view name) {
    // The tag is searched for with its brackets, so D is not taken for DP, nor P for DP.
    const std::string open = Tag(name, false);
    const std::string close = Tag(name, true);
    const auto start = xml.find(open);
    if (start == std::string_view::npos) return std::nullopt;
    const auto from = start + open.size();
    const auto end = xml.find(close, from);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view text = xml.substr(from, end - from);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    if (text.empty()) return std::nullopt;
    return text;
}

// False when the element is there but not Base64; an absent element leaves `out` empty.
bool ReadPart(std::string_view xml, std::string_view name, Bytes& out) {
    auto text = Element(xml, name);
    // Absence is a success because a public key has no private elements; ParseXml decides
    // afterwards which parts it cannot do without.
    if (!text) return true;
    return Base64Util::TryDecodeBytes(*text, out) && !out.empty();
}

RsaKeyPtr ParseXml(std::string_view xml, bool needPrivate, const char* what) {
    if (xml.find("<RSAKeyValue>") == std::string_view::npos) {
        LogUtil::LogErrorFormat("[RsaUtil]{0}: the key is not an RSAKeyValue text", what);
        return nullptr;
    }
    RsaKeyParts parts;
    // The chain stops at the first bad element, so a damaged private element fails the key even
    // when only the public half is wanted.
    const bool ok = ReadPart(xml, "Modulus", parts.n) && ReadPart(xml, "Exponent", parts.e) &&
                    ReadPart(xml, "D", parts.d) && ReadPart(xml, "P", parts.p) && ReadPart(xml, "Q", parts.q) &&
                    ReadPart(xml, "DP", parts.dp) && ReadPart(xml, "DQ", parts.dq) &&
                    ReadPart(xml, "InverseQ", parts.qinv);
    // ReadPart accepts an absent element, so a missing modulus or exponent shows up only as an
    // empty part.
    if (!ok || parts.n.empty() || parts.e.empty()) {
        LogUtil::LogErrorFormat("[RsaUtil]{0}: the key's modulus or exponent is missing or not Base64", what);
        return nullptr;
    }
    if (needPrivate && !parts.HasPrivate()) {
        LogUtil::LogErrorFormat("[RsaUtil]{0}: the key has no private part", what);
        return nullptr;
    }
    // Dropping the private parts lets Encrypt take a private key's text too: only n and e reach
    // FromParts.
    if (!needPrivate) parts = RsaKeyParts{parts.n, parts.e, {}, {}, {}, {}, {}, {}};
    std::string error;
    RsaKeyPtr key = RsaKey::FromParts(parts, error);
    if (!key) LogUtil::LogErrorFormat("[RsaUtil]{0}: the key is refused: {1}", what, error);
    return key;
}

// Fixed widths as the XML form's writers use them: the modulus and D at the key's size, the
// prime-sized parts at half of it.
std::string Part(std::string_view name, const Bytes& value, std::size_t width) {
    // The comparison comes first because the unsigned subtraction would wrap for a value longer
    // than the width. With a 128-byte key, a D of 127 bytes gets one zero byte in front.
    Bytes padded(width > value.size() ? width - value.size() : 0, 0);
    padded.insert(padded.end(), value.begin(), value.end());
    std::string text = Tag(name, false);
    text.append(Base64Util::EncodeBytes(padded));
    text.append(Tag(name, true));
    return text;
}

std::string ToXml(const RsaKeyParts& parts, std::size_t size, bool withPrivate) {
    std::string xml("<RSAKeyValue>");
    xml.append(Part("Modulus", parts.n, size));
    // Width 0 leaves the exponent at its natural length, so 65537 would be written as three bytes.
    xml.append(Part("Exponent", parts.e, 0));
    if (withPrivate) {
        // Rounded up for an odd modulus length: 128 gives 64, 129 gives 65.
        const std::size_t half = (size + 1) / 2;
        for (const auto& [name, value, width] :
             {std::tuple<std::string_view, const Bytes&, std::size_t>{"P", parts.p, half}, {"Q", parts.q, half},
              {"DP", parts.dp, half}, {"DQ", parts.dq, half}, {"InverseQ", parts.qinv, half}, {"D", parts.d, size}}) {
            xml.append(Part(name, value, width));
        }
    }
    xml.append("</RSAKeyValue>");
    return xml;
}

// One padded block through the key: encrypting with a public key, decrypting with a private one.
Bytes RunBlock(EVP_PKEY* key, ByteSpan data, bool encrypt) {
    const char* what = encrypt ? "Encrypt" : "Decrypt";
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(CryptoContext::Get(), key, nullptr));
    Bytes out(RsaKey::Size(key));
    std::size_t length = out.size();
    // Each step runs only if the one before succeeded, so a null context goes no further. The init
    // call has to come before the padding is set, since the padding belongs to the operation it
    // starts.
    const bool ok = ctx && (encrypt ? EVP_PKEY_encrypt_init(ctx.get()) : EVP_PKEY_decrypt_init(ctx.get())) == 1 &&
                    EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) == 1 &&
                    (encrypt ? EVP_PKEY_encrypt(ctx.get(), out.data(), &length, data.data(), data.size())
                             : EVP_PKEY_decrypt(ctx.get(), out.data(), &length, data.data(), data.size())) == 1;
    if (!ok) {
        LogUtil::LogErrorFormat("[RsaUtil]{0}: {1}", what, CryptoContext::TakeError());
        return {};
    }
    // OpenSSL takes the buffer's capacity in length and leaves the count of bytes written there,
    // so a decrypted message is cut to its real size.
    out.resize(length);
    return out;
}

}  // namespace

RsaKeyPair RsaUtil::GenerateKeyPair() {
    std::string error;
    RsaKeyPtr key = RsaKey::Generate(kKeyBits, error);
    if (!key) {
        LogUtil::LogError("[RsaUtil]GenerateKeyPair: " + error);
        return {};
    }
    const RsaKeyParts parts = RsaKey::ToParts(key.get());
    const std::size_t size = RsaKey::Size(key.get());
    // The private text comes first to match the field order of RsaKeyPair; swapped, the private
    // key would be handed out as the public one.
    return RsaKeyPair{ToXml(parts, size, true), ToXml(parts, size, false)};
}

Bytes RsaUtil::Encrypt(ByteSpan data, std::string_view publicKeyXml) {
    RsaKeyPtr key = ParseXml(publicKeyXml, false, "Encrypt");
    if (!key) return {};
    const std::size_t size = RsaKey::Size(key.get());
    // Adding on the left keeps the unsigned arithmetic from wrapping for a very small key. With a
    // 128-byte key, 117 bytes pass (117 + 11 = 128) and 118 are refused.
    if (data.size() + kPkcs1Overhead > size) {
        LogUtil::LogErrorFormat("[RsaUtil]Encrypt: {0} bytes do not fit one block of a {1}-byte key", data.size(),
                                size);
        return {};
    }
    return RunBlock(key.get(), data, true);
}

Bytes RsaUtil::Decrypt(ByteSpan data, std::string_view privateKeyXml) {
    RsaKeyPtr key = ParseXml(privateKeyXml, true, "Decrypt");
    if (!key) return {};
    const std::size_t size = RsaKey::Size(key.get());
    // A ciphertext is as long as the modulus, leading zeros included, so a caller with several
    // blocks must split them first.
    if (data.size() != size) {
        LogUtil::LogErrorFormat("[RsaUtil]Decrypt: {0} bytes are not one block of a {1}-byte key", data.size(), size);
        return {};
    }
    return RunBlock(key.get(), data, false);
}

}  // namespace tovrane
