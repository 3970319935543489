#pragma once
// The player's balances as the server keeps them: cash (`usd`), diamonds (`credit`) and, in the
// player record's `basic`, the card currencies. Features ask the server to change a balance,
// naming the table row behind the change; the answers set and announce the new values. This is
// the balance part of the preferences store: the store calls Init, LoadFromLogin and Dispose.
//
// A cash request raises the shown cash at once (times × change) and remembers that rise. The
// shown cash is always the server's last absolute value plus the rises still waiting: an answer
// settles the oldest rise and brings a new absolute value, a refused request (`err`) settles its
// rise with none, and an info answer's absolute value settles everything still waiting.
//
// A credit (a change that raises a balance) is never lost to a weak network: it gets an id of its
// own (sent as `detail`, which the server applies once and echoes), is kept in the stored
// preferences until its answer comes, and is sent again after every login, so a credit made
// offline, or sent just before the connection dropped, reaches the server exactly once, also
// across a restart. A charge is never kept: offline or refused by the session it returns false;
// one given a `ChargeDone` also hears the server's verdict (it is sent again, under the same id,
// after a re-login while it waits), so a charge the server refuses fails its caller.
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/util/JsonRecordDecl.h"
#include "net/info/CtrlCommonParam.h"
#include "net/protocol/ProtoRecords.h"

namespace tovrane {

struct BaseVO;

class PlayerBalances {
public:
    static PlayerBalances& Instance();

    // Registers the four server handlers (the store's Init); Dispose removes them.
    void Init();
    void Dispose();
    // The balances of the login reply's `basic`; nothing is announced.
    void LoadFromLogin(double usd, std::int32_t credit);

    double usd() const { return usd_; }
    std::int32_t credit() const { return credit_; }

    // The server's verdict on one change: true when it was applied.
    using ChargeDone = std::function<void(bool accepted)>;

    // A charge returns true when the request was handed to the session; offline, a refused send
    // or a source row that is none returns false and changes nothing. A credit returns true once
    // it is kept (sent now or after the next login); only a source row that is none refuses it.
    bool AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField,
                const BaseVO* dayLimitRow, std::string_view dayLimitField, const BaseVO* totalLimitRow,
                std::string_view totalLimitField, std::int32_t times);
    bool AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField,
                std::string_view totalLimitField, const BaseVO* totalLimitRow);
    bool AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField);
    bool AddCredit(std::int32_t change, const BaseVO* sourceRow, std::string_view sourceField,
                   std::int32_t times, ChargeDone done = {});
    bool AddCredit(std::int32_t change, const BaseVO* sourceRow, std::int32_t times);
    bool AddCredit(std::int32_t change, const std::string& from, std::int32_t times);
    bool AddSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField, ChargeDone done = {});
    bool AddAwsSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField,
                        ChargeDone done = {});

    // Set and announce (also when unchanged).
    void SetUsd(double value);
    void SetCredit(std::int32_t value);

    void OnInfo(const BaseS2CJsonProto& message);
    void OnUpdateUsd(const BaseS2CJsonProto& message);
    void OnUpdateCredit(const BaseS2CJsonProto& message);
    void OnUpdateSpecCoin(const BaseS2CJsonProto& message);

    // A row's position [VOName, index, field], none (logged) for a row that is none or has no
    // table; and its text, the three joined with "_".
    static std::optional<JsonValue> Position(const BaseVO* row, std::string_view field);
    static std::string PositionText(const JsonValue& position);

    // The request payloads, as the operations above send them.
    static std::optional<C2S_update_usd> BuildUsd(float change, const BaseVO* sourceRow,
                                                  std::string_view sourceField, const BaseVO* dayLimitRow,
                                                  std::string_view dayLimitField, const BaseVO* totalLimitRow,
                                                  std::string_view totalLimitField, std::int32_t times);
    static std::optional<C2S_update_credit> BuildCredit(std::int32_t change, const BaseVO* sourceRow,
                                                        std::string_view sourceField, std::int32_t times);
    static std::optional<C2S_update_spec_coin> BuildSpecCoin(float change, const BaseVO* sourceRow,
                                                             std::string_view sourceField, bool amazon);

    // Cash rises shown but not yet answered, oldest first.
    std::vector<double> PendingUsdRises() const;

    // A change waiting for its answer under its id: the message as its JSON text.
    struct KeptChange {
        std::string id;
        std::string uid;
        std::string message;
    };
    // The credits kept for the server (in the stored preferences), oldest first.
    const std::vector<KeptChange>& KeptCredits() const { return credits_; }
    // Sends every kept credit of the logged-in player and every charge still waiting; the record's
    // load, each login and each re-login call it (the server applies an id once, so a second copy
    // costs a message, never a second credit).
    void SendKept();
    void OnRelogin(const std::any& param);

    // The stored preference that holds the kept credits.
    static constexpr std::string_view kCreditsKey = "PlayerBalances_credits";

    void Reset();

private:
    struct PendingRise {
        double rise = 0;
        std::string id;  // empty for a change sent without one
        bool sent = false;
    };
    struct WaitingCharge {
        KeptChange change;
        ChargeDone done;
    };

    bool SendUsd(C2S_update_usd& message, double rise);
    // Shows the server's last value plus what still waits.
    void ShowUsd();
    bool SendCredit(std::int32_t change, const std::string& from, std::int32_t times);
    bool SendSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField, bool amazon,
                      ChargeDone done);
    // Sends a change under a fresh id: a credit is kept whatever the session does; a charge with a
    // `done` waits for its verdict. False only for a charge the session did not take.
    template <class Message>
    bool SendWithId(Message& message, bool credit, ChargeDone done, bool* sent = nullptr);
    std::string NextId();
    void LoadKept();
    void StoreKept();
    // The answer under `id` came: its change is no longer kept; a waiting charge hears the verdict.
    void Settle(const std::string& id, bool accepted);
    // The id an answer echoes, empty when it has none.
    static std::string AnswerId(const JsonValue& tree);
    // Takes one waiting cash rise off: the one of that id, else (an answer without an id) the
    // oldest sent one. True when one was taken.
    bool DropRise(const std::string& id);

    double usd_ = 0;
    double serverUsd_ = 0;  // the server's last absolute value
    std::int32_t credit_ = 0;
    std::deque<PendingRise> pendingUsd_;
    std::vector<KeptChange> credits_;
    std::vector<WaitingCharge> charges_;
    bool keptLoaded_ = false;
    CtrlCommonParam ppCardParam_{"PPCardChange"};
    bool listening_ = false;
};

}  // namespace tovrane
