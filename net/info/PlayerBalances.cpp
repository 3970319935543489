/*
 * Holds the player's cash and diamond balances, sends changes to the server and applies its
 * answers. A gain made with a source row and field gets an id, is written to the preferences and
 * is sent again at each login until an answer with that id settles it, while a charge with a
 * callback waits in memory only. Cash is shown as the server's last value plus the changes still
 * waiting; diamonds and spec coins wait for the server's value. Init must run before answers can
 * be heard, and LoadFromLogin sets the starting balances.
 */
#include "net/info/PlayerBalances.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <limits>
#include <random>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/WSNetDispatcher.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/ModelMsg.h"
#include "net/info/InfoModel.h"
#include "net/info/InfoPorts.h"
#include "net/info/RawMessage.h"
#include "net/model/LoginModel.h"
#include "net/protocol/ProtoCodec.h"
#include "platform/engine/ResetRegistry.h"
#include "services/config/PrefsUtil.h"
#include "services/table/BaseVO.h"
#include "services/table/IVOModel.h"

namespace tovrane {

namespace {

using ServerListener = WSNetDispatcher::Listener;
constexpr std::string_view kTag = "[PlayerBalances]";

// The answer's `data` member when it is a number; null, with an error line, otherwise.
const JsonValue* NumberMember(const BaseS2CJsonProto& message, const JsonValue& tree, std::string_view key,
                              bool integer) {
    // Find yields a pointer into the tree, so the caller must keep the tree alive while it uses
    // the result. With integer set, a number written as 5.0 is refused, as it parses as a
    // floating-point value.
    const JsonValue* value = RawMessage::Find(tree, {"data", key});
    const bool ok = value != nullptr && (integer ? value->is_number_integer() : value->is_number());
    if (!ok) {
        LogUtil::LogErrorFormat("[PlayerBalances]{0}: data.{1} missing or not {2}; ignored", message.type,
                                key, integer ? "an integer" : "a number");
        return nullptr;
    }
    return value;
}

// An integer balance that fits the held type; a value past its range is refused rather than cut.
std::optional<std::int32_t> CreditValue(const BaseS2CJsonProto& message, const JsonValue& value) {
    // Unsigned values are tested apart because a signed read of a very large one would wrap:
    // 18446744073709551615 would come out as -1 and pass the range test below. 3000000000 is
    // refused here, being above 2147483647.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() <=
            static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            return static_cast<std::int32_t>(value.get<std::uint64_t>());
        }
    } else {
        const auto v = value.get<std::int64_t>();
        if (v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(v);
        }
    }
    LogUtil::LogErrorFormat("[PlayerBalances]{0}: credit out of range; ignored", message.type);
    return std::nullopt;
}

void NotifyCommon(const CtrlCommonParam& param) {
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::CommonNotice, std::any(param));
}

// Ids are this install's random token and a running number, both stored, so no two changes of
// any run or install share one.
constexpr std::string_view kIdTokenKey = "PlayerBalances_idToken";
constexpr std::string_view kIdSeqKey = "PlayerBalances_idSeq";

std::string CurrentUid() {
    const LoginModel* login = LoginModel::Registered();
    if (login == nullptr || !login->loginData) return {};
    return login->loginData->uid.value_or(std::string());
}

template <class Message>
bool ResendAs(const JsonValue& tree) {
    auto message = JsonUtil::FromJsonObjectChecked<Message>(tree);
    return message && message->data && Port<InfoSessionPort>::Get().Send(*message);
}

// A kept change sent again as it was first written; one whose text no longer reads is logged.
bool Resend(const PlayerBalances::KeptChange& kept) {
    auto tree = JsonUtil::ParseObject(kept.message);
    const JsonValue* type = tree ? RawMessage::Find(*tree, {"type"}) : nullptr;
    if (type != nullptr && type->is_string()) {
        const auto& name = type->get_ref<const std::string&>();
        if (name == "C2S_update_usd") return ResendAs<C2S_update_usd>(*tree);
        if (name == "C2S_update_credit") return ResendAs<C2S_update_credit>(*tree);
        if (name == "C2S_update_spec_coin") return ResendAs<C2S_update_spec_coin>(*tree);
    }
    LogUtil::LogErrorFormat("[PlayerBalances]kept change {0} does not read as a balance change; not sent", kept.id);
    return false;
}

}  // namespace

PlayerBalances& PlayerBalances::Instance() {
    static PlayerBalances balances;
    static const engine::RegisterReset reset("PlayerBalances", [] { balances.Reset(); });
    return balances;
}

// A second call does nothing, so no listener is bound twice. Each listener added here needs its
// match in Dispose.
void PlayerBalances::Init() {
    if (listening_) return;
    listening_ = true;
    auto& d = WSNetDispatcher::Instance();
    d.AddListener("S2C_info", ServerListener::Bind<&PlayerBalances::OnInfo>(this));
    d.AddListener("S2C_update_usd", ServerListener::Bind<&PlayerBalances::OnUpdateUsd>(this));
    d.AddListener("S2C_update_credit", ServerListener::Bind<&PlayerBalances::OnUpdateCredit>(this));
    d.AddListener("S2C_update_spec_coin", ServerListener::Bind<&PlayerBalances::OnUpdateSpecCoin>(this));
    CtrlDispatcher::Instance().AddListener(CtrlMsg::ReloginSucceeded,
                                           CtrlDispatcher::Listener::Bind<&PlayerBalances::OnRelogin>(this));
    // Also the first server login after a start in weak-network mode, which loads no record again.
    CtrlDispatcher::Instance().AddListener(CtrlMsg::LoginSucceeded,
                                           CtrlDispatcher::Listener::Bind<&PlayerBalances::OnRelogin>(this));
}

void PlayerBalances::Dispose() {
    if (!listening_) return;
    listening_ = false;
    auto& d = WSNetDispatcher::Instance();
    d.RemoveListener("S2C_info", ServerListener::Bind<&PlayerBalances::OnInfo>(this));
    d.RemoveListener("S2C_update_usd", ServerListener::Bind<&PlayerBalances::OnUpdateUsd>(this));
    d.RemoveListener("S2C_update_credit", ServerListener::Bind<&PlayerBalances::OnUpdateCredit>(this));
    d.RemoveListener("S2C_update_spec_coin", ServerListener::Bind<&PlayerBalances::OnUpdateSpecCoin>(this));
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::ReloginSucceeded,
                                              CtrlDispatcher::Listener::Bind<&PlayerBalances::OnRelogin>(this));
    CtrlDispatcher::Instance().RemoveListener(CtrlMsg::LoginSucceeded,
                                              CtrlDispatcher::Listener::Bind<&PlayerBalances::OnRelogin>(this));
}

// Callbacks of waiting charges are dropped without being run. Clearing keptLoaded_ makes the next
// LoadKept read the stored credits again.
void PlayerBalances::Reset() {
    Dispose();
    usd_ = 0;
    serverUsd_ = 0;
    credit_ = 0;
    pendingUsd_.clear();
    // What is stored stays for the next run; only this run's copy goes.
    credits_.clear();
    charges_.clear();
    keptLoaded_ = false;
    ppCardParam_ = CtrlCommonParam{"PPCardChange"};
}

// The login balance becomes the server value, and older rises are cleared first, so SendKept adds
// each of this player's kept cash credits back once. credit_ is set directly, not through
// SetCredit, so the login balance is not counted as a gain in AccCredit. UsdChanged is raised only
// when a kept rise was added.
void PlayerBalances::LoadFromLogin(double usd, std::int32_t credit) {
    usd_ = usd;
    serverUsd_ = usd;
    credit_ = credit;
    pendingUsd_.clear();
    SendKept();
}

std::vector<double> PlayerBalances::PendingUsdRises() const {
    std::vector<double> rises;
    for (const PendingRise& p : pendingUsd_) rises.push_back(p.rise);
    return rises;
}

void PlayerBalances::OnRelogin(const std::any& /*param*/) { SendKept(); }

// Runs after the login and relogin events and from LoadFromLogin, so it has to bear repeats: a
// rise is matched by id and added once, and after that only its sent mark is renewed.
void PlayerBalances::SendKept() {
    LoadKept();
    const std::string uid = CurrentUid();
    bool risesAdded = false;
    for (const KeptChange& kept : credits_) {
        // Another uid's credits stay in the store and wait for a login under that uid.
        if (kept.uid != uid) continue;
        const bool sent = Resend(kept);
        // The login's balance does not hold a cash credit the server has not seen: it shows
        // until its answer, as a new one would.
        auto tree = JsonUtil::ParseObject(kept.message);
        const JsonValue* type = tree ? RawMessage::Find(*tree, {"type"}) : nullptr;
        const JsonValue* change = tree ? RawMessage::Find(*tree, {"data", "change"}) : nullptr;
        const JsonValue* times = tree ? RawMessage::Find(*tree, {"data", "times"}) : nullptr;
        if (type == nullptr || *type != "C2S_update_usd" || change == nullptr || !change->is_number()) continue;
        // The stored parts give the same amount AddUsd showed: a change of 0.5 with times 3 is
        // 1.5, and a missing times counts as 1.
        const double rise = change->get<double>() * (times != nullptr && times->is_number() ? times->get<double>() : 1.0);
        auto waiting = std::find_if(pendingUsd_.begin(), pendingUsd_.end(),
                                    [&](const PendingRise& p) { return p.id == kept.id; });
        if (waiting == pendingUsd_.end()) {
            pendingUsd_.push_back({rise, kept.id, sent});
            risesAdded = true;
        } else {
            waiting->sent = sent;
        }
    }
    // A credit's verdict listener has no message of its own: the credit above is the one sent.
    for (const WaitingCharge& charge : charges_) {
        if (!charge.change.message.empty()) Resend(charge.change);
    }
    if (risesAdded) ShowUsd();
}

// Joins the install's token and the next number: with a stored number of 7 the result ends in -8.
// The number is written back before the id is returned, so a change that fails later leaves a gap,
// not a repeated id.
std::string PlayerBalances::NextId() {
    std::string token = PrefsUtil::ReadString(kIdTokenKey);
    if (token.empty()) {
        std::random_device device;
        std::uniform_int_distribution<std::uint32_t> digits;
        char text[17];
        std::snprintf(text, sizeof text, "%08x%08x", digits(device), digits(device));
        token = text;
        PrefsUtil::WriteString(kIdTokenKey, token);
    }
    const int seq = PrefsUtil::ReadInt(kIdSeqKey, 0) + 1;
    PrefsUtil::WriteInt(kIdSeqKey, seq);
    return token + "-" + std::to_string(seq);
}

// Reads the stored credits once until the next Reset. It must come before any change to credits_,
// because it empties the list and because StoreKept writes the whole list over the stored one:
// storing before loading would lose what an earlier run kept.
void PlayerBalances::LoadKept() {
    if (keptLoaded_) return;
    keptLoaded_ = true;
    credits_.clear();
    if (!PrefsUtil::HasKey(kCreditsKey)) return;
    auto tree = JsonUtil::Parse(PrefsUtil::ReadString(kCreditsKey));
    if (!tree || !tree->is_array()) {
        LogUtil::LogError("[PlayerBalances]the kept credits do not read as a list; none kept");
        return;
    }
    for (const JsonValue& item : *tree) {
        const JsonValue* id = item.is_object() ? RawMessage::Find(item, {"id"}) : nullptr;
        const JsonValue* uid = item.is_object() ? RawMessage::Find(item, {"uid"}) : nullptr;
        const JsonValue* message = item.is_object() ? RawMessage::Find(item, {"message"}) : nullptr;
        if (id == nullptr || !id->is_string() || uid == nullptr || !uid->is_string() || message == nullptr ||
            !message->is_string()) {
            LogUtil::LogError("[PlayerBalances]a kept credit is not an id, uid and message; skipped");
            continue;
        }
        credits_.push_back({id->get<std::string>(), uid->get<std::string>(), message->get<std::string>()});
    }
}

void PlayerBalances::StoreKept() {
    JsonValue list = JsonValue::array();
    for (const KeptChange& kept : credits_) {
        list.push_back({{"id", kept.id}, {"uid", kept.uid}, {"message", kept.message}});
    }
    PrefsUtil::WriteString(kCreditsKey, list.dump());
}

// Ends the wait for one id: the kept credit leaves the store whether it was accepted or refused,
// and a waiting callback is told which. An id that is unknown or already settled matches nothing,
// so a repeated answer has no effect here.
void PlayerBalances::Settle(const std::string& id, bool accepted) {
    if (id.empty()) return;
    // The answer may be for a credit kept by an earlier run, so the list must be loaded before it
    // is searched.
    LoadKept();
    if (std::erase_if(credits_, [&](const KeptChange& k) { return k.id == id; }) > 0) StoreKept();
    auto charge = std::find_if(charges_.begin(), charges_.end(), [&](const WaitingCharge& c) { return c.change.id == id; });
    if (charge == charges_.end()) return;
    // The callback is moved out and its entry erased before it runs; it may start another charge,
    // which would add to charges_ and invalidate the iterator.
    ChargeDone done = std::move(charge->done);
    charges_.erase(charge);
    if (done) done(accepted);
}

// The id that SendWithId put into data.detail, as the answer returns it. It is empty when the
// answer has none, which makes Settle do nothing and DropRise go by order.
std::string PlayerBalances::AnswerId(const JsonValue& tree) {
    const JsonValue* detail = RawMessage::Find(tree, {"data", "detail"});
    return detail != nullptr && detail->is_string() ? detail->get<std::string>() : std::string();
}

// With an id it removes that rise alone. Without one it takes the earliest rise that was sent,
// since a charge from SendUsd carries no id and an unsent credit cannot be what the server
// answered. False means nothing was removed.
bool PlayerBalances::DropRise(const std::string& id) {
    auto it = id.empty() ? std::find_if(pendingUsd_.begin(), pendingUsd_.end(), [](const PendingRise& p) { return p.sent; })
                         : std::find_if(pendingUsd_.begin(), pendingUsd_.end(),
                                        [&](const PendingRise& p) { return p.id == id; });
    if (it == pendingUsd_.end()) return false;
    pendingUsd_.erase(it);
    return true;
}

// Sends a change under a new id and decides what is remembered. A credit is kept in the store and
// returns true even when offline or not taken by the session, as SendKept will send it again; sent
// tells the caller which happened. A charge is remembered only if the session took it: otherwise
// the result is false and done is dropped without being run.
template <class Message>
bool PlayerBalances::SendWithId(Message& message, bool credit, ChargeDone done, bool* sent) {
    const std::string id = NextId();
    // The id goes in before the text is made, so the kept text and the message sent now carry the
    // same one.
    message.data->detail = id;
    auto text = ProtoCodec::ToJsonText(message);
    KeptChange kept{id, CurrentUid(), text.value_or(std::string())};
    InfoSessionPort& session = Port<InfoSessionPort>::Get();
    const bool handed = !session.IsOfflineBlocked() && session.Send(message);
    if (sent != nullptr) *sent = handed;
    if (credit) {
        LoadKept();
        credits_.push_back(kept);
        StoreKept();
        if (done) charges_.push_back({KeptChange{id, kept.uid, {}}, std::move(done)});
        return true;
    }
    if (!handed) return false;
    charges_.push_back({std::move(kept), std::move(done)});
    return true;
}

std::optional<JsonValue> PlayerBalances::Position(const BaseVO* row, std::string_view field) {
    if (row == nullptr || row->GetVOModel() == nullptr) return std::nullopt;
    return JsonValue::array({std::string(row->GetVOModel()->VOName()), row->index, std::string(field)});
}

// Joins the parts with underscores: a table Task, index 12 and field reward become Task_12_reward.
// Strings are taken as they are because dump would put quotes round them.
std::string PlayerBalances::PositionText(const JsonValue& position) {
    std::string text;
    for (std::size_t i = 0; i < position.size(); ++i) {
        if (i > 0) text += '_';
        const JsonValue& item = position[i];
        text += item.is_string() ? item.get<std::string>() : item.dump();
    }
    return text;
}

namespace {

// A balance request starts from its source row's position; without one it is not sent.
template <class Message>
std::optional<Message> SourcedMessage(const BaseVO* sourceRow, std::string_view sourceField,
                                      std::string_view operation) {
    auto source = PlayerBalances::Position(sourceRow, sourceField);
    if (!source) {
        std::string line(kTag);
        line.append(operation).append(": no source row; not sent");
        LogUtil::LogError(line);
        return std::nullopt;
    }
    Message message;
    auto& data = message.data.emplace();
    // The text is made first because the next line moves the position away.
    data.from = PlayerBalances::PositionText(*source);
    data.conf_pos = std::move(*source);
    return message;
}

}  // namespace

// Only the source row is required. A null limit row leaves its limit position unset, which is how
// the shorter AddUsd forms leave a limit out.
std::optional<C2S_update_usd> PlayerBalances::BuildUsd(float change, const BaseVO* sourceRow,
                                                       std::string_view sourceField,
                                                       const BaseVO* dayLimitRow,
                                                       std::string_view dayLimitField,
                                                       const BaseVO* totalLimitRow,
                                                       std::string_view totalLimitField, std::int32_t times) {
    auto message = SourcedMessage<C2S_update_usd>(sourceRow, sourceField, "AddUsd");
    if (!message) return std::nullopt;
    auto& data = *message->data;
    data.change = change;
    data.times = times;
    if (auto day = Position(dayLimitRow, dayLimitField)) data.day_limit_conf_pos = std::move(*day);
    if (auto total = Position(totalLimitRow, totalLimitField)) data.total_limit_conf_pos = std::move(*total);
    return message;
}

std::optional<C2S_update_credit> PlayerBalances::BuildCredit(std::int32_t change, const BaseVO* sourceRow,
                                                             std::string_view sourceField,
                                                             std::int32_t times) {
    auto message = SourcedMessage<C2S_update_credit>(sourceRow, sourceField, "AddCredit");
    if (!message) return std::nullopt;
    message->data->change = change;
    message->data->times = times;
    return message;
}

std::optional<C2S_update_spec_coin> PlayerBalances::BuildSpecCoin(float change, const BaseVO* sourceRow,
                                                                  std::string_view sourceField, bool amazon) {
    auto message = SourcedMessage<C2S_update_spec_coin>(sourceRow, sourceField, "AddSpecCoin");
    if (!message) return std::nullopt;
    if (amazon) message->data->type = "AWS";
    message->data->change = change;
    return message;
}

// A rise above 0 goes through SendWithId and succeeds even offline, shown at once with its sent
// mark. A change of 0 or less must be taken by the session now, or nothing is shown and the result
// is false; it is listed without an id, so DropRise can find it only by order.
bool PlayerBalances::SendUsd(C2S_update_usd& message, double rise) {
    if (rise > 0) {
        bool sent = false;
        SendWithId(message, true, {}, &sent);
        pendingUsd_.push_back({rise, *message.data->detail, sent});
    } else {
        if (Port<InfoSessionPort>::Get().IsOfflineBlocked() || !Port<InfoSessionPort>::Get().Send(message)) return false;
        pendingUsd_.push_back({rise, {}, true});
    }
    ShowUsd();
    return true;
}

// Adds the waiting changes to the server's last value: 10 with rises of 0.5 and 0.25 shows 10.75.
// When the first is answered with 10.5, it leaves the list and the sum stays 10.75. Starting from
// serverUsd_ rather than usd_ keeps a rise from being added twice.
void PlayerBalances::ShowUsd() {
    double shown = serverUsd_;
    for (const PendingRise& p : pendingUsd_) shown += p.rise;
    SetUsd(shown);
}

bool PlayerBalances::AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField,
                            const BaseVO* dayLimitRow, std::string_view dayLimitField,
                            const BaseVO* totalLimitRow, std::string_view totalLimitField,
                            std::int32_t times) {
    auto message = BuildUsd(change, sourceRow, sourceField, dayLimitRow, dayLimitField, totalLimitRow,
                            totalLimitField, times);
    return message && SendUsd(*message, static_cast<double>(times) * static_cast<double>(change));
}

// Sends a total limit but no day limit, with times 1. Here the limit's field comes before its row,
// unlike in the longer form.
bool PlayerBalances::AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField,
                            std::string_view totalLimitField, const BaseVO* totalLimitRow) {
    auto message = BuildUsd(change, sourceRow, sourceField, nullptr, {}, totalLimitRow, totalLimitField, 1);
    return message && SendUsd(*message, change);
}

bool PlayerBalances::AddUsd(float change, const BaseVO* sourceRow, std::string_view sourceField) {
    auto message = BuildUsd(change, sourceRow, sourceField, nullptr, {}, nullptr, {}, 1);
    return message && SendUsd(*message, change);
}

// A gain, or any change with a callback, goes out under an id; a charge without a callback is sent
// plainly and not remembered. True means the change was sent or kept, not that the server accepted
// it: done is told that.
bool PlayerBalances::AddCredit(std::int32_t change, const BaseVO* sourceRow, std::string_view sourceField,
                               std::int32_t times, ChargeDone done) {
    auto message = BuildCredit(change, sourceRow, sourceField, times);
    if (!message) return false;
    // The product is taken in 64 bits, as 100000 times 30000 is 3000000000 and would overflow 32.
    if (static_cast<std::int64_t>(change) * times > 0 || done) {
        if (!SendWithId(*message, static_cast<std::int64_t>(change) * times > 0, std::move(done))) return false;
    } else if (Port<InfoSessionPort>::Get().IsOfflineBlocked() || !Port<InfoSessionPort>::Get().Send(*message)) {
        return false;
    }
    if (change < 0) {
        Port<InfoChannelPort>::Get().ReportCurrencySpent("Credit", message->data->from, static_cast<float>(change));
    }
    // The server's answer brings the new diamond balance.
    return true;
}

// Works online only and uses no id: nothing is kept, and a gain that fails here is not sent again
// by SendKept. The origin sent is just the table's name, without row or field.
bool PlayerBalances::AddCredit(std::int32_t change, const BaseVO* sourceRow, std::int32_t times) {
    if (Port<InfoSessionPort>::Get().IsOfflineBlocked()) return false;
    if (sourceRow == nullptr || sourceRow->GetVOModel() == nullptr) {
        LogUtil::LogError("[PlayerBalances]AddCredit: no source row; not sent");
        return false;
    }
    return SendCredit(change, std::string(sourceRow->GetVOModel()->VOName()), times);
}

bool PlayerBalances::AddCredit(std::int32_t change, const std::string& from, std::int32_t times) {
    if (Port<InfoSessionPort>::Get().IsOfflineBlocked()) return false;
    return SendCredit(change, from, times);
}

bool PlayerBalances::SendCredit(std::int32_t change, const std::string& from, std::int32_t times) {
    C2S_update_credit message;
    auto& data = message.data.emplace();
    data.change = change;
    data.times = times;
    data.from = from;
    return Port<InfoSessionPort>::Get().Send(message);
}

// No coin balance changes here; OnUpdateSpecCoin writes it from the answer. A gain returns true
// even offline because it is kept, while a charge returns true only when the session took it.
bool PlayerBalances::SendSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField,
                                  bool amazon, ChargeDone done) {
    auto message = BuildSpecCoin(change, sourceRow, sourceField, amazon);
    if (!message) return false;
    if (change > 0 || done) return SendWithId(*message, change > 0, std::move(done));
    return !Port<InfoSessionPort>::Get().IsOfflineBlocked() && Port<InfoSessionPort>::Get().Send(*message);
}

bool PlayerBalances::AddSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField,
                                 ChargeDone done) {
    return SendSpecCoin(change, sourceRow, sourceField, false, std::move(done));
}

bool PlayerBalances::AddAwsSpecCoin(float change, const BaseVO* sourceRow, std::string_view sourceField,
                                    ChargeDone done) {
    return SendSpecCoin(change, sourceRow, sourceField, true, std::move(done));
}

// Writes the shown value to usd_ and, when a model is live, to its record, and raises the event
// last so that listeners read the new value from either. serverUsd_ is left to the callers.
void PlayerBalances::SetUsd(double value) {
    usd_ = value;
    if (InfoModel* model = InfoModel::Current()) model->EnsureBasic().USD = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::UsdChanged);
}

// A rise is also added to the store's running total, a fall is not: going from 100 to 130 adds 30,
// then 130 to 90 adds nothing. The difference must be taken before credit_ is replaced, and in 64
// bits so that the subtraction cannot overflow.
void PlayerBalances::SetCredit(std::int32_t value) {
    const std::int64_t rise = static_cast<std::int64_t>(value) - credit_;
    if (rise > 0) {
        InfoStorePort& store = Port<InfoStorePort>::Get();
        store.SetAccCredit(static_cast<std::int32_t>(store.AccCredit() + rise));
    }
    credit_ = value;
    ModelDispatcher::Instance().Dispatch(ModelMsg::CreditChanged);
}

// The typed message shows that the answer is free of errors and has a basic part; the raw tree
// then tells whether each balance was really given as a number. A balance that is absent or of the
// wrong kind stays as it was, without holding back the other.
void PlayerBalances::OnInfo(const BaseS2CJsonProto& message) {
    const auto* info = dynamic_cast<const S2C_info*>(&message);
    if (info == nullptr || !info->Err().empty() || !info->data || !info->data->basic) return;
    auto tree = RawMessage::Tree(message, kTag);
    if (!tree) return;
    if (const JsonValue* usd = RawMessage::Find(*tree, {"data", "basic", "USD"})) {
        if (usd->is_number()) {
            // An absolute value from the server settles every rise still waiting for its answer.
            pendingUsd_.clear();
            serverUsd_ = usd->get<double>();
            SetUsd(serverUsd_);
        } else {
            LogUtil::LogErrorFormat("[PlayerBalances]S2C_info: basic.USD is {0}, not a number; kept",
                                    usd->type_name());
        }
    }
    if (const JsonValue* credit = RawMessage::Find(*tree, {"data", "basic", "credit"})) {
        if (!credit->is_number_integer()) {
            LogUtil::LogErrorFormat("[PlayerBalances]S2C_info: basic.credit is {0}, not an integer; kept",
                                    credit->type_name());
        } else if (auto value = CreditValue(message, *credit)) {
            SetCredit(*value);
        }
    }
}

// An answer ends its own rise whether accepted or refused. The rise has to leave the list before
// ShowUsd runs, or a new server value that already includes it would count it twice.
void PlayerBalances::OnUpdateUsd(const BaseS2CJsonProto& message) {
    auto tree = RawMessage::Tree(message, kTag);
    const std::string id = tree ? AnswerId(*tree) : std::string();
    if (!message.Err().empty()) {
        // Refused: its rise goes, from the server's last value (an answer may already have
        // replaced the balance it was added to).
        if (DropRise(id)) ShowUsd();
        Settle(id, false);
        return;
    }
    if (!tree) return;
    const JsonValue* usd = NumberMember(message, *tree, "usd", false);
    DropRise(id);
    Settle(id, usd != nullptr);
    if (usd != nullptr) {
        // The server's value holds the rises it has answered, not those still waiting.
        serverUsd_ = usd->get<double>();
        ShowUsd();
    }
}

void PlayerBalances::OnUpdateCredit(const BaseS2CJsonProto& message) {
    auto tree = RawMessage::Tree(message, kTag);
    const std::string id = tree ? AnswerId(*tree) : std::string();
    if (!message.Err().empty()) {
        Settle(id, false);
        return;
    }
    if (!tree) return;
    std::optional<std::int32_t> value;
    if (const JsonValue* credit = NumberMember(message, *tree, "credit", true)) value = CreditValue(message, *credit);
    // The balance is set before Settle runs the callback, so the callback already sees the new
    // value. An answer without a usable number leaves the balance alone and reports false.
    if (value) SetCredit(*value);
    Settle(id, value.has_value());
}

// Each path settles the id once, with false for an error or a missing number. An answer whose text
// does not parse yields an empty id, so no callback runs for it.
void PlayerBalances::OnUpdateSpecCoin(const BaseS2CJsonProto& message) {
    auto tree = RawMessage::Tree(message, kTag);
    const std::string id = tree ? AnswerId(*tree) : std::string();
    const auto* update = dynamic_cast<const S2C_update_spec_coin*>(&message);
    if (update == nullptr || !update->Err().empty() || !update->data) {
        Settle(id, false);
        return;
    }
    if (!tree || NumberMember(message, *tree, "spec_coin", false) == nullptr ||
        NumberMember(message, *tree, "change", false) == nullptr) {
        Settle(id, false);
        return;
    }
    Settle(id, true);
    const S2C_update_spec_coin_data& data = *update->data;
    // Makes the coin record on first need, and only for a type named below. Without a live model
    // the amount is not held, but the events further down are still raised.
    auto coins = []() -> SPEC_COIN_Basic* {
        InfoModel* model = InfoModel::Current();
        if (model == nullptr) return nullptr;
        Basic& basic = model->EnsureBasic();
        if (!basic.SPEC_COIN) basic.SPEC_COIN = std::make_shared<SPEC_COIN_Basic>();
        return basic.SPEC_COIN.get();
    };
    if (data.type == "PP") {
        if (SPEC_COIN_Basic* c = coins()) c->PP = data.spec_coin;
        NotifyCommon(CtrlCommonParam("PPCardChange", data.change));
    } else if (data.type == "GP") {
        if (SPEC_COIN_Basic* c = coins()) c->GP = data.spec_coin;
    } else if (data.type == "AWS") {
        if (SPEC_COIN_Basic* c = coins()) c->AWS = data.spec_coin;
    }
    // An answer of a type not named above stores nothing but still raises this event and the
    // notice below.
    ModelDispatcher::Instance().Dispatch(ModelMsg::SpecCoinChanged);
    // A PayPal-card answer therefore raises the notice twice (once above with a fresh parameter, once
    // here with the shared one). Kept as it is: no listener tells the two apart, and a listener that
    // counts notices may rely on it.
    ppCardParam_.float1Value = data.change;
    NotifyCommon(ppCardParam_);
}

}  // namespace tovrane
