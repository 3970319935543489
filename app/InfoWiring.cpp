/*
 * Lets the player-info code fetch the push token and report spending through whichever channel is
 * current at the time of the call.
 */
#include "app/InfoWiring.h"

#include <nlohmann/json.hpp>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "net/info/InfoPorts.h"

namespace tovrane::app {

namespace {

struct ChannelInfo final : InfoChannelPort {
    std::string PushToken() override {
        channel::BaseChannel* current = channel::Channel::Current();
        // An empty string stands for no channel, so callers get no separate error.
        return current != nullptr ? current->GetFirebaseToken() : std::string();
    }
    void ReportCurrencySpent(std::string_view kind, const std::string& from, float value) override {
        channel::BaseChannel* current = channel::Channel::Current();
        if (current == nullptr) return;
        // Kind "coin" from "shop" with value 5 becomes
        // {"fb_content_id":"shop","fb_content_type":"coin"}, and the 5 travels beside it as the
        // event's number. The library also escapes quotes in the names.
        nlohmann::json params = {{"fb_content_type", std::string(kind)}, {"fb_content_id", from}};
        current->OnFBEvent("fb_mobile_spent_credits", static_cast<double>(value), params.dump());
    }
};

}  // namespace

void InfoWiring::Wire() { Port<InfoChannelPort>::Install<ChannelInfo>(); }

}  // namespace tovrane::app
