#pragma once
// The windows' and controllers' shared helper: the player's account and balance values read fresh
// from the models at every call, the exchange windows' money values, the head picture, and the
// common pop-ups (tips, reward flights, the congratulation window and the interstitial after it).
// Main thread only.
//
// The diamond congratulation flow reports its change once the diamonds have flown to the counter;
// should the app pause or quit before that, the change is reported then, and the flow's own end
// does not report it again.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/launch/SwitchConfig.h"
#include "framework/singleton/SimpleSingleton.h"
#include "framework/util/JsonRecordDecl.h"
#include "net/protocol/ProtoRecords.h"
#include "platform/engine/Math.h"
#include "platform/ui/Fwd.h"
#include "services/ui/reward/RewardFlyArgs.h"

namespace tovrane {

struct BaseVO;
class BaseUI;

// The open data of the congratulation window.
struct CongratulationRequest {
    std::string titleKey;
    std::int32_t amount = 0;
    // A format with {0} for the amount.
    std::string text;
    std::function<void()> callback;
};

enum class GuideTipDirection { UP = 0, Down = 1 };

// The open data of the beginner's-guide window.
struct GuideRequest {
    std::int32_t groupId = 0;
    std::int32_t guideId = 0;
    BaseUI* window = nullptr;
    ui::GObjectPtr target;
    bool isReserved = false;
    GuideTipDirection tipDirection = GuideTipDirection::UP;
    bool isShowMask = false;
    std::function<void()> callback;
    std::optional<engine::Vector3> position;
    bool isFingerAtTarget = true;
    bool isShowClickArea = true;
};

// The repeat intervals in seconds of the game-data manager's two loop timers (it writes them back
// at its start).
struct GameDataTiming {
    static inline float first = 2.0f;
    static inline float second = 1.0f;
};

class CommonHelper : public SimpleSingleton<CommonHelper> {
public:
    static constexpr const char* kVibrationKey = "Common_isOpenVibration";
    static constexpr const char* kNotEnoughDiamonds = "No Enough Diamonds!";

    // The feature switches, the build's by default.
    struct Switches {
        bool enableRewardTransition = SwitchConfig::EnableRewardTransition;
        bool enableCongratulation = SwitchConfig::EnableCongratulation;
    };
    Switches switches;

    void Init();
    void Dispose() override;

    // ---- values
    const S2C_info_data* InfoData() const;
    const Personal* PersonalData() const;
    std::shared_ptr<const JsonValue> LoginData() const;
    // The login data's `conf`; null when there is none.
    std::shared_ptr<const JsonValue> ServerConf() const;
    double GiftsCreditExchangeRate() const;
    double UsdRate() const;
    std::string CurrencySymbol() const;
    std::string CashCountry() const;
    double PPEachCoinsValue() const;
    float SpecCoinPP() const;
    float SpecCoinAWS() const;
    double LocalCash() const;
    std::string LocalCashText() const;
    double Diamonds() const;
    std::string DiamondsText() const;
    double Coins() const;
    std::string CoinsText() const;
    std::string GPCardValueText() const;
    bool GiftsSwitch() const;
    bool IsGiftsOpen() const;
    bool IsModulesEnabled() const;
    bool CanExchangeDiamonds() const;
    // 100, 50 or 1 by how many exchange units the diamonds buy; 1 (with an error line) when the
    // rate is not above 0.
    std::int32_t ExchangeMultiple() const;
    double ExchangeCashValue() const;
    double ExchangeDiamondCost() const;
    bool IsLongOffline() const;
    bool IsVip() const;
    std::int32_t LoginDays() const;
    std::string DisplayName() const;
    std::string DefaultHeadUrl() const;
    bool IsPlatformLogin() const;

    // ---- actions
    void SetVibration(bool on);
    // The picture at `url` (the player's icon when none) into the loader, unless the loader is
    // gone by then; the default head for an empty address.
    void GetPlayerHead(const std::shared_ptr<ui::GLoader>& loader, std::optional<std::string> url = std::nullopt);
    void ShowTips(std::string_view text);
    // Refuses (with the tip) a spend above the balance; otherwise answers whether the store sent
    // the change. The callback runs afterwards in both cases.
    bool ChangeDiamonds(std::int32_t change, const BaseVO* sourceRow, std::string_view sourceFile,
                        const std::function<void()>& callback);

    void ShowRewardTransition(RewardType type, double from, double to, std::function<void()> callback);
    void ShowRewardTransition(RewardType type, double from, double to, engine::Vector3 targetPosition,
                              std::shared_ptr<ui::GTextField> targetText, std::function<void()> callback);
    void ShowRewardTransition(RewardType type, double from, double to, engine::Vector3 targetPosition,
                              std::shared_ptr<ui::GTextField> targetText, ui::GObjectPtr sourceObject,
                              std::string soundName, std::function<void()> callback);
    void ShowCustomRewardTransition(double from, double to, engine::Vector3 targetPosition,
                                    const std::shared_ptr<RewardTarget>& target, ui::GObjectPtr sourceObject, bool flag);

    void ShowCongratulateView(std::string titleKey, std::int32_t amount, std::string text,
                              std::function<void()> callback);
    void ShowInterstitialCongratulateView(std::string titleKey, std::int32_t amount, std::string text,
                                          std::function<void()> callback);
    // The advert kind is not used.
    bool TryShowInterstitial(std::int32_t kind, const std::function<void(bool)>& result);
    void CongratulationToRewardAniFlow(std::int32_t change, const BaseVO* sourceRow, std::string_view sourceFile,
                                       std::function<void()> callback);

    // Diamond changes of flows still running, not yet reported.
    std::size_t PendingFlowReports() const;

private:
    friend class SimpleSingleton<CommonHelper>;
    CommonHelper() = default;

    struct FlowReport;
    void ReportPendingFlows(const std::any& param);
    void Listen(bool on);

    std::vector<std::shared_ptr<FlowReport>> pendingFlows_;
    bool listening_ = false;
};

}  // namespace tovrane
