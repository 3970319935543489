#pragma once
// A list of items made from package components. The item renderer fills an item for an index; a virtual
// list keeps only the items that fit its view and renders them again as it scrolls.
#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/GComponent.h"
#include "platform/ui/GObjectPool.h"

namespace tovrane::ui {

enum class ListLayout { Column, Row };
enum class ListSelectionMode { Single, None };

class GList : public GComponent {
public:
    static constexpr std::string_view kTypeName = "GList";
    using ItemRenderer = std::function<void(int index, GObject& item)>;

    GList();
    std::string_view TypeName() const override { return kTypeName; }

    ItemRenderer itemRenderer;
    // A click on an item: the context's item is the item, its sender the list. It follows the item's
    // own click listeners, so an item that stops the click's propagation keeps it from the list.
    UIEvent onClickItem;

    const std::string& defaultItem() const { return defaultItem_; }
    void SetDefaultItem(std::string url);
    ListLayout layout() const { return layout_; }
    void SetLayout(ListLayout layout);
    float lineGap() const { return lineGap_; }
    void SetLineGap(float gap);
    ListSelectionMode selectionMode() const { return selectionMode_; }
    void SetSelectionMode(ListSelectionMode mode) { selectionMode_ = mode; }

    // Items in code, from the pool (the default item when no URL is given).
    GObject* AddItemFromPool(std::string_view url = {});
    GObjectPtr GetFromPool(std::string_view url = {});
    void ReturnToPool(const GObjectPtr& object);
    void RemoveChildToPool(GObject* child);
    void RemoveChildrenToPool();
    GObjectPool& pool() { return pool_; }

    // Makes (or, for a virtual list, pretends to make) that many items and renders each.
    int numItems() const;
    void SetNumItems(int count);

    // Needs a default item; stays virtual afterwards.
    void SetVirtual();
    bool isVirtual() const { return virtual_; }
    // A virtual list whose items repeat for ever in both directions: after the last comes the first.
    void SetVirtualAndLoop();
    bool isLooping() const { return loop_; }
    // Re-renders the items in view, after the data behind them changed.
    void RefreshVirtualList();

    // Scrolls so the item starts the view, as far as the content allows.
    void ScrollToView(int index, bool animated = false);
    // Along the list's direction; the scroll pane (scrollPane()) has the rest.
    float scrollPosition() const;

    Vector2 ContentSize() const override;
    Vector2 ScrollOffset() const override { return {}; }

    int ChildIndexToItemIndex(int childIndex) const;
    // -1 when the item is not in view.
    int ItemIndexToChildIndex(int itemIndex) const;

    int selectedIndex() const { return selected_; }
    void SetSelectedIndex(int index);
    void ClearSelection() { SetSelectedIndex(-1); }

    void Dispose() override;

protected:
    void HandleClick(EventContext& context) override;
    void HandleSizeChanged() override;
    void HandleScrolled() override;
    // Across the list's direction, where the item at a child index stands (a tree indents its nodes).
    virtual float ItemCrossOffset(int) const { return 0.0f; }

private:
    float ViewLength() const;
    float ItemLength(const GObject& item) const;
    float Stride() const;
    void ClampScroll();
    float ContentLength() const;
    int WrapIndex(int index) const;
    void Layout();
    void RenderVirtual();
    void ApplySelection();
    void ResizeChildren(int count);

    std::string defaultItem_;
    ListLayout layout_ = ListLayout::Column;
    ListSelectionMode selectionMode_ = ListSelectionMode::Single;
    float lineGap_ = 0.0f;
    bool virtual_ = false;
    int virtualCount_ = 0;
    int firstIndex_ = 0;
    float itemLength_ = 0.0f;
    bool loop_ = false;
    bool laying_ = false;
    int selected_ = -1;
    GObjectPool pool_;
};

}  // namespace tovrane::ui
