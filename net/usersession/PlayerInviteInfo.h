#pragma once
// The player's invite figures for the invite windows, read live at each call from the player info
// (InfoModel) and the login reply: invited or not, friend counts, reward per friend and totals,
// invite code and share link. A part the server did not send reads as 0, false or "".
#include <cstdint>
#include <optional>
#include <string>

#include "framework/singleton/SimpleSingleton.h"
#include "framework/util/JsonRecordDecl.h"
#include "net/protocol/ProtoRecords.h"

namespace tovrane {

class InfoModel;

class PlayerInviteInfo : public SimpleSingleton<PlayerInviteInfo> {
public:
    // Takes the live player-info model; the login reply is the login model's (through the user-session port).
    void Init();

    InfoModel* GetInfoModel() const { return infoModel; }
    void SetInfoModel(InfoModel* model) { infoModel = model; }

    const Personal* GetPersonal() const;
    const InviteWakeup* GetInviteWakeup() const;
    // `conf` of the login reply; none before a login or when the reply has none.
    std::optional<JsonValue> GetConf() const;

    bool IsInvited() const;
    std::int32_t GetFriendCount() const;
    std::int32_t GetInactiveCount() const;
    std::int32_t GetWakeupTotal() const;
    std::int32_t GetWakeupPending() const;
    double GetInvitedCredit() const;
    double GetRewardPerFriend() const;
    std::string GetRewardPerFriendText() const;
    double GetTotalReward() const;
    std::string GetTotalRewardText() const;
    std::string GetInviteCode() const;
    std::string GetShareLink() const;

    // The gifts switch of the player's info (cash mode).
    bool IsGiftsEnabled() const;

private:
    friend class SimpleSingleton<PlayerInviteInfo>;
    PlayerInviteInfo() = default;

    std::int32_t SummaryField(const char* name) const;
    std::string RewardText(double value) const;

    InfoModel* infoModel = nullptr;
};

}  // namespace tovrane
