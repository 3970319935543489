/*
 * Resolves where a reward flies, which icon it carries and which counter it updates. Targets for
 * coin, diamond and cash live in one process-wide table, written through the setters and emptied
 * by Reset. RewardFlyArgs prefers its own position and text, then falls back to that table, or to
 * otherTarget for the kind other.
 */
#include "services/ui/reward/RewardFlyArgs.h"

#include "platform/ui/GTextField.h"
#include "services/ui/icon/NationIconHelper.h"

namespace tovrane {

namespace {

// The weak pointer lets the window's text field be destroyed while the table still refers to it.
struct KindTargets {
    ui::Vector2 position;
    std::weak_ptr<ui::GTextField> text;
};

// coin, diamond, cash.
std::array<KindTargets, 3>& Targets() {
    static std::array<KindTargets, 3> targets;
    return targets;
}

KindTargets* TargetsOf(RewardType type) {
    // Enum values start at 1: coin maps to 0 and cash (3) to 2, while other (4) maps to 3 and gets
    // null. Reordering the enum or adding a kind in between would shift these slots.
    const int index = static_cast<int>(type) - static_cast<int>(RewardType::coin);
    if (index < 0 || index >= 3) return nullptr;
    return &Targets()[static_cast<std::size_t>(index)];
}

}  // namespace

ui::Vector2 RewardTransitionConst::TargetPosition(RewardType type) {
    const KindTargets* targets = TargetsOf(type);
    return targets ? targets->position : ui::Vector2{};
}

void RewardTransitionConst::SetTargetPosition(RewardType type, ui::Vector2 position) {
    // A kind without a slot is ignored silently.
    if (KindTargets* targets = TargetsOf(type)) targets->position = position;
}

std::shared_ptr<ui::GTextField> RewardTransitionConst::TargetText(RewardType type) {
    const KindTargets* targets = TargetsOf(type);
    // Null when no field was set for the kind or when the field no longer exists, so callers must
    // test the result.
    return targets ? targets->text.lock() : nullptr;
}

void RewardTransitionConst::SetTargetText(RewardType type, const std::shared_ptr<ui::GTextField>& text) {
    if (KindTargets* targets = TargetsOf(type)) targets->text = text;
}

void RewardTransitionConst::Reset() { Targets() = {}; }

ui::Vector2 RewardFlyArgs::GetTargetPosition() const {
    // Exactly zero on all three axes means unset. z counts in this test but isn't returned, so (0,
    // 0, 1) yields the point (0, 0) instead of the table's position.
    if (targetPosition.x != 0 || targetPosition.y != 0 || targetPosition.z != 0) {
        return {targetPosition.x, targetPosition.y};
    }
    switch (rewardType) {
        case RewardType::coin:
        case RewardType::diamond:
        case RewardType::cash: return RewardTransitionConst::TargetPosition(rewardType);
        case RewardType::other: return otherTarget ? otherTarget->targetPosition : ui::Vector2{};
    }
    return {};
}

std::string RewardFlyArgs::GetRewardIconUrl() const {
    const char* name = nullptr;
    switch (rewardType) {
        case RewardType::coin: name = RewardTransitionConst::kCoinIcon; break;
        case RewardType::diamond: name = RewardTransitionConst::kDiamondIcon; break;
        case RewardType::cash: name = RewardTransitionConst::kCashIcon; break;
        // A custom target already holds a finished URL, so it skips the package lookup below.
        case RewardType::other: return otherTarget ? otherTarget->iconUrl : std::string();
        default: return RewardTransitionConst::kDiamondIcon;
    }
    // A name found in neither package gives an empty string.
    return NationIconHelper::Instance()->GetIconUrl(name).value_or(std::string());
}

std::shared_ptr<ui::GTextField> RewardFlyArgs::GetTargetText() const {
    // A text set on the flight itself wins for every kind, custom ones included.
    if (targetText) return targetText;
    switch (rewardType) {
        case RewardType::coin:
        case RewardType::diamond:
        case RewardType::cash: return RewardTransitionConst::TargetText(rewardType);
        case RewardType::other: return otherTarget ? otherTarget->targetText : nullptr;
    }
    return nullptr;
}

}  // namespace tovrane
