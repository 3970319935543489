/*
 * Reads account values through the info model, the player balances and the port, and turns pop-up
 * requests into UI messages. Login values go through Find, Number and Text, so missing JSON
 * becomes 0 or empty text instead of an exception. Pop-up calls pack an owned request into
 * std::any and dispatch it; with the matching feature switched off they normally run the caller's
 * callback at once, so chained work still completes. The diamond flow keeps a shared report in
 * pendingFlows_, and its reported flag decides whether the flow's end or the pause and quit
 * listener sends the change.
 */
#include "net/common/CommonHelper.h"

#include <cmath>
#include <exception>
#include <initializer_list>
#include <limits>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/message/ids/UICtrlMsg.h"
#include "framework/text/Format.h"
#include "framework/time/ServerTimeMgr.h"
#include "framework/util/NumberFormat.h"
#include "net/common/CommonHelperPort.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "net/info/RawMessage.h"
#include "platform/ui/GLoader.h"
#include "platform/ui/GTextField.h"
#include "platform/ui/UITexture.h"
#include "services/config/PrefsUtil.h"
#include "services/ui/icon/NationIconHelper.h"
#include "services/ui/sprite/SpriteDownloader.h"

namespace tovrane {

namespace {

using AppListener = AppDispatcher::Listener;

// Passes a null node through as null, so callers can chain from login data that is not there yet.
const JsonValue* Find(const JsonValue* node, std::initializer_list<std::string_view> path) {
    return node != nullptr ? RawMessage::Find(*node, path) : nullptr;
}

// Only a real JSON number counts: a missing node, a null or the string "12" all give 0.
double Number(const JsonValue* node) { return node != nullptr && node->is_number() ? node->get<double>() : 0.0; }

// Returns a copy, so the result stays valid after the JSON it came from is released.
std::string Text(const JsonValue* node) { return node != nullptr && node->is_string() ? node->get<std::string>() : std::string(); }

}  // namespace

// A diamond change of the congratulation flow, reported at most once.
struct CommonHelper::FlowReport {
    std::int32_t change = 0;
    // Borrowed: the row has to outlive the flow, because it is passed on only when the change is
    // reported.
    const BaseVO* sourceRow = nullptr;
    // Owned copy, since the caller's string_view may be gone by the time the report is sent.
    std::string sourceFile;
    bool reported = false;
};

void CommonHelper::Init() {
    const bool current = Port<CommonHelperPort>::Get().VibrationSwitch();
    // The port's present switch is the fallback for the stored preference, and the result is
    // written back through the port.
    SetVibration(PrefsUtil::ReadBool(kVibrationKey, current));
    Listen(true);
}

void CommonHelper::Dispose() {
    Listen(false);
    SimpleSingleton::Dispose();
}

void CommonHelper::Listen(bool on) {
    // Makes repeated calls harmless: Init and every diamond flow ask for listening, but the
    // listeners are added once.
    if (on == listening_) return;
    listening_ = on;
    auto& app = AppDispatcher::Instance();
    // Both branches use this same binding of method and object, so removal names what was added.
    const auto listener = AppListener::Bind<&CommonHelper::ReportPendingFlows>(this);
    if (on) {
        app.AddListener(AppMsg::AppPause, listener);
        app.AddListener(AppMsg::AppQuit, listener);
    } else {
        app.RemoveListener(AppMsg::AppPause, listener);
        app.RemoveListener(AppMsg::AppQuit, listener);
    }
}

// ---------------------------------------------------------------- values

const S2C_info_data* CommonHelper::InfoData() const {
    // The result points into the current model and is null without one; read it at once and do not
    // store it.
    const InfoModel* model = InfoModel::Current();
    return model != nullptr ? &model->Info() : nullptr;
}

const Personal* CommonHelper::PersonalData() const {
    const S2C_info_data* info = InfoData();
    return info != nullptr ? info->personal.get() : nullptr;
}

std::shared_ptr<const JsonValue> CommonHelper::LoginData() const {
    return Port<CommonHelperPort>::Get().LoginData();
}

std::shared_ptr<const JsonValue> CommonHelper::ServerConf() const {
    auto data = LoginData();
    // conf points inside the tree that data owns, which is why the returned pointer has to share
    // that ownership.
    const JsonValue* conf = Find(data.get(), {"conf"});
    // Shares the login data's ownership.
    return conf != nullptr ? std::shared_ptr<const JsonValue>(std::move(data), conf) : nullptr;
}

double CommonHelper::GiftsCreditExchangeRate() const {
    const auto data = LoginData();
    return Number(Find(data.get(), {"gifts_credit_exchange_rate"}));
}

double CommonHelper::UsdRate() const {
    // The local copy keeps the JSON alive while the pointers found in it are read.
    const auto conf = ServerConf();
    // Without a currency, amounts stay in dollars at rate 1, matching the "$" from CurrencySymbol.
    // With a currency but no numeric rate the answer is 0.
    if (Text(Find(conf.get(), {"redeem_cash", "currency"})).empty()) return 1;
    return Number(Find(conf.get(), {"redeem_cash", "USD_rate"}));
}

std::string CommonHelper::CurrencySymbol() const {
    std::string currency = Text(Find(ServerConf().get(), {"redeem_cash", "currency"}));
    return currency.empty() ? "$" : currency;
}

std::string CommonHelper::CashCountry() const { return Text(Find(ServerConf().get(), {"redeem_cash", "country"})); }

double CommonHelper::PPEachCoinsValue() const {
    // A product of two server values, so it is 0 when either is missing.
    const auto conf = ServerConf();
    return Number(Find(conf.get(), {"redeem_cash", "USD_rate"})) *
           Number(Find(conf.get(), {"spec_coins", "PP", "each_coins"}));
}

float CommonHelper::SpecCoinPP() const {
    const S2C_info_data* info = InfoData();
    return info && info->basic && info->basic->SPEC_COIN ? info->basic->SPEC_COIN->PP : 0.0f;
}

float CommonHelper::SpecCoinAWS() const {
    const S2C_info_data* info = InfoData();
    return info && info->basic && info->basic->SPEC_COIN ? info->basic->SPEC_COIN->AWS : 0.0f;
}

double CommonHelper::LocalCash() const {
    const S2C_info_data* info = InfoData();
    const double usd = info && info->basic ? info->basic->USD : 0.0;
    // Uses the server rate directly, without the fallback to 1 in UsdRate: 4 USD at rate 2.5 gives
    // 10, and no rate gives 0.
    return usd * Number(Find(ServerConf().get(), {"redeem_cash", "USD_rate"}));
}

std::string CommonHelper::LocalCashText() const { return Format("{0:F2}", LocalCash()); }

double CommonHelper::Diamonds() const { return static_cast<double>(PlayerBalances::Instance().credit()); }

std::string CommonHelper::DiamondsText() const { return Format("{0}", Diamonds()); }

double CommonHelper::Coins() const { return Port<CommonHelperPort>::Get().Coins(); }

std::string CommonHelper::CoinsText() const { return NumberFormat::FormatWithSuffix(Coins(), 2, 3); }

std::string CommonHelper::GPCardValueText() const {
    const float total = Port<CommonHelperPort>::Get().GPCardTotal();
    // The dollar sign is fixed here and does not follow CurrencySymbol; a total of 12.5 reads "$
    // 12.50".
    std::string text = "$ ";
    text.append(Format("{0:F2}", total));
    return text;
}

bool CommonHelper::GiftsSwitch() const {
    const S2C_info_data* info = InfoData();
    return info && info->basic && info->basic->gifts_switch;
}

bool CommonHelper::IsGiftsOpen() const { return InfoModel::Current() != nullptr && GiftsSwitch(); }

bool CommonHelper::IsModulesEnabled() const {
    try {
        const auto conf = ServerConf();
        const JsonValue* modules = Find(conf.get(), {"modules_conf"});
        // An absent or null modules_conf means enabled. Once the section exists, it must hold a
        // boolean enable_funs: at() or get() throws otherwise, and the catch below answers false.
        if (modules == nullptr || modules->is_null()) return true;
        return modules->at("enable_funs").get<bool>();
    } catch (const std::exception& e) {
        LogUtil::LogWarningFormat("[CommonHelper]IsModulesEnabled: {0}", e.what());
        return false;
    }
}

bool CommonHelper::CanExchangeDiamonds() const { return Diamonds() >= GiftsCreditExchangeRate(); }

std::int32_t CommonHelper::ExchangeMultiple() const {
    const double rate = GiftsCreditExchangeRate();
    // Written as a negated comparison so that NaN is caught too. A missing login reply reads as
    // rate 0 and also ends here, before the division.
    if (!(rate > 0) || !std::isfinite(rate)) {
        LogUtil::LogErrorFormat("[CommonHelper]ExchangeMultiple: exchange rate {0} is not above 0; answering 1", rate);
        return 1;
    }
    // Whole units only. At rate 10, 1200 diamonds make 120 units and give 100, 730 make 73 and
    // give 50, and 490 make 49 and give 1. Less than one unit also gives 1, so affordability has
    // to be asked of CanExchangeDiamonds.
    const double units = std::floor(Diamonds() / rate);
    if (units >= 100) return 100;
    if (units >= 50) return 50;
    return 1;
}

double CommonHelper::ExchangeCashValue() const { return UsdRate() * ExchangeMultiple(); }

// Follows the chosen multiple: 730 diamonds at rate 10 cost 10 * 50 = 500.
double CommonHelper::ExchangeDiamondCost() const { return GiftsCreditExchangeRate() * ExchangeMultiple(); }

bool CommonHelper::IsLongOffline() const {
    CommonHelperPort& port = Port<CommonHelperPort>::Get();
    if (!port.HasPreferences()) return false;
    const std::int64_t offline = port.OfflineTimestamp();
    // A stamp of 0 or below means no offline time is known. The limit is strict: a difference of
    // 300 is not long, 301 is.
    return offline > 0 && ServerTimeMgr::Instance()->GetServerTime() - offline > 300;
}

bool CommonHelper::IsVip() const {
    const S2C_info_data* info = InfoData();
    if (!info || !info->basic || !info->basic->IAP_items) return false;
    const std::int64_t now = ServerTimeMgr::Instance()->GetServerTime();
    for (const IAPItem& item : *info->basic->IAP_items) {
        const JsonValue* expire = Find(&item.get(), {"expire_time"});
        // An entry expiring exactly now still counts, while one without a numeric expire_time does
        // not. An expired "vip" entry does not end the search, as a later one may still be valid.
        if (Text(Find(&item.get(), {"id"})) == "vip" && expire != nullptr && expire->is_number() &&
            expire->get<double>() >= static_cast<double>(now)) {
            return true;
        }
    }
    return false;
}

std::int32_t CommonHelper::LoginDays() const {
    const auto data = LoginData();
    return static_cast<std::int32_t>(Number(Find(data.get(), {"login_days"})));
}

std::string CommonHelper::DisplayName() const {
    const Personal* personal = PersonalData();
    // The nickname wins; an empty one falls back to the invite code, which is itself empty without
    // login data.
    if (personal != nullptr && !personal->nick.empty()) return personal->nick;
    const auto data = LoginData();
    return Text(Find(data.get(), {"invite_code"}));
}

std::string CommonHelper::DefaultHeadUrl() const {
    return NationIconHelper::Instance()->GetIconUrl("icon_defaultHead").value_or(std::string());
}

bool CommonHelper::IsPlatformLogin() const {
    const bool state = Port<CommonHelperPort>::Get().PlatformLoginState();
    LogUtil::LogFormat("登陆公共平台状态  + {0}", state);
    return state;
}

// ---------------------------------------------------------------- actions

void CommonHelper::SetVibration(bool on) {
    Port<CommonHelperPort>::Get().SetVibrationSwitch(on);
}

void CommonHelper::GetPlayerHead(const std::shared_ptr<ui::GLoader>& loader, std::optional<std::string> url) {
    if (!loader) return;
    // No address and an empty address differ: nullopt asks for the player's own icon, while an
    // empty string goes straight to the default head. A player without an icon ends at the default
    // head too.
    if (!url) {
        const Personal* personal = PersonalData();
        url = personal != nullptr ? personal->icon : std::string();
    }
    if (url->empty()) {
        loader->SetURL(DefaultHeadUrl());
        return;
    }
    // The download must not keep the loader alive, so the callback holds it weakly and checks that
    // it still exists and is not disposed. A null sprite leaves the loader as it was.
    std::weak_ptr<ui::GLoader> weak = loader;
    SpriteDownloader::Instance()->DownloadSprite(*url, [weak](const RemoteSpritePtr& sprite) {
        auto target = weak.lock();
        if (!target || target->isDisposed() || !sprite) return;
        auto texture = std::make_shared<ui::UITexture>();
        texture->texture = sprite->texture;
        texture->sprite = sprite->sprite;
        texture->size = {sprite->width, sprite->height};
        target->SetTexture(std::move(texture));
    }, true);
}

void CommonHelper::ShowTips(std::string_view text) {
    // The any carries an owned std::string, so the receiver must cast to that type and not to
    // string_view.
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenTipsUI, std::any(std::string(text)));
}

bool CommonHelper::ChangeDiamonds(std::int32_t change, const BaseVO* sourceRow, std::string_view sourceFile,
                                  const std::function<void()>& callback) {
    bool sent = false;
    // Only spends are checked against the balance: -50 with 30 diamonds is refused, -30 with 30
    // passes, and gains go straight through. Widening to double before abs keeps the lowest int32
    // from overflowing.
    if (change <= 0 && Diamonds() < std::abs(static_cast<double>(change))) {
        ShowTips(kNotEnoughDiamonds);
    } else {
        sent = PlayerBalances::Instance().AddCredit(change, sourceRow, sourceFile, 1);
    }
    if (callback) callback();
    return sent;
}

void CommonHelper::ShowRewardTransition(RewardType type, double from, double to, std::function<void()> callback) {
    // The shorter forms fill in empty values and end in the longest overload, so the switch test
    // and the message are kept in one place.
    ShowRewardTransition(type, from, to, {}, nullptr, nullptr, {}, std::move(callback));
}

void CommonHelper::ShowRewardTransition(RewardType type, double from, double to, engine::Vector3 targetPosition,
                                        std::shared_ptr<ui::GTextField> targetText, std::function<void()> callback) {
    ShowRewardTransition(type, from, to, targetPosition, std::move(targetText), nullptr, {}, std::move(callback));
}

void CommonHelper::ShowRewardTransition(RewardType type, double from, double to, engine::Vector3 targetPosition,
                                        std::shared_ptr<ui::GTextField> targetText, ui::GObjectPtr sourceObject,
                                        std::string soundName, std::function<void()> callback) {
    // Callers put follow-up work in the callback, such as the diamond report, so it has to run
    // even when no flight is shown.
    if (!switches.enableRewardTransition) {
        if (callback) callback();
        return;
    }
    RewardFlyArgs args;
    args.rewardType = type;
    args.lastValue = from;
    args.newValue = to;
    args.targetPosition = targetPosition;
    args.targetText = std::move(targetText);
    args.sourceObject = std::move(sourceObject);
    args.soundName = std::move(soundName);
    args.onComplete = std::move(callback);
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRewardTransitionUI, std::any(std::move(args)));
}

void CommonHelper::ShowCustomRewardTransition(double from, double to, engine::Vector3 targetPosition,
                                              const std::shared_ptr<RewardTarget>& target, ui::GObjectPtr sourceObject,
                                              bool flag) {
    // With transitions off, the target's action runs now instead of at the end of the flight.
    if (!switches.enableRewardTransition && target && target->action) {
        target->action();
        return;
    }
    RewardFlyArgs args;
    args.rewardType = RewardType::other;
    args.lastValue = from;
    args.newValue = to;
    args.otherTarget = target;
    args.targetText = target ? target->targetText : nullptr;
    if (target && target->action) args.onComplete = target->action;
    args.targetPosition = targetPosition;
    args.sourceObject = std::move(sourceObject);
    args.customFlag = flag;
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenRewardTransitionUI, std::any(std::move(args)));
}

void CommonHelper::ShowCongratulateView(std::string titleKey, std::int32_t amount, std::string text,
                                        std::function<void()> callback) {
    if (!switches.enableCongratulation) {
        if (callback) callback();
        return;
    }
    CongratulationRequest request{std::move(titleKey), amount, std::move(text), std::move(callback)};
    // The close message is only the default. A caller's callback replaces it and has to dispatch
    // the close itself, as the diamond flow does.
    if (!request.callback) {
        request.callback = [] { UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulationUI); };
    }
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonCongratulationUI, std::any(std::move(request)));
}

void CommonHelper::ShowInterstitialCongratulateView(std::string titleKey, std::int32_t amount, std::string text,
                                                    std::function<void()> callback) {
    // Requested before the window opens, so loading can go on while it is shown; readiness is
    // still tested when the advert is due.
    Port<CommonHelperPort>::Get().PreloadInterstitial();
    if (!switches.enableCongratulation) {
        TryShowInterstitial(0, nullptr);
        if (callback) callback();
        return;
    }
    CongratulationRequest request{std::move(titleKey), amount, std::move(text), nullptr};
    // The advert is tried first and its outcome ignored: the caller's callback, or the default
    // close, follows whether or not one was shown.
    request.callback = [this, callback = std::move(callback)] {
        TryShowInterstitial(0, nullptr);
        if (callback) {
            callback();
        } else {
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulationUI);
        }
    };
    UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::OpenCommonCongratulationUI, std::any(std::move(request)));
}

bool CommonHelper::TryShowInterstitial(std::int32_t, const std::function<void(bool)>& result) {
    CommonHelperPort& port = Port<CommonHelperPort>::Get();
    // VIP is tested first, so the port is not asked about adverts for such a player.
    const bool allowed = !IsVip() && port.InterstitialAllowedNow() && port.InterstitialReady();
    if (allowed) {
        LogUtil::Log("播放插屏广告");
        // An empty result is replaced by a no-op, so the port receives something it can call. The
        // true returned below means showing was requested; the outcome arrives through result.
        port.ShowInterstitial(result ? result : [](bool) {});
        return true;
    }
    if (result) result(false);
    return false;
}

// Runs in two steps: the congratulation's callback starts the flight, and the flight's end reports
// the change. With both switches off, all of it happens inside this call.
void CommonHelper::CongratulationToRewardAniFlow(std::int32_t change, const BaseVO* sourceRow,
                                                 std::string_view sourceFile, std::function<void()> callback) {
    auto report = std::make_shared<FlowReport>(FlowReport{change, sourceRow, std::string(sourceFile), false});
    pendingFlows_.push_back(report);
    // Ensures the pause and quit listeners are in place for this flow, even if Init has not run or
    // Dispose has removed them.
    Listen(true);
    ShowCongratulateView("congratulation_diamond", change, "You've got {0} Diamonds",
                         [this, report, change, callback = std::move(callback)] {
        // Read when the flight starts, not when the window opened. The change is not in the
        // balance yet, so 120 with a change of 30 flies from 120 to 150.
        const double balance = std::trunc(Diamonds());
        ShowRewardTransition(RewardType::diamond, balance, balance + change, [this, report, callback] {
            UICtrlDispatcher::Instance().Dispatch(UICtrlMsg::CloseCommonCongratulationUI);
            if (callback) callback();
            // The entry leaves the list before its change is sent; the captured pointer keeps the
            // report alive for the test below.
            std::erase(pendingFlows_, report);
            // Already set if a pause or quit came first; without this test the diamonds would be
            // added twice.
            if (!report->reported) {
                report->reported = true;
                ChangeDiamonds(report->change, report->sourceRow, report->sourceFile, nullptr);
            }
            CtrlDispatcher::Instance().Dispatch(CtrlMsg::PopUpDone);
        });
    });
}

std::size_t CommonHelper::PendingFlowReports() const {
    std::size_t count = 0;
    // A flow reported early stays listed until its flight ends, so the list's size alone would
    // count too many.
    for (const auto& report : pendingFlows_) count += report->reported ? 0 : 1;
    return count;
}

void CommonHelper::ReportPendingFlows(const std::any&) {
    for (const auto& report : pendingFlows_) {
        if (report->reported) continue;
        // Marked before sending, so neither a quit after a pause nor the flow's own end sends it
        // again. The entry stays in the list for the flow to erase.
        report->reported = true;
        LogUtil::LogFormat("[CommonHelper]Diamond change {0} of an unfinished congratulation reported now", report->change);
        ChangeDiamonds(report->change, report->sourceRow, report->sourceFile, nullptr);
    }
}

}  // namespace tovrane
