/*
 * Reads the raffle's prizes and ticket packs out of the held login configuration. Lists are parsed
 * from the JSON tree at each call and belong to the caller, so nothing is cached here.
 */
#include "features/raffle/RaffleConf.h"

#include <optional>
#include <string_view>

#include "framework/log/LogUtil.h"
#include "framework/util/JsonRecord.h"
#include "framework/util/JsonUtil.h"
#include "net/model/LoginModel.h"
#include "net/protocol/LoginRecords.h"

namespace tovrane {

TOVRANE_JSON_DEFINE(RaffleReward, number, type, value, probability)
TOVRANE_JSON_DEFINE(RaffleTicket, price, tickets)

namespace {
template <typename T>
std::vector<T> ListOf(const std::optional<JsonTree>& tree, std::string_view member) {
    // An absent or null member is an ordinary empty list and is not logged; a member that is
    // present but does not parse is.
    if (!tree || tree->IsNull()) return {};
    auto list = JsonUtil::FromJsonObjectChecked<std::vector<T>>(tree->get());
    if (!list) {
        LogUtil::LogErrorFormat("[RaffleConf]conf.{0} is not a list of its records; read as empty", member);
        return {};
    }
    return std::move(*list);
}
}  // namespace

const Conf* RaffleConf::Current() {
    const LoginModel* login = LoginModel::Registered();
    if (login == nullptr || !login->loginData || !login->loginData->conf) return nullptr;
    // Points into the login model's own data, so fetch it for each use instead of keeping it.
    return &*login->loginData->conf;
}

std::vector<RaffleReward> RaffleConf::Rewards(const Conf& conf) { return ListOf<RaffleReward>(conf.reward, "reward"); }

std::vector<RaffleTicket> RaffleConf::Shop(const Conf& conf) { return ListOf<RaffleTicket>(conf.shop, "shop"); }

}  // namespace tovrane
