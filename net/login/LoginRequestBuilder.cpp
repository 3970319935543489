#include "net/login/LoginRequestBuilder.h"

#include <charconv>

#include "framework/launch/AppSetting.h"
#include "framework/launch/SwitchConfig.h"
#include "framework/log/LogUtil.h"
#include "framework/text/Format.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/JsonUtil.h"
#include "net/login/LoginLocalCache.h"
#include "net/login/LoginServices.h"
#include "net/login/LoginWssConfig.h"
#include "net/session/WSNetMgr.h"
#include "platform/engine/Application.h"

namespace tovrane {

namespace {

std::int32_t IntValue(std::string_view key) {
    auto text = LoginServices::Value(key);
    std::int32_t value = 0;
    if (!text || text->empty()) return value;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc{} || end != text->data() + text->size()) {
        LogUtil::LogErrorFormat("[LoginRequestBuilder]Channel value {0} is no integer", key);
        return 0;
    }
    return value;
}

// The channel's further ids, a JSON object of texts. They are device ids: a bad text is reported
// by its length only.
std::optional<std::map<std::string, std::string>> Ids() {
    auto text = LoginServices::Value("ids");
    if (!text || text->empty()) return std::nullopt;
    auto tree = JsonUtil::ParseObject(*text);
    std::map<std::string, std::string> ids;
    bool ok = tree.has_value();
    if (ok) {
        for (auto it = tree->begin(); it != tree->end(); ++it) {
            if (!it.value().is_string()) {
                ok = false;
                break;
            }
            ids[it.key()] = it.value().get<std::string>();
        }
    }
    if (!ok) {
        LogUtil::LogErrorFormat("[LoginRequestBuilder]Channel ids of {0} characters are no JSON object of texts",
                                text->size());
        return std::nullopt;
    }
    return ids;
}

std::optional<std::string> resolution;

}  // namespace

std::optional<std::string> LoginRequestBuilder::PackageName() {
    auto pg = LoginServices::Value("pg");
    if (pg && pg->ends_with(".dev")) return AppSetting::PackageId;
    return pg;
}

std::int32_t LoginRequestBuilder::TimeZoneHours() { return ServerTimeMgr::GetTimeZoneHours(); }

const std::string& LoginRequestBuilder::Resolution() {
    if (!resolution) resolution = Format("{0}x{1}", engine::Screen::width(), engine::Screen::height());
    return *resolution;
}

void LoginRequestBuilder::ResetResolution() { resolution.reset(); }

void LoginRequestBuilder::FillLoginRequest(C2S_reg_login_data& data, const std::vector<std::string>* extraNames) {
    data.ver_code = IntValue("ver_code");
    data.pg = PackageName();
    if (auto debug = LoginServices::Value("debug")) data.d = *debug == "true" || *debug == "True" || *debug == "1";

    Info& info = data.info.emplace();
    info.lang = LoginServices::Value("lang");
    info.ver = LoginServices::Value("ver");
    info.dev_fac = LoginServices::Value("dev_fac");
    info.channel = LoginServices::Value("channel");
    info.ver_code = IntValue("ver_code");
    info.sdk_int = IntValue("sdk_int");
    info.pg = data.pg;
    info.resolution = Resolution();
    info.dev_model = LoginServices::Value("dev_model");
    info.network = LoginServices::Value("network");
    info.tz = TimeZoneHours();
    info.imsi = LoginServices::Value("imsi");
    info.os_ver = LoginServices::Value("os_ver");

    CryptInfo& crypt = data.crypt_info.emplace();
    crypt.uid = LoginLocalCache::GetLocalUid();
    crypt.aid = LoginServices::Value("aid");
    crypt.umid = LoginServices::Value("umid");
    crypt.idfa = LoginServices::Value("idfa");
    crypt.ids = Ids();

    auto& extra = data.extra_fields.emplace();
    extra = {"invite_wakeup", "invite", "redeem_spec_coin_history"};
    if constexpr (SwitchConfig::EnableSpecCoin) {
        extra.emplace_back("SPEC_COINs");
        extra.emplace_back("SPEC_COIN_records");
    }
    if (extraNames) extra.insert(extra.end(), extraNames->begin(), extraNames->end());

    data.game_settings = true;
    if (WSNetMgr::Instance()->IsAllSecure()) {
        auto& settings = data.game_settings_info.emplace();
        settings.zip = true;
        settings.hash.clear();
        LoginWssConfig::FillGameSettingsHash(data);
    }
}

}  // namespace tovrane
