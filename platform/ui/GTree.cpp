/*
 * Keeps a list in step with a tree of nodes. A change to a node climbs the parent links to the
 * root, finds the owning tree there and calls Refresh. Refresh walks the expanded nodes depth
 * first, sizes the list to match and pairs list items with nodes by position. A subtree not
 * attached to a tree finds no owner, so its changes just update flags and links.
 */
#include "platform/ui/GTree.h"

#include <algorithm>

namespace tovrane::ui {

void GTreeNode::SetExpanded(bool expanded) {
    if (expanded_ == expanded) return;
    expanded_ = expanded;
    if (GTree* t = tree()) t->Refresh();
}

void GTreeNode::ExpandToRoot() {
    bool changed = false;
    for (GTreeNode* n = parent_; n != nullptr; n = n->parent_) {
        // The node's own flag is left alone; remembering whether a parent was closed avoids
        // rebuilding the list for nothing.
        changed = changed || !n->expanded_;
        n->expanded_ = true;
    }
    if (GTree* t = tree(); changed && t != nullptr) t->Refresh();
}

void GTreeNode::AddChild(const std::shared_ptr<GTreeNode>& child) {
    // A node inside its own subtree would make the tree endless.
    for (GTreeNode* n = this; n != nullptr; n = n->parent_) {
        if (!child || n == child.get()) return;
    }
    // A child has one parent at a time. Adding it again to the same parent moves it to the end.
    if (child->parent_ != nullptr) child->parent_->RemoveChild(child.get());
    child->parent_ = this;
    children_.push_back(child);
    if (GTree* t = tree()) t->Refresh();
}

void GTreeNode::RemoveChild(const GTreeNode* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    // Keep it alive until the tree no longer lists it among the shown nodes.
    auto keep = *it;
    keep->parent_ = nullptr;
    children_.erase(it);
    if (GTree* t = tree()) t->Refresh();
}

std::shared_ptr<GTreeNode> GTreeNode::GetChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index] : nullptr;
}

int GTreeNode::level() const {
    int level = -1;
    // Counting starts at -1 because the root is no row: the root gives -1, its children 0, their
    // children 1.
    for (const GTreeNode* n = parent_; n != nullptr; n = n->parent_) ++level;
    return level;
}

GTree* GTreeNode::tree() const {
    const GTreeNode* n = this;
    while (n->parent_ != nullptr) n = n->parent_;
    return n->tree_;
}

GTree::GTree() : root_(std::make_shared<GTreeNode>(true)) {
    root_->tree_ = this;
    root_->expanded_ = true;
}

GTree::~GTree() { root_->tree_ = nullptr; }

void GTree::SetIndent(float indent) {
    indent_ = indent;
    Refresh();
}

std::vector<GTreeNode*> GTree::ShownNodes() const {
    std::vector<GTreeNode*> shown;
    // Parents come before their children, as rows read from top to bottom. The root itself is not
    // listed.
    std::function<void(const GTreeNode&)> walk = [&](const GTreeNode& node) {
        for (const auto& child : node.children_) {
            shown.push_back(child.get());
            if (child->expanded_) walk(*child);
        }
    };
    walk(*root_);
    return shown;
}

void GTree::ExpandAll(GTreeNode* node) {
    std::function<void(GTreeNode&)> walk = [&](GTreeNode& n) {
        // Nodes that are not folders keep their flag, even when they have children.
        if (n.isFolder_) n.expanded_ = true;
        for (const auto& c : n.children_) walk(*c);
    };
    walk(node != nullptr ? *node : *root_);
    Refresh();
}

void GTree::CollapseAll(GTreeNode* node) {
    std::function<void(GTreeNode&)> walk = [&](GTreeNode& n) {
        // The root has no row to open it again, so it stays expanded.
        if (&n != root_.get()) n.expanded_ = false;
        for (const auto& c : n.children_) walk(*c);
    };
    walk(node != nullptr ? *node : *root_);
    Refresh();
}

void GTree::Refresh() {
    if (isDisposed()) return;
    const auto shown = ShownNodes();
    std::function<void(GTreeNode&)> clear = [&](GTreeNode& n) {
        n.cell_ = nullptr;
        for (const auto& c : n.children_) clear(*c);
    };
    // Hidden nodes must report no cell, so the whole tree is cleared before the shown nodes are
    // paired again.
    clear(*root_);
    // Set before the item count changes, so an ItemCrossOffset call made meanwhile reads the new
    // rows.
    shown_ = shown;
    SetNumItems(static_cast<int>(shown.size()));
    for (int i = 0; i < numChildren() && i < static_cast<int>(shown.size()); ++i) {
        GObject& cell = *children()[i];
        GTreeNode& node = *shown[i];
        node.cell_ = &cell;
        if (treeNodeRender) treeNodeRender(node, cell);
    }
}

float GTree::ItemCrossOffset(int childIndex) const {
    if (childIndex < 0 || childIndex >= static_cast<int>(shown_.size())) return 0.0f;
    // With the default indent of 30, a node at level 2 starts at 60.
    return static_cast<float>(shown_[childIndex]->level()) * indent_;
}

}  // namespace tovrane::ui
