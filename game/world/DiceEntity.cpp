/*
 * Shows the dice of the board, the now set and the next set, and turns a drag of the now set into
 * a placement. The show methods hide their old renderers first, which returns them to the pools
 * that ShowDie draws from. A drag moves an invisible-to-the-logic handle node and the now dice
 * together; on release their positions pass through DropCells, and the resulting cells go to the
 * play system. Positions come from the board scene view, and sizes come from the common table.
 */
#include "game/world/DiceEntity.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/log/LogUtil.h"
#include "framework/object/HierarchyUtil.h"
#include "framework/object/ObjectUtil.h"
#include "game/play/PlayPort.h"
#include "game/table/CommonVOStatic.h"
#include "game/world/BoardSceneView.h"
#include "game/world/GpWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LayerMask.h"
#include "services/anim/SkeletonAnimUtil.h"
#include "services/asset/DynamicAssetLoader.h"
#include "services/asset/ResMgr.h"
#include "services/ui/UIUtil.h"

namespace tovrane {

namespace {
using engine::Vector3;
using PointerTarget = PointerEventCallback::Target;

// Dice of the now and next sets sort one step above those lying on the board, so a dragged die is
// drawn over them.
constexpr int kBoardOrder = 50;
constexpr int kSetOrder = 51;
// Where the four now slots lie around the now-set node, in half cells.
constexpr std::array<std::array<int, 2>, 4> kSlotDirections{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};

// Next-set and small animation dice use the plain image; the other piece types use the "_2x" one.
bool IsLarge(PieceType type) { return type != PieceType::nextPiece && type != PieceType::smallanimPiece; }

std::string DicePath(DiceType type, bool large) {
    std::string path = "Atlas/dice/";
    path.append(DiceTypeName(type));
    if (large) path.append("_2x");
    return path;
}

void Deactivate(engine::Renderer* r) {
    if (r != nullptr) r->gameObject()->SetActive(false);
}

BoardSceneView* Scene(GpWorld& w) { return w.checkboardEny(); }
}  // namespace

// Turns release positions into board cells, one per die, or returns an empty list when a die is
// off the grid. The first die's cell comes from its position and the others are derived from that
// cell.
std::vector<PieceData> DiceEntity::DropCells(const DropGrid& g, std::span<const Vector3> positions,
                                             std::span<const Piece> now, int state) {
    std::vector<PieceData> list;
    // Folds any state into 0 to 3, negatives included: 5 becomes 1, and -1 becomes (-1 + 4) % 4 =
    // 3.
    const auto& order = rotationOrder[static_cast<std::size_t>(((state % 4) + 4) % 4)];
    const auto& from = kSlotDirections[static_cast<std::size_t>(order[0])];
    const auto& to = kSlotDirections[static_cast<std::size_t>(order[1])];
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        // Left and bottom edges are inside, right and top edges outside, so neighbouring ranges
        // never overlap. One die outside rejects the whole set.
        if (!(g.left <= p.x && p.x < g.right && g.bottom <= p.y && p.y < g.top)) return {};
        const DiceType type = i < now.size() ? now[i].diceType : DiceType{};
        if (i == 0) {
            // A point a hair inside the top or right edge can divide out to the count itself.
            const int x = std::clamp(static_cast<int>((p.x - g.left) / g.cellWidth), 0, std::max(0, g.cols - 1));
            // With bottom -3 and cell height 1.2, y = 0.3 gives 3.3 / 1.2 = 2.75, which truncates
            // to row 2. The range check above ensures the quotient is not negative.
            const int y = std::clamp(static_cast<int>((p.y - g.bottom) / g.cellHeight), 0, std::max(0, g.rows - 1));
            list.emplace_back(x, y, type);
            continue;
        }
        // Dice of a pair stand exactly one cell apart; rounding each alone could put both in one cell.
        const int x = list.front().x + (to[0] - from[0]) / 2;
        // Directions are in half cells, so opposite slots differ by 2 and halving gives one cell:
        // from {0, 1} to {0, -1} the row changes by -1.
        const int y = list.front().y + (to[1] - from[1]) / 2;
        // Checked again because this cell was derived from the first die's, not from the die's own
        // position.
        if (x < 0 || y < 0 || x >= g.cols || y >= g.rows) return {};
        list.emplace_back(x, y, type);
    }
    return list;
}

// Grid dimensions are taken once, here. The slot array and every index into it use these copies,
// so a later table change cannot shift them.
DiceEntity::DiceEntity(GpWorld& w) : BaseEntity(w) {
    entityType = EntityType::dices;
    const auto& c = CommonVOStatic::values();
    boardCols_ = std::max(0, c.chess_col);
    boardRows_ = std::max(0, c.chess_row);
    board_.resize(static_cast<std::size_t>(boardCols_ * boardRows_));
}

std::shared_ptr<engine::Sprite> DiceEntity::Image(DiceType type, bool large) {
    auto& cache = images_[large ? 1 : 0];
    if (auto it = cache.find(type); it != cache.end()) return it->second;
    const std::string path = DicePath(type, large);
    std::shared_ptr<engine::Sprite> sprite = ResMgr::Instance()->SyncLoadSprite(path);
    if (!sprite) {
        LogUtil::LogErrorFormat("[DiceEntity]Missing dice image: {0}", path);
        // Named after the path, so the drawing shows which die it stands for.
        sprite = std::make_shared<engine::Sprite>();
        sprite->name = path;
        const auto& c = CommonVOStatic::values();
        const float side = static_cast<float>(large ? c.dice2x_w : c.dice_w) / 100.0f;
        sprite->size = {side, side};
    }
    cache.emplace(type, sprite);
    return sprite;
}

// Each piece type has its own pool, so a reused object already has the right parent. Position,
// sorting order and layer are left to the caller.
engine::SpriteRenderer* DiceEntity::GetDiceSprite(DiceType type, PieceType pieceType) {
    auto& pool = pools_[static_cast<std::size_t>(pieceType)];
    engine::SpriteRenderer* found = FirstInactive(pool);
    const bool large = IsLarge(pieceType);
    if (found == nullptr) {
        const std::string path = DicePath(type, large);
        engine::GameObject* obj = loader.SyncLoadClone(path);
        if (obj == nullptr) {
            LogUtil::LogErrorFormat("[DiceEntity]Missing dice object: {0}", path);
            obj = engine::GameObject::Create(path);
        }
        if (BoardSceneView* scene = Scene(world)) HierarchyUtil::SetParent(obj, scene->ParentOf(pieceType), false);
        found = ObjectUtil::GetOrAddComponent<engine::SpriteRenderer>(obj);
        pool.emplace_back(found);
    }
    engine::GameObject* obj = found->gameObject();
    obj->SetActive(true);
    // A reused object may still carry the rotation, scale and image of its last use, so these are
    // set on every call.
    obj->transform().SetLocalRotation(engine::Quaternion::identity());
    obj->transform().SetLocalScale(Vector3::one());
    found->sprite = Image(type, large);
    return found;
}

// These pools are shared by all piece types, so unlike the sprites a skeleton is given its parent
// on every call, not just when made.
anim::SkeletonAnimation* DiceEntity::GetSkeleton(SkeletonPool& pool, const char* path, PieceType pieceType) {
    anim::SkeletonAnimation* found = FirstInactive(pool);
    if (found == nullptr) {
        engine::GameObject* obj = ResMgr::Instance()->SyncLoadAndInstantiate(path);
        if (obj != nullptr) found = obj->GetComponentInChildren<anim::SkeletonAnimation>(true);
        if (found == nullptr) {
            LogUtil::LogErrorFormat("[DiceEntity]Missing skeleton: {0}", path);
            if (obj == nullptr) obj = engine::GameObject::Create(path);
            found = obj->AddComponent<anim::SkeletonAnimation>();
            auto* label = obj->AddComponent<engine::SpriteRenderer>();
            // The label is named after the path and sized 1.2 by 1.2, so a missing skeleton still
            // shows as something on the board.
            label->sprite = std::make_shared<engine::Sprite>(engine::Sprite{path, {1.2f, 1.2f}});
        }
        pool.emplace_back(found);
    }
    if (BoardSceneView* scene = Scene(world)) HierarchyUtil::SetParent(found->gameObject(), scene->ParentOf(pieceType), false);
    found->gameObject()->SetActive(true);
    return found;
}

anim::SkeletonAnimation* DiceEntity::GetLeftRightSkeleton(PieceType pieceType) {
    return GetSkeleton(leftRightPool_, kLeftRightPath, pieceType);
}

anim::SkeletonAnimation* DiceEntity::GetUpDownSkeleton(PieceType pieceType) {
    return GetSkeleton(upDownPool_, kUpDownPath, pieceType);
}

// dice_V and dice_H are animated skeletons and the rest are plain sprites. Returning the common
// Renderer base lets callers set order and position without knowing which they got.
engine::Renderer* DiceEntity::ShowDie(DiceType type, PieceType pieceType) {
    if (type != DiceType::dice_V && type != DiceType::dice_H) return GetDiceSprite(type, pieceType);
    anim::SkeletonAnimation* skeleton =
        type == DiceType::dice_V ? GetUpDownSkeleton(pieceType) : GetLeftRightSkeleton(pieceType);
    if (skeleton->skeletonData() != nullptr) SkeletonAnimUtil::PlayLoop(skeleton, kIdleAnimation);
    return ObjectUtil::GetOrAddComponent<engine::MeshRenderer>(skeleton->gameObject());
}

// Shows the now set at its slots for the given rotation state. `count` and the number of pieces
// both limit how many dice appear.
void DiceEntity::ShowNowDice(const std::vector<Piece>& pieces, int count, int state) {
    // Hiding comes first so that the pools can hand these same objects out again below.
    for (const auto& h : nowRenderers_) Deactivate(h.Get());
    nowRenderers_.clear();
    const std::vector<Vector3> positions = GetRotatePositions(count, state);
    BoardSceneView* scene = Scene(world);
    engine::GameObject* handle = scene != nullptr ? scene->NodeObject(BoardSceneView::Node::DragHandle) : nullptr;
    for (int i = 0; i < count && i < static_cast<int>(pieces.size()); ++i) {
        engine::Renderer* r = ShowDie(pieces[static_cast<std::size_t>(i)].diceType, PieceType::nowPiece);
        r->sortingOrder = kSetOrder;
        nowRenderers_.emplace_back(r);
        // Attaches on first use and again if the listener has since been destroyed.
        if (!dragListener_.Alive()) AttachDragHandle();
        // Brings the handle back to its starting place, since a drag may have left it elsewhere.
        if (handle != nullptr) handle->transform().SetPosition(scene->GetNowPosition());
        r->transform().SetPosition(positions[static_cast<std::size_t>(i)]);
    }
}

// One handle node receives the input for the whole set, so the dice need no listeners of their
// own. Without the node nothing is attached, and the next ShowNowDice tries again.
void DiceEntity::AttachDragHandle() {
    BoardSceneView* scene = Scene(world);
    engine::GameObject* handle = scene != nullptr ? scene->NodeObject(BoardSceneView::Node::DragHandle) : nullptr;
    if (handle == nullptr) return;
    DragListener* drag = DragListener::GetForm2D(handle, true);
    if (auto* r = handle->GetComponent<engine::Renderer>()) r->sortingOrder = kSetOrder;
    drag->onBeginDrag.Set(PointerTarget::Bind<&DiceEntity::OnBeginDrag>(this));
    drag->onDrag.Set(PointerTarget::Bind<&DiceEntity::OnDrag>(this));
    drag->onEndDrag.Set(PointerTarget::Bind<&DiceEntity::OnEndDrag>(this));
    drag->onClick.Set(PointerTarget::Bind<&DiceEntity::OnPanelClick>(this));
    dragListener_ = drag;
}

void DiceEntity::ShowNextDice(const std::vector<Piece>& pieces, int count) {
    for (const auto& h : nextRenderers_) Deactivate(h.Get());
    nextRenderers_.clear();
    BoardSceneView* scene = Scene(world);
    for (int i = 0; i < count && i < static_cast<int>(pieces.size()); ++i) {
        engine::SpriteRenderer* r = GetDiceSprite(pieces[static_cast<std::size_t>(i)].diceType, PieceType::nextPiece);
        r->sortingOrder = kSetOrder;
        nextRenderers_.emplace_back(r);
        if (scene == nullptr) continue;
        // A single die sits in the middle. With more, the first takes the left place and later
        // ones the right, the index being capped at 1.
        const Vector3 at = count == 1 ? scene->GetNextPosition() : scene->GetNextPositions()[static_cast<std::size_t>(std::min(i, 1))];
        r->transform().SetPosition(at);
    }
}

// Empties the whole board before filling it, so the objects of the old layout can serve the new
// one. The outer index is the column and the inner one the row.
void DiceEntity::ShowBoard(const std::vector<std::vector<Piece>>& pieces) {
    for (auto& h : board_) {
        Deactivate(h.Get());
        h.Reset();
    }
    for (std::size_t x = 0; x < pieces.size(); ++x) {
        for (std::size_t y = 0; y < pieces[x].size(); ++y) {
            if (pieces[x][y].has) ShowBoardDice(static_cast<int>(x), static_cast<int>(y), pieces[x][y].diceType);
        }
    }
}

engine::Renderer* DiceEntity::BoardRenderer(int x, int y) const {
    if (x < 0 || y < 0 || x >= boardCols_ || y >= boardRows_) return nullptr;
    // Cells are stored column by column: with 5 rows, cell (2, 3) is at 2 * 5 + 3 = 13.
    // ShowBoardDice must use the same formula.
    return board_[static_cast<std::size_t>(x * boardRows_ + y)].Get();
}

void DiceEntity::ShowBoardDice(int x, int y, DiceType type) {
    if (x < 0 || y < 0 || x >= boardCols_ || y >= boardRows_) {
        LogUtil::LogErrorFormat("[DiceEntity]ShowBoardDice: cell {0},{1} is outside the {2} x {3} board", x, y, boardCols_, boardRows_);
        return;
    }
    auto& slot = board_[static_cast<std::size_t>(x * boardRows_ + y)];
    // The old die goes back to its pool before a new one is requested; otherwise it would stay
    // visible under the replacement.
    if (engine::Renderer* old = slot.Get(); old != nullptr && old->gameObject()->activeSelf()) Deactivate(old);
    engine::Renderer* r = ShowDie(type, PieceType::chessPiece);
    slot = r;
    r->sortingOrder = kBoardOrder;
    r->transform().SetPosition(CellPosition(x, y));
}

// A die already in the cell is returned whatever its type; `type` matters only when the slot is
// empty. A cell outside the board is reported and gives null.
engine::Renderer* DiceEntity::GetBoardDice(int x, int y, DiceType type) {
    if (engine::Renderer* r = BoardRenderer(x, y)) return r;
    ShowBoardDice(x, y, type);
    return BoardRenderer(x, y);
}

// Gives one position per die. A lone die sits at the centre and ignores the state; a set takes the
// two slots that the state's rotation order names.
std::vector<Vector3> DiceEntity::GetRotatePositions(int count, int state) {
    std::vector<Vector3> positions(static_cast<std::size_t>(std::max(0, count)));
    BoardSceneView* scene = Scene(world);
    if (scene == nullptr || positions.empty()) return positions;
    if (count == 1) {
        positions[0] = scene->GetNowPosition();
        return positions;
    }
    const auto& order = rotationOrder[static_cast<std::size_t>(((state % 4) + 4) % 4)];
    const auto& slots = scene->GetNowSlots();
    // The index is capped at 1 because DropCells likewise reads just two entries of an order. Both
    // must use the same table, or the dice would land in cells other than those shown.
    for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = slots[static_cast<std::size_t>(order[std::min<std::size_t>(i, 1)])];
    return positions;
}

engine::SpriteRenderer* DiceEntity::GetAnimDice(DiceType type) {
    engine::SpriteRenderer* r = GetDiceSprite(type, PieceType::animPiece);
    r->gameObject()->SetLayer(engine::LayerMask::NameToLayer(GpWorld::AnimLayer));
    // Overrides any order left by an earlier use of the pooled object.
    r->sortingOrder = 0;
    return r;
}

engine::SpriteRenderer* DiceEntity::GetAnimDice(int x, int y, DiceType type) {
    engine::SpriteRenderer* r = GetAnimDice(type);
    r->transform().SetPosition(CellPosition(x, y));
    return r;
}

engine::SpriteRenderer* DiceEntity::GetSmallAnimDice(DiceType type) {
    engine::SpriteRenderer* r = GetDiceSprite(type, PieceType::smallanimPiece);
    LogUtil::LogFormat("得到加载的图片:{0}", r->sprite ? r->sprite->name : std::string());
    r->gameObject()->SetLayer(engine::LayerMask::NameToLayer(GpWorld::AnimLayer));
    r->sortingOrder = 0;
    return r;
}

// One cell height, 1.2 with the default 120.
Vector3 DiceEntity::GetLiftOffset() const {
    return {0, static_cast<float>(CommonVOStatic::values().dice2x_h) / 100.0f, 0};
}

// Adds the cell's centred offset to the DiceBg position read at call time. With the defaults, cell
// (0, 0) lies 2.4 left of and 2.4 below that node.
Vector3 DiceEntity::CellPosition(int x, int y) {
    BoardSceneView* scene = Scene(world);
    if (scene == nullptr) return Vector3::zero();
    const auto& offsets = scene->GetCellOffsets();
    Vector3 offset;
    if (x >= 0 && y >= 0 && static_cast<std::size_t>(x) < offsets.size() && static_cast<std::size_t>(y) < offsets[static_cast<std::size_t>(x)].size()) {
        offset = offsets[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    return offset + scene->PositionOf(BoardSceneView::Node::DiceBg);
}

Vector3 DiceEntity::GetCellTop(int x, int y) { return CellPosition(x, y) + GetLiftOffset(); }

bool DiceEntity::TouchOnScene() { return !UIUtil::IsTouchOnUI(); }

// Starts a drag unless the touch is on the UI or the board is not ready. OnDrag and OnEndDrag test
// `dragging_`, so a refused start makes the rest of the gesture do nothing.
void DiceEntity::OnBeginDrag(engine::PointerEventData& e) {
    if (!TouchOnScene()) return;
    LogUtil::Log("开始拖拽!");
    const IGameBoardView& anim = world.boardView();
    // A busy board blocks the drag only while a special animation plays, but a rotating set blocks
    // it always.
    if ((world.playSys().specialAnimPlaying() && anim.IsBusy()) || anim.IsRotating()) return;
    dragging_ = true;
    Port<PlayPort>::Get().PlayOnceEffect("nowDiceMove");
    FollowPointer(e);
    LogUtil::Log("骰子开始拖拽!");
}

void DiceEntity::OnDrag(engine::PointerEventData& e) {
    if (dragging_) FollowPointer(e);
}

// Moves the handle to the pointer and shifts each now die by the same delta, which keeps their
// arrangement. The lift holds the set one cell above the pointer, so the finger does not cover it.
void DiceEntity::FollowPointer(const engine::PointerEventData& e) {
    engine::Camera* camera = engine::Camera::main();
    BoardSceneView* scene = Scene(world);
    engine::GameObject* handle = scene != nullptr ? scene->NodeObject(BoardSceneView::Node::DragHandle) : nullptr;
    if (camera == nullptr || handle == nullptr) return;
    const Vector3 from = handle->transform().position();
    Vector3 target = camera->ScreenToWorldPoint({e.position.x, e.position.y, 0}) + GetLiftOffset();
    // Keeps the handle's own depth, because the converted screen point carries a depth derived
    // from the camera.
    target.z = from.z;
    const Vector3 delta = target - from;
    handle->transform().SetPosition(target);
    for (const auto& h : nowRenderers_) {
        if (engine::Renderer* r = h.Get()) r->transform().SetPosition(r->transform().position() + delta);
    }
}

DiceEntity::DropGrid DiceEntity::Grid() const {
    DropGrid g;
    if (BoardSceneView* scene = world.checkboardEny()) {
        g.left = scene->left;
        g.bottom = scene->bottom;
        g.right = scene->right;
        g.top = scene->top;
    }
    const auto& c = CommonVOStatic::values();
    // Cell sizes use the same table values and the same division by 100 as the scene's bounds, so
    // columns times cell width equals the grid's width.
    g.cellWidth = static_cast<float>(c.dice2x_w) / 100.0f;
    g.cellHeight = static_cast<float>(c.dice2x_h) / 100.0f;
    g.cols = c.chess_col;
    g.rows = c.chess_row;
    return g;
}

// Ends the drag by handing the cells under the dice to the play system. A rejected drop is still
// passed on, as an empty list.
void DiceEntity::OnEndDrag(engine::PointerEventData& e) {
    if (!dragging_) return;
    // Moves to the final pointer position first, so the cells match the release point and not the
    // last drag event.
    FollowPointer(e);
    dragging_ = false;
    releasePositions_.clear();
    for (const auto& h : nowRenderers_) {
        engine::Renderer* r = h.Get();
        // A destroyed die still gets an entry, which keeps positions in step with `nowPiece`. Its
        // far-off point fails the range check in DropCells, so the whole drop is rejected.
        releasePositions_.push_back(r != nullptr ? r->transform().position() : Vector3{-1e9f, -1e9f, 0});
    }
    const auto& chess = world.playSys().chess();
    std::span<const Piece> now;
    if (chess) now = chess->nowPiece;
    // `now` only views the pieces held by `chess`. DropCells copies their types into its result
    // before PlacePieces starts, so the cells do not depend on that view afterwards.
    world.playSys().PlacePieces(DropCells(Grid(), releasePositions_, now, chess ? chess->nowPieceState : 0));
}

void DiceEntity::OnPanelClick(engine::PointerEventData&) {
    // A click that arrives while a drag is still running is ignored, so dragging the set does not
    // also trigger the control panel.
    if (TouchOnScene() && !dragging_) world.playSys().OnControlPanelClick();
}

void DiceEntity::Dispose() {
    BaseEntity::Dispose();
    nowRenderers_.clear();
    nextRenderers_.clear();
    int k = 0;
    for (auto& pool : pools_) {
        // The counter runs on across the pools: if the first pool holds 3 dice, the second starts
        // at a delay of 0.3.
        for (const auto& h : pool) ObjectUtil::DestroySafe(h.Get() != nullptr ? h->gameObject() : nullptr, 0.1f * static_cast<float>(k++));
        pool.clear();
    }
}

}  // namespace tovrane
