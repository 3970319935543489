#pragma once
// Draws every die of the board game from pooled sprite renderers and clearer skeletons (nothing is
// made twice), and turns the player's drag of the now set into a drop on the grid; a tap without a
// drag turns the set.
#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "framework/input/DragListener.h"
#include "game/play/BoardViews.h"
#include "game/world/BaseEntity.h"
#include "platform/anim/Skeleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Rendering.h"

namespace tovrane {

class DiceEntity : public BaseEntity, public IDiceEntity {
public:
    static constexpr const char* kIdleAnimation = "stanby";
    static constexpr const char* kLeftRightPath = "Skeleton/leftRight";
    static constexpr const char* kUpDownPath = "Skeleton/upDown";
    // For rotation state s, die i of a pair sits in now slot rotationOrder[s][i].
    static constexpr std::array<std::array<int, 2>, 4> rotationOrder{{{0, 2}, {1, 3}, {2, 0}, {3, 1}}};

    // What a release is measured against: the grid's bounds and one cell's size.
    struct DropGrid {
        float left = 0, bottom = 0, right = 0, top = 0;
        float cellWidth = 1, cellHeight = 1;
        int cols = 0, rows = 0;
    };
    // The cells named by dice released at these positions (die i of the now set at positions[i]);
    // empty when any die is off the board. The second die of a pair takes the first one's cell
    // plus the turn's offset, so a pair never names one cell twice.
    static std::vector<PieceData> DropCells(const DropGrid& grid, std::span<const engine::Vector3> positions,
                                            std::span<const Piece> now, int state);

    explicit DiceEntity(GpWorld& world);
    void Dispose() override;

    void ShowNowDice(const std::vector<Piece>& pieces, int count, int state) override;
    void ShowNextDice(const std::vector<Piece>& pieces, int count) override;
    void ShowBoard(const std::vector<std::vector<Piece>>& pieces) override;
    void ShowBoardDice(int x, int y, DiceType type) override;
    std::vector<engine::Vector3> GetRotatePositions(int count, int state) override;

    engine::Renderer* GetBoardDice(int x, int y, DiceType type);
    engine::SpriteRenderer* GetDiceSprite(DiceType type, PieceType pieceType);
    engine::SpriteRenderer* GetAnimDice(DiceType type);
    engine::SpriteRenderer* GetAnimDice(int x, int y, DiceType type);
    engine::SpriteRenderer* GetSmallAnimDice(DiceType type);
    anim::SkeletonAnimation* GetLeftRightSkeleton(PieceType pieceType);
    anim::SkeletonAnimation* GetUpDownSkeleton(PieceType pieceType);
    engine::Vector3 GetLiftOffset() const;
    engine::Vector3 GetCellTop(int x, int y);
    // The cell's offset from "bg/drice_bg" plus that node's world position.
    engine::Vector3 CellPosition(int x, int y);
    bool IsDragging() const { return dragging_; }
    void SetDragging(bool dragging) { dragging_ = dragging; }

    void OnBeginDrag(engine::PointerEventData& e);
    void OnDrag(engine::PointerEventData& e);
    void OnEndDrag(engine::PointerEventData& e);
    void OnPanelClick(engine::PointerEventData& e);

    std::size_t PoolSize(PieceType type) const { return pools_[static_cast<std::size_t>(type)].size(); }
    std::size_t LeftRightPoolSize() const { return leftRightPool_.size(); }
    std::size_t UpDownPoolSize() const { return upDownPool_.size(); }
    std::span<const engine::Handle<engine::Renderer>> nowRenderers() const { return nowRenderers_; }
    std::span<const engine::Handle<engine::Renderer>> nextRenderers() const { return nextRenderers_; }
    engine::Renderer* BoardRenderer(int x, int y) const;

private:
    using SkeletonPool = std::vector<engine::Handle<anim::SkeletonAnimation>>;
    anim::SkeletonAnimation* GetSkeleton(SkeletonPool& pool, const char* path, PieceType pieceType);
    // A clearer's idle skeleton (its mesh renderer) or a sprite.
    engine::Renderer* ShowDie(DiceType type, PieceType pieceType);
    std::shared_ptr<engine::Sprite> Image(DiceType type, bool large);
    void FollowPointer(const engine::PointerEventData& e);
    void AttachDragHandle();
    static bool TouchOnScene();
    DropGrid Grid() const;

    std::array<std::vector<engine::Handle<engine::SpriteRenderer>>, 5> pools_;
    std::array<std::map<DiceType, std::shared_ptr<engine::Sprite>>, 2> images_;
    std::vector<engine::Handle<engine::Renderer>> nextRenderers_;
    std::vector<engine::Handle<engine::Renderer>> nowRenderers_;
    // [x * rows + y], sized from the Common table's grid.
    std::vector<engine::Handle<engine::Renderer>> board_;
    int boardRows_ = 0;
    int boardCols_ = 0;
    SkeletonPool leftRightPool_;
    SkeletonPool upDownPool_;
    engine::Handle<DragListener> dragListener_;
    bool dragging_ = false;
    std::vector<engine::Vector3> releasePositions_;
};

}  // namespace tovrane
