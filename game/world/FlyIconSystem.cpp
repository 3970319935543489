/*
 * Plays the reward flights above the board: a rising money text and a run of small icons that fly
 * to the card node. FlyScore animates one pooled text by itself. FlyPPCardIcon fills a FlyIconData
 * from the scene nodes and hands it to FlyIcon, which starts a routine that launches the icons one
 * after another. Pool entries are reused by their active flag: a getter activates an object, and
 * the end of its tween deactivates it, which returns it to the pool. Tween callbacks hold handles,
 * so an object destroyed in mid-flight is skipped.
 */
#include "game/world/FlyIconSystem.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/log/LogUtil.h"
#include "framework/object/HierarchyUtil.h"
#include "framework/time/CoroutineMgr.h"
#include "framework/time/DelayCallMgr.h"
#include "game/play/PlayPort.h"
#include "game/world/BaseEntity.h"
#include "game/world/BoardSceneView.h"
#include "game/world/GpWorld.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenManager.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

namespace {
using engine::Vector3;
using Node = BoardSceneView::Node;

Vector3 Blend(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }

// Waits 0.1 s before each launch, the first included, and flags the last one so that the
// completion travels with a single icon. The data is taken by value because the routine outlives
// the call that started it.
engine::Routine FlyIconRoutine(FlyIconSystem* self, FlyIconData data, int cnt,
                               void (*launch)(FlyIconSystem*, const FlyIconData&, bool)) {
    for (int i = 0; i < cnt; ++i) {
        co_await engine::WaitForSeconds(0.1f);
        launch(self, data, i + 1 == cnt);
    }
}
}  // namespace

void FlyIconSystem::Init(GpWorld& world) {
    world_ = &world;
    iconPools_[FlyIconType::ppCard];
}

void FlyIconSystem::Dispose() { world_ = nullptr; }

// Null after Dispose or while the scene or its node is absent; the getters then leave a new object
// without this parent.
engine::Transform* FlyIconSystem::IconRoot() const {
    BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr;
    engine::GameObject* root = scene != nullptr ? scene->NodeObject(Node::IconRoot) : nullptr;
    return root != nullptr ? &root->transform() : nullptr;
}

// Looks up with find because operator[] would add a pool, which a const method cannot do. The size
// counts handles, including busy icons and those whose object is gone.
std::size_t FlyIconSystem::IconPoolSize(FlyIconType type) const {
    auto it = iconPools_.find(type);
    return it == iconPools_.end() ? 0 : it->second.size();
}

// Returns an active icon. The first live, inactive entry wins; a new object is built when there is
// none, so the pool grows to the largest number in flight at once. Callers must set position and
// scale, since a reused icon keeps those of its last flight.
engine::GameObject* FlyIconSystem::GetIcon(FlyIconType type) {
    auto& pool = iconPools_[type];
    for (const auto& h : pool) {
        engine::GameObject* o = h.Get();
        if (o != nullptr && !o->activeSelf()) {
            o->SetActive(true);
            return o;
        }
    }
    // The enum's number is the asset name: ppCard is 4, giving "Atlas/flyIcon/4".
    const std::string path = kIconPath + std::to_string(static_cast<int>(type));
    engine::GameObject* icon = ResMgr::Instance()->SyncLoadAndInstantiate(path);
    if (icon == nullptr) {
        LogUtil::LogErrorFormat("[FlyIconSystem]Missing icon: {0}", path);
        icon = engine::GameObject::Create(path);
    }
    auto* renderer = icon->GetComponent<engine::SpriteRenderer>();
    if (renderer == nullptr) renderer = icon->AddComponent<engine::SpriteRenderer>();
    if (type == FlyIconType::ppCard) {
        const std::string sprite = Port<PlayPort>::Get().PayPalIconSprite();
        // A sprite name from the port replaces the prefab's sprite. With no name, the prefab's own
        // sprite is kept and just resized, and the path serves as name if there is no sprite at
        // all. This runs at creation, so reused icons keep what they got here.
        if (!sprite.empty() || !renderer->sprite) {
            renderer->sprite = std::make_shared<engine::Sprite>(engine::Sprite{sprite.empty() ? path : sprite, {0.4f, 0.4f}});
        } else {
            renderer->sprite->size = {0.4f, 0.4f};
        }
    }
    HierarchyUtil::SetLayerDeep(icon, GpWorld::AnimLayer);
    if (engine::Transform* root = IconRoot()) HierarchyUtil::SetParent(icon, root->gameObject(), false);
    renderer->sortingOrder = 200;
    icon->SetActive(true);
    pool.emplace_back(icon);
    return icon;
}

engine::TextMesh* FlyIconSystem::GetScoreText() {
    for (const auto& h : textPool_) {
        engine::TextMesh* t = h.Get();
        if (t != nullptr && !t->gameObject()->activeSelf()) {
            t->gameObject()->SetActive(true);
            return t;
        }
    }
    engine::GameObject* obj = ResMgr::Instance()->SyncLoadAndInstantiate(kTextPath);
    engine::TextMesh* text = obj != nullptr ? obj->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
    if (text == nullptr) {
        LogUtil::LogErrorFormat("[FlyIconSystem]Missing text mesh: {0}", kTextPath);
        // A loaded object without a text mesh is kept and given one; an empty object is created
        // just when loading failed.
        if (obj == nullptr) obj = engine::GameObject::Create(kTextPath);
        text = obj->AddComponent<engine::TextMesh>();
    }
    if (engine::Transform* root = IconRoot()) HierarchyUtil::SetParent(obj, root->gameObject(), false);
    textPool_.emplace_back(text);
    HierarchyUtil::SetLayerDeep(obj, GpWorld::AnimLayer);
    text->sortingOrder = 201;
    obj->SetActive(true);
    return text;
}

void FlyIconSystem::FlyScore(Vector3 pos, double value) {
    engine::TextMesh* text = GetScoreText();
    text->text = "+" + Port<PlayPort>::Get().FormatLocalMoney(value);
    // A reused text ended its last flight fully transparent, so the colour must be reset before it
    // shows again.
    text->color = engine::Color{1, 1, 1, 1};
    text->transform().SetPosition(pos);
    engine::Handle<engine::TextMesh> h(text);
    const Vector3 end = pos + Vector3{0, 2.4f, 0};
    // Value and time are 1 and 2 s: halfway, after 1 s, the text is 1.2 units up at alpha 0.5.
    tween::TweenManager::Instance()
        .ToFloat([] { return 0.0f; },
                 [h, pos, end](float v) {
                     if (engine::TextMesh* t = h.Get()) {
                         t->color = engine::Color{1, 1, 1, 1 - v};
                         t->transform().SetPosition(Blend(pos, end, v));
                     }
                 },
                 1.0f, 2.0f)
        ->SetEase(tween::Ease::Linear)
        .OnComplete([h] {
            if (engine::TextMesh* t = h.Get()) t->gameObject()->SetActive(false);
        });
}

void FlyIconSystem::FlyPPCardIcon(Vector3 pos, std::function<void()> complete, int cnt) {
    FlyIconData data;
    data.iconType = FlyIconType::ppCard;
    data.cardKind = FlyIconCard::PpCard;
    data.startPos = pos;
    data.complete = std::move(complete);
    // Without a scene or icon node, scale stays 1 and the end position keeps its default; the
    // flight still runs, so the completion is still reached.
    if (BoardSceneView* scene = world_ != nullptr ? world_->checkboardEny() : nullptr) {
        if (engine::GameObject* text = scene->NodeObject(Node::PPCardText)) data.targetText = engine::Handle<engine::TextMesh>(text->GetComponent<engine::TextMesh>());
        if (engine::GameObject* icon = scene->NodeObject(Node::PPCardIcon)) {
            data.scale = icon->transform().localScale().x;
            data.endPos = icon->transform().position();
        }
    }
    FlyIcon(std::move(data), cnt);
}

void FlyIconSystem::FlyIcon(FlyIconData data, int cnt) {
    // No icon would carry the completion, so it runs here at once.
    if (cnt <= 0) {
        if (data.complete) data.complete();
        return;
    }
    auto launch = [](FlyIconSystem* self, const FlyIconData& d, bool last) {
        engine::GameObject* icon = self->GetIcon(d.iconType);
        icon->transform().SetPosition(d.startPos);
        icon->transform().SetLocalScale(Vector3{d.scale, d.scale, d.scale});
        engine::Handle<engine::GameObject> h(icon);
        const Vector3 from = d.startPos, to = d.endPos;
        // With cnt 3 the last icon is launched after 0.3 s, waits 0.2 s and flies 1.1 s, so the
        // completion comes after about 1.6 s.
        std::function<void()> complete = last ? d.complete : std::function<void()>{};
        DelayCallMgr::Instance()->DelayCall(0.2f, DelayCallMgr::Action::FromLambda([h, from, to, complete] {
            tween::TweenManager::Instance()
                .ToFloat([] { return 0.0f; },
                         [h, from, to](float v) {
                             // The tween runs to 1.2 and is clamped at 1, so the icon reaches the
                             // card slightly before the tween ends and rests there until it is
                             // hidden.
                             if (engine::GameObject* o = h.Get()) o->transform().SetPosition(Blend(from, to, std::min(v, 1.0f)));
                         },
                         1.2f, 1.1f)
                ->SetEase(tween::Ease::InCirc)
                .OnComplete([h, complete] {
                    if (engine::GameObject* o = h.Get()) o->SetActive(false);
                    if (complete) complete();
                });
        }));
    };
    if (CoroutineMgr* mgr = CoroutineMgr::Instance()) mgr->StartRoutine(FlyIconRoutine(this, std::move(data), cnt, launch));
}

}  // namespace tovrane
