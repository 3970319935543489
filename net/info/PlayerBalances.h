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
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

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

    // Each returns true when the request was handed to the session; offline, a refused send or a
    // source row that is none returns false and changes nothing.
    bool AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField,
                const BaseVO* dayLimitRow, std::string_view dayLimitField, const BaseVO* totalLimitRow,
                std::string_view totalLimitField, std::int32_t times);
    bool AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField,
                std::string_view totalLimitField, const BaseVO* totalLimitRow);
    bool AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField);
    bool AddCredit(std::int32_t change, const BaseVO* sourceRow, std::string_view sourceField,
                   std::int32_t times);
    bool AddCredit(std::int32_t change, const BaseVO* sourceRow, std::int32_t times);
    bool AddCredit(std::int32_t change, const std::string& from, std::int32_t times);
    bool AddSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField);
    bool AddAwsSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField);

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
    const std::deque<double>& PendingUsdRises() const { return pendingUsd_; }

    void Reset();

private:
    bool SendUsd(const C2S_update_usd& message, double rise);
    // Shows the server's last value plus what still waits.
    void ShowUsd();
    bool SendCredit(std::int32_t change, const std::string& from, std::int32_t times);
    bool SendSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField, bool amazon);

    double usd_ = 0;
    double serverUsd_ = 0;  // the server's last absolute value
    std::int32_t credit_ = 0;
    std::deque<double> pendingUsd_;
    CtrlCommonParam ppCardParam_{"PPCardChange"};
    bool listening_ = false;
};

}  // namespace tovrane
