/*
 * Each effect instantiates a template through ResMgr, looks up its particle system or skeleton,
 * hands the copy to UIUtil for placing in the holder and then sets its scale. The dollar shower
 * and the ribbon burst queue their own destruction, while the falling ribbon goes back to the
 * caller. The scroll side measures the list, turns the measures into an end fraction and tweens
 * the scroll pane from 0 to it. RegisterAssetComponents hands AssetStore the readers that turn
 * JSON entries into such particle systems and skeletons.
 */
#include "services/ui/reward/UIEffectUtil.h"

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "framework/log/LogUtil.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/Skeleton.h"
#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GGraph.h"
#include "platform/ui/GList.h"
#include "platform/ui/ScrollPane.h"
#include "services/anim/SkeletonAnimUtil.h"
#include "services/asset/AssetStore.h"
#include "services/asset/ResMgr.h"
#include "services/ui/UIUtil.h"

namespace tovrane {

namespace {

// Destroys the objects after the effect's lifetime on real time: a paused game still clears them.
void DestroyLater(std::initializer_list<engine::GameObject*> objects) {
    // The wait outlives this call, so handles are kept instead of raw pointers, and each is asked
    // again for its object before Destroy.
    std::vector<engine::Handle<engine::GameObject>> handles;
    for (engine::GameObject* object : objects) {
        if (object != nullptr) handles.emplace_back(object);
    }
    // The tween serves as a plain timer: its getter returns a constant and its setter drops the
    // value, so only the duration and the completion matter.
    auto timer = tween::TweenManager::Instance().ToFloat([] { return 0.0f; }, [](float) {}, 1.0f,
                                                         UIEffectUtil::kEffectLifetime);
    timer->SetUpdate(true).OnComplete([handles] {
        for (const auto& handle : handles) {
            if (engine::GameObject* object = handle.Get()) engine::Object::Destroy(object);
        }
    });
}

// Distances along a horizontal list: length is how far all items reach past the view, span how far
// just enough items to cover the view, plus one, reach past it.
struct ScrollMetrics {
    float length = 0;  // L
    float span = 0;    // S
};

// With a 500 wide view, items of 100, a gap of 10 and 20 items: visible is ceil(500 / 110) + 1 =
// 6, length is 2000 + 190 - 500 = 1690 and span is 600 + 50 - 500 = 150.
ScrollMetrics Measure(const ui::GList& list, float itemWidth) {
    const float view = list.width();
    const float gap = list.lineGap();
    // A virtual list has child objects only for the items around the view, so its child count
    // would be too low here.
    const int count = list.isVirtual() ? list.numItems() : list.numChildren();
    ScrollMetrics m;
    // Avoids dividing by zero below; the zero metrics make both callers treat the list as having
    // nothing to scroll.
    if (itemWidth + gap <= 0) return m;
    const int visible = static_cast<int>(std::ceil(view / (itemWidth + gap))) + 1;
    // Fractions are cut at different points: a view of 500.5 takes 500 off length, while span is
    // cut after its subtraction, 650 - 500.5 = 149.5 becoming 149.
    const float viewWhole = std::trunc(view);
    m.length = itemWidth * static_cast<float>(count) + gap * static_cast<float>(count - 1) - viewWhole;
    m.span = std::trunc(itemWidth * static_cast<float>(visible) + gap * static_cast<float>(visible - 1) - view);
    return m;
}

bool ReadParticleSystem(engine::GameObject& owner, const nlohmann::json& entry) {
    auto* system = owner.AddComponent<anim::ParticleSystem>();
    // An absent key leaves the component's own default; a value that is not a boolean rejects the
    // entry.
    if (const auto it = entry.find("useUnscaledTime"); it != entry.end()) {
        if (!it->is_boolean()) return false;
        system->useUnscaledTime = it->get<bool>();
    }
    return true;
}

// {"animations": [{"name": "...", "duration": seconds}, ...]}
bool ReadSkeleton(engine::GameObject& owner, const nlohmann::json& entry) {
    // The data is completed before the component is added, so a rejected entry leaves no skeleton
    // component on the owner.
    auto data = std::make_shared<anim::SkeletonData>();
    if (const auto name = entry.find("name"); name != entry.end() && name->is_string()) data->name = name->get<std::string>();
    const auto animations = entry.find("animations");
    if (animations == entry.end() || !animations->is_array()) return false;
    for (const auto& item : *animations) {
        const auto name = item.find("name");
        const auto duration = item.find("duration");
        // The lookups above may precede the is_object test because find on a value that is not an
        // object returns end(). The negated >= turns away NaN along with negative durations.
        if (!item.is_object() || name == item.end() || !name->is_string() || duration == item.end() ||
            !duration->is_number() || !(duration->get<double>() >= 0)) {
            return false;
        }
        data->animations.push_back({name->get<std::string>(), duration->get<float>(), {}});
    }
    owner.AddComponent<anim::SkeletonAnimation>()->Initialize(std::move(data));
    return true;
}

}  // namespace

tween::TweenPtr UIEffectUtil::Tween(std::function<void(float)> setter, float duration) {
    // Getter and setter outlive this call, so they share ownership of the running value on the
    // heap.
    auto value = std::make_shared<float>(0.0f);
    return tween::TweenManager::Instance().ToFloat(
        [value] { return *value; },
        [value, setter = std::move(setter)](float v) {
            *value = v;
            if (setter) setter(v);
        },
        1.0f, duration);
}

// In the example at Measure this is (1690 - 150) / 1690, about 0.911, or 1540 = 14 * 110 along the
// list. Item 14 then sits at the left edge just as item 0 did at the start, so the jump back goes
// unseen if the last six items repeat the first six.
float UIEffectUtil::GetAutoScrollTarget(const ui::GList& list, float itemWidth) {
    const ScrollMetrics m = Measure(list, itemWidth);
    if (m.length <= 0) return 0;
    return (m.length - m.span) / m.length;
}

tween::TweenPtr UIEffectUtil::AutoLoopScrollList(const std::shared_ptr<ui::GList>& list, float itemWidth,
                                                 float duration, std::function<void()> onLoop) {
    if (!list || list->scrollPane() == nullptr) {
        LogUtil::LogError("[UIEffectUtil]AutoLoopScrollList: no list, or one that does not scroll");
        return nullptr;
    }
    // Items that fit leave no scroll range to divide.
    if (Measure(*list, itemWidth).length <= 0) return nullptr;
    // Computed once: items added or a width changed later do not move the end of a running scroll.
    const float end = GetAutoScrollTarget(*list, itemWidth);
    // The tween holds the list weakly, so an endless scroll does not keep a closed window's list
    // alive; steps after that do nothing.
    std::weak_ptr<ui::GList> weak = list;
    auto value = std::make_shared<float>(0.0f);
    tween::TweenPtr tween = tween::TweenManager::Instance().ToFloat(
        [value] { return *value; },
        [value, weak](float v) {
            *value = v;
            if (auto l = weak.lock(); l && !l->isDisposed() && l->scrollPane()) l->scrollPane()->SetPercX(v, false);
        },
        end, duration);
    // Restart jumps back to 0 for each pass instead of running backwards. As the loops never end,
    // the callback hangs on the step, not on the completion.
    tween->SetLoops(tween::Tween::kInfiniteLoops, tween::LoopType::Restart);
    if (onLoop) tween->OnStepComplete(std::move(onLoop));
    return tween;
}

void UIEffectUtil::ShowDollarEffect(ui::GGraph& holder) {
    engine::GameObject* copy = ResMgr::Instance()->SyncLoadAndInstantiate(kDollarEffect);
    if (copy == nullptr) {
        LogUtil::LogErrorFormat("[UIEffectUtil]ShowDollarEffect: {0} not loaded", kDollarEffect);
        return;
    }
    auto* particles = copy->GetComponentInChildren<anim::ParticleSystem>(true);
    if (particles == nullptr) {
        engine::Object::Destroy(copy);
        return;
    }
    const float width = static_cast<float>(engine::Screen::width());
    // Emitter width and particle size follow the screen width: 720 gives a scale of 7.2 and a size
    // of 0.7, 1440 gives 14.4 and 1.4.
    particles->shapeScale = {width / 100.0f, 1.0f, 4.0f};
    particles->startSizeMultiplier = width / 720.0f * 0.7f;
    UIUtil::AddWrappedObject(holder, copy);
    // Set after the wrapping, so whatever scale that step leaves is replaced.
    copy->transform().SetLocalScale({1, 1, 1});
    DestroyLater({copy});
}

void UIEffectUtil::ShowCaidanEffect(ui::GGraph& holder) {
    engine::GameObject* copy = ResMgr::Instance()->SyncLoadAndInstantiate(kRibbon);
    if (copy == nullptr) {
        LogUtil::LogErrorFormat("[UIEffectUtil]ShowCaidanEffect: {0} not loaded", kRibbon);
        return;
    }
    auto* skeleton = copy->GetComponentInChildren<anim::SkeletonAnimation>(true);
    UIUtil::AddWrappedAnimation(holder, skeleton, kRibbonBurst, false);
    copy->transform().SetLocalScale({1, 1, 1});
    // The skeleton's object is listed beside the copy, so it goes too even if the wrapping has
    // moved it out of the copy. Without a skeleton the null entry is skipped.
    DestroyLater({skeleton != nullptr ? skeleton->gameObject() : nullptr, copy});
}

engine::GameObject* UIEffectUtil::ShowRibbonFall(ui::GGraph& holder) {
    engine::GameObject* copy = ResMgr::Instance()->SyncLoadAndInstantiate(kRibbon);
    if (copy == nullptr) {
        LogUtil::LogErrorFormat("[UIEffectUtil]ShowRibbonFall: {0} not loaded", kRibbon);
        return nullptr;
    }
    auto* skeleton = copy->GetComponentInChildren<anim::SkeletonAnimation>(true);
    UIUtil::AddWrappedAnimation(holder, skeleton, kRibbonFall, true);
    // Advances the animation by 0.1 seconds at once, so the fall does not begin on its very first
    // pose.
    if (skeleton != nullptr) skeleton->AnimationState().Update(0.1f);
    copy->transform().SetLocalScale({1, 1, 1});
    return copy;
}

void UIEffectUtil::Noop(int, engine::Vector3) {}

void UIEffectUtil::RegisterAssetComponents() {
    AssetStore::RegisterComponent("ParticleSystem", ReadParticleSystem);
    AssetStore::RegisterComponent("SkeletonAnimation", ReadSkeleton);
}

}  // namespace tovrane
