#pragma once
// Reward effects inside a UI graph holder (the dollar shower, the ribbon burst and fall) and an
// endless horizontal scroll of a list. Main thread only.
#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Fwd.h"

namespace tovrane {

class UIEffectUtil {
public:
    static constexpr const char* kDollarEffect = "Effect/dollar_effect";
    static constexpr const char* kRibbon = "Skeleton/caidai";
    static constexpr const char* kRibbonBurst = "baozha";
    static constexpr const char* kRibbonFall = "diaoluo";
    // Unaffected by the time scale.
    static constexpr float kEffectLifetime = 4.0f;

    // A single-precision value from 0 to 1 over the duration, each step to the setter.
    static tween::TweenPtr Tween(std::function<void(float)> setter, float duration);

    // Scrolls the list from its start to GetAutoScrollTarget over the duration, again and again;
    // `onLoop` runs at the end of each pass. None when the items fit (nothing to scroll).
    static tween::TweenPtr AutoLoopScrollList(const std::shared_ptr<ui::GList>& list, float itemWidth, float duration,
                                              std::function<void()> onLoop);
    // The end position as a fraction of the scroll range; 0 when there is nothing to scroll.
    static float GetAutoScrollTarget(const ui::GList& list, float itemWidth);

    static void ShowDollarEffect(ui::GGraph& holder);
    static void ShowCaidanEffect(ui::GGraph& holder);
    // The copy, playing the fall in a loop; the caller removes it.
    static engine::GameObject* ShowRibbonFall(ui::GGraph& holder);

    // Takes an index and a position and does nothing.
    static void Noop(int index, engine::Vector3 position);

    // Registers how effect templates read their particle system and skeleton.
    static void RegisterAssetComponents();
};

}  // namespace tovrane
