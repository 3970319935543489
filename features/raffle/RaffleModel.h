#pragma once
// The raffle state the server last sent and the fixed display constants of the raffle windows.
// Never saved; the answers survive the windows for the life of the modules.
#include <array>
#include <cstdint>
#include <optional>

#include "framework/port/Port.h"
#include "net/protocol/RaffleRecords.h"
#include "services/module/BaseModel.h"

namespace tovrane {

struct BaseC2SJsonProto;

// The raffle's way to the server and to its clock.
struct RaffleServerPort {
    TOVRANE_PORT(RaffleServerPort, optional);
    virtual bool Send(const BaseC2SJsonProto& message);
    // Server time now, whole seconds.
    virtual std::int64_t Now();
};

enum class RafflePopKind { freeTacket = 0, reward = 1 };

class RaffleModel : public BaseModel {
public:
    static constexpr const char* kName = "RaffleModel";

    std::optional<S2C_common_raffle_history_data> historyData;
    std::optional<S2C_common_raffle_extra_info_data> extraInfo;
    // For prize item i of the window, the index into the configuration's prizes it shows.
    std::array<std::int32_t, 3> rewardOrder{1, 0, 2};
    // The prize items' chances while no draw is scheduled.
    std::array<float, 3> defaultChances{0.05f, 0.13f, 0.27f};
    std::array<const char*, 2> rulesImages{"img_raffleRules1", "img_raffleRules2"};
    // Tickets announced after a free or video ticket.
    std::int32_t freeTicketCount = 1;

    bool HasRevealTime() const;
    double GetChance(int index) const;
    double GetDiscount(int shopIndex) const;
    bool CanGetAdTicket(int shopIndex) const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace tovrane
