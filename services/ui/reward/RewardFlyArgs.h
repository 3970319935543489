#pragma once
// What a reward flight needs: its kind, the amounts before and after, where it flies to and what
// counter it updates. The reward transition window sets, per kind, the target position and the
// counter it shows (RewardTransitionConst); a custom target brings its own.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane {

enum class RewardType { coin = 1, diamond = 2, cash = 3, other = 4 };

// The reward target of a custom flight.
struct RewardTarget {
    ui::Vector2 targetPosition;
    std::string iconUrl;
    std::shared_ptr<ui::GTextField> targetText;
    std::function<std::string(double)> valueFormatter;
    std::function<void()> action;
};

struct RewardTransitionConst {
    static constexpr const char* kCoinIcon = "icon_coins";
    static constexpr const char* kDiamondIcon = "img_rewardDiamond";
    static constexpr const char* kCashIcon = "img_cash";
    static constexpr float kRollUpDuration = 0.5f;

    // Per kind (coin, diamond, cash), set by the reward transition window; zero and none until then
    // and for any other kind.
    static ui::Vector2 TargetPosition(RewardType type);
    static void SetTargetPosition(RewardType type, ui::Vector2 position);
    static std::shared_ptr<ui::GTextField> TargetText(RewardType type);
    static void SetTargetText(RewardType type, const std::shared_ptr<ui::GTextField>& text);
    static void Reset();
};

struct RewardFlyArgs {
    RewardFlyArgs() = default;
    RewardFlyArgs(double _lastValue, double _newValue, std::function<void()> _callback)
        : lastValue(_lastValue), newValue(_newValue), onComplete(std::move(_callback)) {}

    std::shared_ptr<RewardTarget> otherTarget;
    RewardType rewardType = RewardType::diamond;
    double lastValue = 0;
    double newValue = 0;
    // Zero: none.
    engine::Vector3 targetPosition{};
    std::shared_ptr<ui::GTextField> targetText;
    ui::GObjectPtr sourceObject;
    // Empty: the window's default sound.
    std::string soundName;
    std::function<void()> onComplete;
    bool customFlag = true;

    ui::Vector2 GetTargetPosition() const;
    std::string GetRewardIconUrl() const;
    std::shared_ptr<ui::GTextField> GetTargetText() const;
};

}  // namespace tovrane
