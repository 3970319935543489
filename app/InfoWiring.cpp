#include "app/InfoWiring.h"

#include <nlohmann/json.hpp>

#include "channel/core/BaseChannel.h"
#include "channel/core/Channel.h"
#include "net/info/InfoHooks.h"

namespace tovrane::app {

void InfoWiring::Wire() {
    InfoHooks::PushToken = [] {
        channel::BaseChannel* current = channel::Channel::Current();
        return current != nullptr ? current->GetFirebaseToken() : std::string();
    };
    InfoHooks::ReportCurrencySpent = [](std::string_view kind, const std::string& from, float value) {
        channel::BaseChannel* current = channel::Channel::Current();
        if (current == nullptr) return;
        nlohmann::json params = {{"fb_content_type", std::string(kind)}, {"fb_content_id", from}};
        current->OnFBEvent("fb_mobile_spent_credits", static_cast<double>(value), params.dump());
    };
}

}  // namespace tovrane::app
