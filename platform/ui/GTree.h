#pragma once
// A tree view: a list whose items are the shown nodes of a tree of nodes, each indented by its depth.
// A node's children show while it and all its parents are expanded.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/GList.h"

namespace tovrane::ui {

class GTreeNode {
public:
    explicit GTreeNode(bool isFolder = false) : isFolder_(isFolder) {}

    bool isFolder() const { return isFolder_; }
    std::any data;
    std::string text;

    bool expanded() const { return expanded_; }
    void SetExpanded(bool expanded);
    // Expands every parent up to the root, so this node shows.
    void ExpandToRoot();

    void AddChild(const std::shared_ptr<GTreeNode>& child);
    void RemoveChild(const GTreeNode* child);
    int numChildren() const { return static_cast<int>(children_.size()); }
    std::shared_ptr<GTreeNode> GetChildAt(int index) const;
    GTreeNode* parent() const { return parent_; }
    // 0 for the root's children.
    int level() const;
    GTree* tree() const;
    // The list item that shows this node, none while it is hidden.
    GObject* cell() const { return cell_; }

private:
    friend class GTree;

    bool isFolder_;
    bool expanded_ = false;
    std::vector<std::shared_ptr<GTreeNode>> children_;
    GTreeNode* parent_ = nullptr;
    GTree* tree_ = nullptr;  // set on the root node only
    GObject* cell_ = nullptr;
};

class GTree : public GList {
public:
    static constexpr std::string_view kTypeName = "GTree";
    using NodeRenderer = std::function<void(GTreeNode& node, GObject& item)>;

    GTree();
    ~GTree() override;
    std::string_view TypeName() const override { return kTypeName; }

    GTreeNode& rootNode() const { return *root_; }
    NodeRenderer treeNodeRender;
    float indent() const { return indent_; }
    void SetIndent(float indent);

    void ExpandAll(GTreeNode* node = nullptr);
    void CollapseAll(GTreeNode* node = nullptr);
    // Makes the items again from the shown nodes.
    void Refresh();
    std::vector<GTreeNode*> ShownNodes() const;

protected:
    float ItemCrossOffset(int childIndex) const override;

private:
    std::shared_ptr<GTreeNode> root_;
    std::vector<GTreeNode*> shown_;
    float indent_ = 30.0f;
};

}  // namespace tovrane::ui
