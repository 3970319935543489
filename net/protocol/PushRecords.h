#pragma once
// The payloads the channel manager sends the server: local-notification requests and their
// cancellation, the install referrer and the ad life-cycle record.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

// A local notification for the server to schedule; `title` none and `start`, `end`, `interval` 0
// are left out of the message.
struct C2S_push_data {
    std::string type;
    std::string content;
    std::optional<std::string> title;
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::int32_t interval = 0;
};
TOVRANE_JSON_DECLARE(C2S_push_data)

// The kinds to cancel; the list is always written, empty or not.
struct C2S_clear_push_data {
    std::vector<std::string> types;
};
TOVRANE_JSON_DECLARE(C2S_clear_push_data)

struct C2S_adwords_data {
    std::string referrer;
};
TOVRANE_JSON_DECLARE(C2S_adwords_data)

struct C2S_ad_event_data {
    std::string sdk;
    std::string type;
    std::string id;
    std::string name;
    std::string event;
    double revenue = 0;
};
TOVRANE_JSON_DECLARE(C2S_ad_event_data)

// `reward_video` of a reward answer; the client reads neither member.
struct RewardVideo {
    std::int32_t left = 0;
    std::int32_t inc_time = 0;
};
TOVRANE_JSON_DECLARE(RewardVideo)

}  // namespace tovrane
