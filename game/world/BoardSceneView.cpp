/*
 * Builds the board object and turns its nodes into the positions that the dice code works with.
 * The constructor runs in a fixed order: load and parent the object, find the nodes, centre it,
 * compute the grid bounds, then move the turntable to fit the screen. Cell offsets, now slots and
 * next positions are computed on first request and then kept, so they must not be asked for before
 * the layout is done. Clicks on the turntable go to the play system, and clicks on the card go to
 * a stored callback.
 */
#include "game/world/BoardSceneView.h"

#include "framework/input/ClickListener.h"
#include "framework/log/LogUtil.h"
#include "framework/math/MathUtil.h"
#include "framework/object/HierarchyUtil.h"
#include "framework/text/Format.h"
#include "game/play/PlayPort.h"
#include "game/table/CommonVOStatic.h"
#include "game/world/GpWorld.h"
#include "platform/engine/Camera.h"
#include "platform/engine/LayerMask.h"
#include "services/asset/DynamicAssetLoader.h"
#include "services/asset/ResMgr.h"

namespace tovrane {

namespace {
using engine::Vector3;
using PointerTarget = PointerEventCallback::Target;

std::string Text(Vector3 v) { return Format("({0:F2}, {1:F2}, {2:F2})", v.x, v.y, v.z); }
}  // namespace

// Table sizes are hundredths of a world unit, so the geometry below divides them by 100.
int BoardSceneView::SmallDiceWidth() { return CommonVOStatic::values().dice_w; }
int BoardSceneView::LargeDiceWidth() { return CommonVOStatic::values().dice2x_w; }
int BoardSceneView::LargeDiceHeight() { return CommonVOStatic::values().dice2x_h; }
int BoardSceneView::ColumnCount() { return CommonVOStatic::values().chess_col; }

BoardSceneView::BoardSceneView(GpWorld& w) : BaseEntity(w) {
    entityType = EntityType::CheckerBoard;
    engine::GameObject* obj = loader.SyncLoadClone(kBoardPath);
    const bool placeholder = obj == nullptr;
    if (placeholder) {
        // The board still works on empty nodes, so the dice stay playable without its art.
        LogUtil::LogErrorFormat("[BoardSceneView]Missing board: {0}", kBoardPath);
        obj = engine::GameObject::Create("checkerboard");
    }
    HierarchyUtil::SetParent(obj, world.enyRoot(), false);
    board_ = obj;
    // On a placeholder the nodes are created as well as looked up, so the steps below find them.
    FindNodes(placeholder);
    if (engine::GameObject* icon = NodeObject(Node::PPCardIcon)) {
        const std::string sprite = Port<PlayPort>::Get().PayPalIconSprite();
        auto* renderer = icon->GetComponent<engine::SpriteRenderer>();
        // The icon keeps the sprite it came with when the port names none or the load fails.
        if (!sprite.empty() && renderer != nullptr) {
            if (auto loaded = ResMgr::Instance()->SyncLoadSprite(sprite)) renderer->sprite = std::move(loaded);
        }
    }
    // Comes before ComputeBounds and Layout, which read world positions that depend on where the
    // board stands.
    obj->transform().SetLocalPosition(Vector3::zero());
    if (engine::GameObject* turntable = NodeObject(Node::Turntable)) {
        ClickListener::GetForm2D(turntable, true)->onClick.Add(PointerTarget::Bind<&BoardSceneView::OnTurntableClick>(this));
    }
    ComputeBounds();
    if (engine::GameObject* banner = NodeObject(Node::BackBg)) banner->SetActive(false);
    Layout();
    // Entry i is the parent for the PieceType whose value is i, as ParentOf casts the type to an
    // index; reordering that enum means reordering this list.
    const Node parentNodes[5] = {Node::NowDice, Node::NextDice, Node::DiceBg, Node::DiceBg, Node::NextDice};
    for (std::size_t i = 0; i < parents_.size(); ++i) parents_[i] = NodeObject(parentNodes[i]);
    if (engine::GameObject* bg = NodeObject(Node::DiceBg)) world.SetDicesRoot(&bg->transform());
}

// Fills `nodes_` in kNodePaths order, which must match the Node enum. A loaded board only reports
// a missing node, while a placeholder gets the whole path created.
void BoardSceneView::FindNodes(bool placeholder) {
    engine::GameObject* obj = board_.Get();
    for (std::size_t i = 0; i < kNodePaths.size(); ++i) {
        const std::string_view path = kNodePaths[i];
        engine::GameObject* node = obj->FindChild(path);
        if (node == nullptr && placeholder) {
            engine::Transform* parent = &obj->transform();
            std::size_t start = 0;
            while (start <= path.size()) {
                // A last part has no slash, so the end falls back to the path's length. For
                // "backbg/NO" the parts are "backbg" (0 to 6) and "NO" (7 to 9); start then
                // becomes 10, past the length 9, and the loop ends.
                const std::size_t end = std::min(path.find('/', start), path.size());
                const std::string part(path.substr(start, end - start));
                engine::GameObject* child = parent->gameObject()->FindChild(part);
                // An existing child is reused, so paths that share "TurntableRoot" hang under one
                // node.
                parent = child != nullptr ? &child->transform() : CreateChild(parent, part);
                start = end + 1;
            }
            node = parent->gameObject();
        } else if (node == nullptr) {
            LogUtil::LogErrorFormat("[BoardSceneView]Missing node: {0}/{1}", kBoardPath, path);
        }
        nodes_[i] = node;
    }
}

Vector3 BoardSceneView::PositionOf(Node node) const {
    engine::GameObject* obj = NodeObject(node);
    return obj != nullptr ? obj->transform().position() : Vector3::zero();
}

// Null for a type beyond the parent list as well as for a missing node, so callers must accept
// null.
engine::Transform* BoardSceneView::ParentOf(PieceType type) const {
    const auto index = static_cast<std::size_t>(type);
    engine::GameObject* obj = index < parents_.size() ? parents_[index].Get() : nullptr;
    return obj != nullptr ? &obj->transform() : nullptr;
}

// Centres the grid on the DiceBg node. With the default 120-unit cells and 5 columns the width is
// 120 * 5 / 100 = 6, so a centre at x = 0 gives left -3 and right 3.
void BoardSceneView::ComputeBounds() {
    const auto& c = CommonVOStatic::values();
    const float width = static_cast<float>(c.dice2x_w * c.chess_col) / 100.0f;
    const float height = static_cast<float>(c.dice2x_h * c.chess_row) / 100.0f;
    const Vector3 centre = PositionOf(Node::DiceBg);
    left = centre.x - width / 2;
    right = left + width;
    bottom = centre.y - height / 2;
    top = bottom + height;
    LogUtil::Log(Format("得到边界:{0},{1},{2},{3},中心点:{4}", left, bottom, right, top, Text(centre)));
}

void BoardSceneView::Layout() {
    engine::Camera* camera = engine::Camera::main();
    engine::GameObject* bg = NodeObject(Node::DiceBg);
    if (camera == nullptr || bg == nullptr) return;
    const float screenBottom = camera->ViewportToWorldPoint({0, 0, 0}).y;
    const float screenTop = camera->ViewportToWorldPoint({1, 1, 1}).y;
    LogUtil::Log(Format("得到场景MaxY:{0},{1}", screenTop, screenBottom));
    float drawn = 0;
    if (auto* renderer = bg->GetComponent<engine::SpriteRenderer>(); renderer != nullptr && renderer->sprite) {
        drawn = renderer->sprite->size.y * bg->transform().lossyScale().y;
    }
    // `a` is the background's height less 0.2, `d` its lower edge and `a + d` its upper edge. A
    // height of 6.2 centred on y = 0 gives a = 6, d = -3 and an upper edge of 3; on a screen from
    // -5 to 5 the turntable goes to y = -4 and the score bar to (5 - 1.48 + 3) / 2 = 3.26.
    const float a = drawn - 0.2f;
    const Vector3 centre = bg->transform().position();
    const float d = centre.y - a / 2;
    if (engine::GameObject* turntable = NodeObject(Node::TurntableRoot)) {
        Vector3 p = turntable->transform().position();
        p.y = (screenBottom + d) / 2;
        turntable->transform().SetPosition(p);
    }
    scoreBarAnchor_ = {centre.x, (screenTop - 1.48f + a + d) / 2, 0};
    LogUtil::Log(Format("得到进度条位置:{0},{1},{2},{3}", Text(scoreBarAnchor_), screenTop, a + d, 1.48f));
}

// Offsets are indexed [column][row] and measured from the grid's centre. Once filled they are not
// recomputed, so later table changes have no effect on them.
const std::vector<std::vector<Vector3>>& BoardSceneView::GetCellOffsets() {
    if (!cellOffsets_.empty()) return cellOffsets_;
    const auto& c = CommonVOStatic::values();
    const float w = static_cast<float>(c.dice2x_w) / 100.0f;
    const float h = static_cast<float>(c.dice2x_h) / 100.0f;
    const int cols = std::max(0, c.chess_col);
    const int rows = std::max(0, c.chess_row);
    cellOffsets_.assign(static_cast<std::size_t>(cols), std::vector<Vector3>(static_cast<std::size_t>(rows)));
    for (int i = 0; i < cols; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Subtracting half the span centres the cells: with w = 1.2 and 5 columns, column 0
            // lies at -2.4, column 2 at 0 and column 4 at 2.4.
            cellOffsets_[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] =
                Vector3{w * static_cast<float>(i) - w * static_cast<float>(cols - 1) / 2,
                        h * static_cast<float>(j) - h * static_cast<float>(rows - 1) / 2, 0};
        }
    }
    return cellOffsets_;
}

// The slots run left, up, right, down, the same order as kSlotDirections in the dice code; both
// must change together. They hold world positions, so moving the now-set node after the first call
// does not move them.
const std::array<Vector3, 4>& BoardSceneView::GetNowSlots() {
    if (nowSlotsMade_) return nowSlots_;
    nowSlotsMade_ = true;
    // Dividing by 200 converts to world units and halves in one step: 120 becomes 0.6, so opposite
    // slots lie one full cell apart.
    const float w = static_cast<float>(LargeDiceWidth()) / 200.0f;
    const float h = static_cast<float>(LargeDiceHeight()) / 200.0f;
    const Vector3 n = GetNowPosition();
    nowSlots_ = {n - Vector3{w, 0, 0}, n + Vector3{0, h, 0}, n + Vector3{w, 0, 0}, n - Vector3{0, h, 0}};
    return nowSlots_;
}

const std::array<Vector3, 2>& BoardSceneView::GetNextPositions() {
    if (nextPositionsMade_) return nextPositions_;
    nextPositionsMade_ = true;
    const float s = static_cast<float>(SmallDiceWidth()) / 200.0f;
    const Vector3 m = GetNextPosition();
    // Half a small die to either side makes the pair touch: a width of 70 gives offsets of 0.35.
    nextPositions_ = {m - Vector3{s, 0, 0}, m + Vector3{s, 0, 0}};
    return nextPositions_;
}

// Each call makes a new object that is not tracked here, so the caller has to dispose of it. The
// result can be null.
engine::SpriteRenderer* BoardSceneView::GetPraiseWord() {
    // The 3 is the size of kPraiseWords and has to change with it.
    const std::string path = std::string("Atlas/").append(kPraiseWords[static_cast<std::size_t>(MathUtil::RandomIndex(3))]);
    engine::GameObject* word = ResMgr::Instance()->SyncLoadAndInstantiate(path);
    if (word == nullptr) {
        LogUtil::LogErrorFormat("[BoardSceneView]Missing praise word: {0}", path);
        return nullptr;
    }
    if (engine::GameObject* fonts = NodeObject(Node::Fonts)) HierarchyUtil::SetParent(word, fonts, false);
    word->transform().SetLocalPosition(Vector3::zero());
    word->SetLayer(engine::LayerMask::NameToLayer(GpWorld::AnimLayer));
    return word->GetComponent<engine::SpriteRenderer>();
}

engine::GameObject* BoardSceneView::GetCongratulation() {
    return ResMgr::Instance()->SyncLoadAndInstantiate("Skeleton/congratulations");
}

void BoardSceneView::SetPayPalCardVisible(bool visible) {
    if (engine::GameObject* card = NodeObject(Node::PPCard)) card->SetActive(visible);
}

void BoardSceneView::SetPayPalCardText(const std::string& text) { payPalText_ = text; }

// The function is stored even without a card node. The listener calls whatever is stored at click
// time, so an empty function turns the click into a no-op.
void BoardSceneView::SetPayPalCardClick(std::function<void()> onClick) {
    payPalClick_ = std::move(onClick);
    if (engine::GameObject* card = NodeObject(Node::PPCard)) {
        ClickListener::GetForm2D(card, true)->onClick.Set(PointerTarget::Bind<&BoardSceneView::OnPayPalCardClick>(this));
    }
}

void BoardSceneView::OnTurntableClick(engine::PointerEventData&) { world.playSys().OnControlPanelClick(); }

void BoardSceneView::OnPayPalCardClick(engine::PointerEventData&) {
    if (payPalClick_) payPalClick_();
}

// Destroying the board object takes its child nodes with it. The handle is reset afterwards, so a
// second call finds nothing to destroy.
void BoardSceneView::Dispose() {
    BaseEntity::Dispose();
    if (engine::GameObject* obj = board_.Get()) engine::Object::Destroy(obj);
    board_.Reset();
}

}  // namespace tovrane
