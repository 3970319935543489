/*
 * XORs a buffer in place with a repeating key; the one-argument form fetches the key from the
 * settings and hands it to the two-argument form, which checks its length.
 */
#include "framework/crypto/XorScrambler.h"

#include "framework/launch/Settings.h"
#include "framework/log/LogUtil.h"
#include "framework/util/Base64Util.h"

namespace tovrane {

Bytes& XorScrambler::Apply(Bytes& data) {
    Bytes key;
    const std::string setting = Settings::Get(kKeySetting, "");
    if (setting.empty() || !Base64Util::TryDecodeBytes(setting, key)) {
        LogUtil::LogErrorFormat("[XorScrambler]The setting {0} is empty or not Base64; nothing scrambled", kKeySetting);
        return data;
    }
    return Apply(data, key);
}

Bytes& XorScrambler::Apply(Bytes& data, ByteSpan key) {
    if (key.size() != kKeySize) {
        LogUtil::LogErrorFormat("[XorScrambler]The key must be {0} bytes (got {1}); nothing scrambled", kKeySize,
                                key.size());
        return data;
    }
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= key[i % kKeySize];
    return data;
}

// The caller's buffer is changed too; when the key is unusable, the text is that of the untouched
// bytes.
std::string XorScrambler::ApplyToText(Bytes& data) { return ByteUtil::ToText(Apply(data)); }

}  // namespace tovrane
