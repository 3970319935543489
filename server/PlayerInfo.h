#pragma once
// The player record in the wire form of "S2C_info" and of the login answer: exactly the parts
// asked for. Parts that have no rules on this server yet answer empty.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/PlayerStore.h"
#include "server/ServerOptions.h"

namespace tovrane::server {

// Card balances are kept in whole cents, so a balance that reads $10.00 is ten dollars.
double WholeCents(double dollars);
// The "S2C_update_spec_coin" data of a card balance that moved by `change` to `balance`.
nlohmann::json SpecCoinAnswer(std::string_view type, double change, double balance, bool switchOpen);

// The card balances (`SPEC_COIN`) are written in whole cents; `gifts_switch` and `IDP` are the
// server's settings.
nlohmann::json BasicOf(const Player& player, const ServerOptions& options);
nlohmann::json PersonalOf(const Profile& profile);
// Names that are not parts are left out, with a warning line.
nlohmann::json InfoParts(PlayerStore& store, const Player& player, const std::vector<std::string>& fields,
                         const ServerOptions& options);

}  // namespace tovrane::server
