#pragma once
// The board on screen: loads "Prefab/checkerboard", finds its named nodes, fits the turntable to
// the screen and computes once the geometry the other board parts share (grid bounds, cell
// offsets, the four now-set slots, the two next-set positions, the score-bar anchor). A node the
// board lacks is one error line; whatever needs it is skipped.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/play/BoardViews.h"
#include "game/world/BaseEntity.h"
#include "platform/engine/EventSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class BoardSceneView : public BaseEntity, public IBoardSceneView {
public:
    static constexpr const char* kBoardPath = "Prefab/checkerboard";
    enum class Node {
        TurntableRoot, NextDice, NextDiceEnd, NowDice, NowDiceBegin, Turntable, DiceBg, DragHandle,
        TurntableLight, BackBg, BackBgText, Fonts, IconRoot, PPCard, PPCardText, PPCardIcon, Count
    };
    static constexpr std::array<std::string_view, static_cast<std::size_t>(Node::Count)> kNodePaths{
        "TurntableRoot", "TurntableRoot/nextDice", "TurntableRoot/nextDiceEnd", "TurntableRoot/nowDice",
        "dices/nowDiceBegin", "TurntableRoot/Turntable", "bg/drice_bg", "TurntableRoot/empty",
        "TurntableRoot/TurntableLight", "backbg", "backbg/NO", "fonts", "iconRoot", "TurntableRoot/ppCard",
        "TurntableRoot/ppCard/ppCardText", "TurntableRoot/ppCard/icon_paypal"};
    static constexpr std::array<std::string_view, 3> kPraiseWords{"AMAZING", "GOOD", "UNBELIEVABLE"};

    explicit BoardSceneView(GpWorld& world);
    void Dispose() override;

    // Bounds of the grid in world units.
    float left = 0, bottom = 0, right = 0, top = 0;

    const std::vector<std::vector<engine::Vector3>>& GetCellOffsets();
    engine::Vector3 GetNowPosition() const { return PositionOf(Node::NowDice); }
    const std::array<engine::Vector3, 4>& GetNowSlots();
    engine::Vector3 GetNextPosition() const { return PositionOf(Node::NextDice); }
    const std::array<engine::Vector3, 2>& GetNextPositions();
    engine::Vector3 GetScoreBarAnchor() const { return scoreBarAnchor_; }
    engine::SpriteRenderer* GetPraiseWord();
    engine::GameObject* GetCongratulation();

    static int SmallDiceWidth();
    static int LargeDiceWidth();
    static int LargeDiceHeight();
    static int ColumnCount();

    engine::GameObject* board() const { return board_.Get(); }
    engine::GameObject* NodeObject(Node node) const { return nodes_[static_cast<std::size_t>(node)].Get(); }
    engine::Transform* ParentOf(PieceType type) const;
    // The world position of a node; zero without it.
    engine::Vector3 PositionOf(Node node) const;

    void SetPayPalCardVisible(bool visible) override;
    void SetPayPalCardText(const std::string& text) override;
    void SetPayPalCardClick(std::function<void()> onClick) override;
    const std::string& payPalCardText() const { return payPalText_; }

private:
    void FindNodes(bool placeholder);
    void ComputeBounds();
    void Layout();
    void OnTurntableClick(engine::PointerEventData& e);
    void OnPayPalCardClick(engine::PointerEventData& e);

    engine::Handle<engine::GameObject> board_;
    std::array<engine::Handle<engine::GameObject>, static_cast<std::size_t>(Node::Count)> nodes_;
    std::array<engine::Handle<engine::GameObject>, 5> parents_;
    std::vector<std::vector<engine::Vector3>> cellOffsets_;
    std::array<engine::Vector3, 4> nowSlots_{};
    std::array<engine::Vector3, 2> nextPositions_{};
    bool nowSlotsMade_ = false;
    bool nextPositionsMade_ = false;
    engine::Vector3 scoreBarAnchor_;
    std::string payPalText_;
    std::function<void()> payPalClick_;
};

}  // namespace tovrane
