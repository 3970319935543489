#include "framework/crypto/Md5Util.h"

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

#include "framework/crypto/CryptoContext.h"
#include "framework/log/LogUtil.h"

namespace tovrane {

namespace {

std::string Md5Hex(const std::filesystem::path& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw std::runtime_error("is a folder");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file");

    std::unique_ptr<EVP_MD, decltype(&EVP_MD_free)> md(EVP_MD_fetch(CryptoContext::Get(), "MD5", nullptr),
                                                        &EVP_MD_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    if (!md || !ctx || EVP_DigestInit_ex(ctx.get(), md.get(), nullptr) != 1) {
        throw std::runtime_error(CryptoContext::TakeError());
    }
    std::array<char, 64 * 1024> buffer{};
    while (in) {
        in.read(buffer.data(), buffer.size());
        const std::streamsize got = in.gcount();
        if (got > 0 && EVP_DigestUpdate(ctx.get(), buffer.data(), static_cast<std::size_t>(got)) != 1) {
            throw std::runtime_error(CryptoContext::TakeError());
        }
    }
    if (in.bad()) throw std::runtime_error("read error");
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1) throw std::runtime_error(CryptoContext::TakeError());

    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        text.push_back(kHex[digest[i] >> 4]);
        text.push_back(kHex[digest[i] & 0x0F]);
    }
    return text;
}

}  // namespace

std::string Md5Util::GetFileMD5(const std::filesystem::path& path) {
    try {
        return Md5Hex(path);
    } catch (const std::exception& e) {
        LogUtil::LogError(std::string("[Md5Util]GetFileMD5 fail error: ") + e.what());
        return {};
    }
}

}  // namespace tovrane
