// Game data: the client is the writer of its game record. The members of a batch replace the
// stored ones (data_ver among them, a whole number from 0), and the record goes back as
// `game_data` in the login reply. A record past the size the options allow is refused whole.
#include "framework/log/LogUtil.h"
#include "server/MessageRouter.h"

namespace tovrane::server {

namespace {

constexpr std::size_t kMaxKeyLength = 128;

void GameData(HandlerContext& ctx) {
    const json& data = ctx.Data();
    if (!data.is_object()) throw RequestError("BAD data: not an object");
    wire::Int(data, "data_ver", 0);
    auto player = ctx.store.FindByUid(ctx.client.uid);
    if (!player) throw StoreError("[GameDataHandlers]the logged-in player is not in the store");
    json record = json::object();
    if (auto stored = ctx.store.GetGameData(player->uid)) {
        record = json::parse(*stored, nullptr, false);
        if (!record.is_object()) {
            LogUtil::LogErrorFormat("[GameDataHandlers]{0}: the stored game record is not a JSON object; replaced",
                                    player->uid);
            record = json::object();
        }
    }
    for (const auto& [key, value] : data.items()) {
        if (key.empty() || key.size() > kMaxKeyLength) throw RequestError("BAD key: empty or too long");
        record[key] = value;
    }
    const std::string text = record.dump();
    if (text.size() > ctx.options.maxPreferencesBytes) {
        LogUtil::LogWarningFormat("[GameDataHandlers]{0}: the record would take more than {1} bytes; refused",
                                  player->uid, ctx.options.maxPreferencesBytes);
        ctx.Refuse("GAME DATA TOO LARGE");
        return;
    }
    ctx.store.PutGameData(player->uid, text);
    const std::int64_t dataVer = wire::Int(record, "data_ver").value_or(0);
    LogUtil::LogFormat("[GameDataHandlers]{0}: game record stored at data_ver {1}", player->uid, dataVer);
    ctx.Reply({{"data_ver", dataVer}});
}

}  // namespace

void AddGameDataHandlers(MessageRouter& router) { router.Add("C2S_game_data", GameData); }

}  // namespace tovrane::server
