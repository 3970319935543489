#pragma once
// PayPal rewards won on the board: the amount rises as "+" text from the merge cell and small card
// icons fly into the board's PayPal card, then the caller is told. Icons and texts are pooled.
#include <functional>
#include <map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class GpWorld;

enum class FlyIconType { ppCard = 4 };
enum class FlyIconCard { PpCard = 0 };

struct FlyIconData {
    FlyIconType iconType = FlyIconType::ppCard;
    FlyIconCard cardKind = FlyIconCard::PpCard;
    engine::Handle<engine::TextMesh> targetText;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    float scale = 1;
    std::function<void()> complete;
};

class FlyIconSystem {
public:
    static constexpr const char* kIconPath = "Atlas/flyIcon/";
    static constexpr const char* kTextPath = "Prefab/ppCardText";

    void Init(GpWorld& world);
    void Dispose();

    void FlyScore(engine::Vector3 pos, double value);
    void FlyPPCardIcon(engine::Vector3 pos, std::function<void()> complete, int cnt);

    engine::GameObject* GetIcon(FlyIconType type);
    engine::TextMesh* GetScoreText();
    std::size_t IconPoolSize(FlyIconType type) const;
    std::size_t TextPoolSize() const { return textPool_.size(); }

private:
    void FlyIcon(FlyIconData data, int cnt);
    engine::Transform* IconRoot() const;

    GpWorld* world_ = nullptr;
    std::map<FlyIconType, std::vector<engine::Handle<engine::GameObject>>> iconPools_;
    std::vector<engine::Handle<engine::TextMesh>> textPool_;
};

}  // namespace tovrane
