/*
 * Keeps a tree of red badges, tells listeners when one changes and remembers the red ones across
 * restarts. A change starts at SetRed, climbs from node to parent through ChangeTo with an
 * announcement at each changed node, and ends in one save of the whole red set. The dispatcher
 * owns the nodes through its map, while parent and children are plain pointers between them.
 * Loading fills in the red state directly, without announcing or saving it.
 */
#include "framework/message/RedDotDispatcher.h"

#include <algorithm>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/log/LogUtil.h"
#include "platform/engine/Application.h"
#include "platform/engine/JsonReader.h"
#include "platform/engine/PlayerPrefs.h"

namespace tovrane {

// ---- nodes ----

bool RedDotNode::SetParent(RedDotNode* newParent) {
    // Walks from the new parent to its root. With A above B, putting A under B visits B, then A,
    // and is refused before any link is touched. A null parent skips the walk.
    for (const RedDotNode* above = newParent; above != nullptr; above = above->parent) {
        if (above == this) {
            LogUtil::LogErrorFormat("[RedDotNode]SetParent {0} under {1} would make a loop, refused", msgId.value(),
                                    newParent->msgId.value());
            return false;
        }
    }
    // Leaving early keeps the node's place among its siblings and avoids listing it twice.
    if (parent == newParent) return true;
    if (parent != nullptr && parent->children) std::erase(*parent->children, this);
    parent = newParent;
    if (newParent == nullptr) return true;
    if (!newParent->children) newParent->children = std::make_unique<std::vector<RedDotNode*>>();
    newParent->children->push_back(this);
    return true;
}

// The node's own state is not looked at, so a red leaf answers false.
bool RedDotNode::HasRedDescendant(const RedDotNode& node) {
    if (!node.children) return false;
    return std::any_of(node.children->begin(), node.children->end(),
                       [](const RedDotNode* child) { return child->isRed || HasRedDescendant(*child); });
}

bool RedDotNode::ChangeTo(bool value) {
    if (isRed == value) return false;
    // A node stays red while anything below it is.
    if (!value && children && HasRedDescendant(*this)) return false;
    // Set before the announcement, so listeners already read the new state, and before the parent
    // is asked, since a clearing parent checks its children. With B and C red under A, clearing B
    // leaves A red because of C; clearing C afterwards clears A too.
    isRed = value;
    if (owner_ != nullptr) owner_->Dispatch(*this);
    if (parent != nullptr) parent->ChangeTo(value);
    return true;
}

void RedDotNode::SetRed(bool value) {
    // Stored after any change, not only one that reaches a root: a walk that stops at an ancestor
    // already in that state still changed what is red.
    if (ChangeTo(value) && owner_ != nullptr) owner_->SaveRecordsIfChanged();
}

// ---- the tree ----

RedDotDispatcher::RedDotDispatcher() {
    if (!engine::Application::isQuitting()) LoadRecords();
}

RedDotNode& RedDotDispatcher::GetNode(RedDotMsgId msgId) {
    auto& slot = nodes_[msgId];
    if (!slot) {
        slot = std::make_unique<RedDotNode>(msgId, false);
        // Without an owner a node still changes state, but nothing is announced or stored.
        slot->owner_ = this;
    }
    return *slot;
}

RedDotNode* RedDotDispatcher::FindNode(RedDotMsgId msgId) const {
    auto it = nodes_.find(msgId);
    return it == nodes_.end() ? nullptr : it->second.get();
}

void RedDotDispatcher::AddListener(RedDotMsgId msgId, const Listener& listener) { listeners_.Add(msgId, listener); }

void RedDotDispatcher::RemoveListener(RedDotMsgId msgId, const Listener& listener) {
    listeners_.Remove(msgId, listener);
}

bool RedDotDispatcher::HasListener(RedDotMsgId msgId, const Listener& listener) const {
    return listeners_.Has(msgId, listener);
}

void RedDotDispatcher::Dispatch(const RedDotNode& node) { listeners_.Invoke(node.msgId, node, "RedDotDispatcher"); }

void RedDotDispatcher::Dispatch(RedDotMsgId msgId) {
    if (const RedDotNode* node = FindNode(msgId)) Dispatch(*node);
}

void RedDotDispatcher::ClearListeners() { listeners_.Clear(); }

void RedDotDispatcher::Dispose() {
    beforeRedDotRecords_.clear();
    nodes_.clear();
    listeners_.Clear();
    // Last, so the members are emptied while the instance still exists. The stored preference is
    // not touched here, so a later instance can load it again.
    SimpleSingleton::Dispose();
}

void RedDotDispatcher::LoadRecords() {
    if (!engine::PlayerPrefs::HasKey(RecordsKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(RecordsKey, "");
    std::string error;
    auto tree = engine::ParseJson(text, error);
    std::vector<RedDotMsgId> ids;
    bool readable = tree && tree->is_array();
    if (readable) {
        for (const auto& item : *tree) {
            // One bad item rejects the whole list: [3, -1] restores nothing, not even 3. Ids are
            // gathered aside first, so no node is made before every item has passed.
            if (!item.is_number_unsigned() || item.get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
                readable = false;
                break;
            }
            ids.emplace_back(item.get<std::uint32_t>());
        }
    }
    if (!readable) {
        // The stored text stays until the next change replaces it.
        LogUtil::LogError("[RedDotDispatcher]LoadRecords: the stored red dots are not a list of ids, none is red");
        return;
    }
    beforeRedDotRecords_ = std::move(ids);
    // Restored nodes are red themselves only: their windows hang them into the tree later.
    for (RedDotMsgId id : beforeRedDotRecords_) GetNode(id).isRed = true;
}

void RedDotDispatcher::SaveRecordsIfChanged() {
    std::vector<RedDotMsgId> red;
    // Walks the map in id order, so comparing with the last list shows a real difference in the
    // set. Red ancestors are included: with 4 and 9 red the stored text is [4,9].
    for (const auto& [id, node] : nodes_)
        if (node->isRed) red.push_back(id);
    if (red == beforeRedDotRecords_) return;
    beforeRedDotRecords_ = std::move(red);
    nlohmann::json list = nlohmann::json::array();
    for (RedDotMsgId id : beforeRedDotRecords_) list.push_back(id.value());
    engine::PlayerPrefs::SetString(RecordsKey, list.dump());
}

}  // namespace tovrane
