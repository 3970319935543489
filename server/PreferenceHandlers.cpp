// Preferences sync: the client is the writer of its record. A batch is taken when its data_ver
// is above the stored one (every send of the client raises it), stored key by key with it in one
// transaction, and answered with the stored data_ver; an older or repeated batch is refused. A
// value past the size the options allow, or a batch that would take the player's keys and values
// past their total, is refused whole.
#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::size_t kMaxKeyLength = 128;

void Preferences(HandlerContext& ctx) {
    const json& data = ctx.Data();
    const auto dataVer = wire::Int(data, "data_ver");
    if (!dataVer) throw RequestError("NO DATA_VER");
    auto player = ctx.store.FindByUid(ctx.client.uid);
    if (!player) throw StoreError("[PreferenceHandlers]the logged-in player is not in the store");
    if (*dataVer <= player->dataVer) {
        LogUtil::LogWarningFormat("[PreferenceHandlers]{0}: data_ver {1} not above the stored {2}; batch refused",
                                  player->uid, *dataVer, player->dataVer);
        ctx.Refuse("STALE DATA_VER", {{"data_ver", player->dataVer}});
        return;
    }
    std::size_t count = 0;
    for (const auto& [key, value] : data.items()) {
        if (key == "data_ver") continue;
        if (key.empty() || key.size() > kMaxKeyLength) throw RequestError("BAD key: empty or too long");
        std::string text = value.dump();
        if (text.size() > ctx.options.maxPreferenceBytes) throw RequestError("BAD " + LogText(key, 40) + ": too large");
        ctx.store.PutPreference(player->uid, key, text);
        ++count;
    }
    if (static_cast<std::size_t>(ctx.store.PreferencesSize(player->uid)) > ctx.options.maxPreferencesBytes) {
        LogUtil::LogWarningFormat("[PreferenceHandlers]{0}: the batch at data_ver {1} would store more than {2} bytes; "
                                  "refused",
                                  player->uid, *dataVer, ctx.options.maxPreferencesBytes);
        ctx.Refuse("PREFERENCES TOO LARGE", {{"data_ver", player->dataVer}});
        return;
    }
    ctx.store.SetDataVer(player->uid, *dataVer);
    LogUtil::LogFormat("[PreferenceHandlers]{0}: {1} values stored at data_ver {2}", player->uid, count, *dataVer);
    ctx.Reply({{"data_ver", *dataVer}});
}

}  // namespace

void AddPreferenceHandlers(MessageRouter& router) { router.Add("C2S_preferences", Preferences); }

}  // namespace tovrane::server
