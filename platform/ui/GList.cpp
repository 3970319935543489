/*
 * Places items along one axis and moves them as the scroll pane moves, in one of two modes. A
 * plain list has a child for every item and places them in Layout; a virtual list has a few pooled
 * children, which RenderVirtual gives to whichever items are in view. Changes of count, layout,
 * gap, size or scroll position end in one of these two. Both let the pane correct its position
 * first, with laying_ set so that HandleScrolled does not start a second pass. Because the
 * children themselves are moved, ScrollOffset stays zero for a list.
 */
#include "platform/ui/GList.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/ui/GButton.h"
#include "platform/ui/ScrollPane.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

namespace {
constexpr std::string_view kTag = "[GList]";
}

GList::GList() {
    ScrollDesc settings;
    settings.direction = ScrollDirection::Vertical;
    SetupScroll(settings);
}

void GList::SetDefaultItem(std::string url) { defaultItem_ = std::move(url); }

float GList::scrollPosition() const {
    return layout_ == ListLayout::Column ? scrollPane()->posY() : scrollPane()->posX();
}

void GList::SetLayout(ListLayout layout) {
    layout_ = layout;
    scrollPane()->SetDirection(layout == ListLayout::Column ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
    // Zero makes RenderVirtual measure again along the new axis: an item 200 wide and 50 high is
    // 50 long in a column but 200 in a row.
    itemLength_ = 0.0f;
    virtual_ ? RenderVirtual() : Layout();
}

void GList::SetLineGap(float gap) {
    lineGap_ = gap;
    virtual_ ? RenderVirtual() : Layout();
}

GObjectPtr GList::GetFromPool(std::string_view url) {
    const std::string_view wanted = url.empty() ? std::string_view(defaultItem_) : url;
    if (wanted.empty()) {
        LogError(kTag, "'" + name() + "' has no default item and no item URL was given");
        return nullptr;
    }
    auto object = pool_.GetObject(wanted);
    if (!object) LogError(kTag, "'" + name() + "' cannot make an item of '" + std::string(wanted) + "'");
    return object;
}

GObject* GList::AddItemFromPool(std::string_view url) {
    auto object = GetFromPool(url);
    if (!object) return nullptr;
    GObject* added = AddChild(object);
    if (!virtual_) Layout();
    return added;
}

void GList::ReturnToPool(const GObjectPtr& object) { pool_.ReturnObject(object); }

// Removed without disposing, since AddChildAt refuses a disposed object and the item could not be
// used again.
void GList::RemoveChildToPool(GObject* child) {
    if (auto removed = RemoveChild(child)) pool_.ReturnObject(removed);
}

void GList::RemoveChildrenToPool() {
    while (numChildren() > 0) RemoveChildToPool(children().back().get());
}

int GList::numItems() const { return virtual_ ? virtualCount_ : numChildren(); }

void GList::ResizeChildren(int count) {
    while (numChildren() < count) {
        auto object = GetFromPool();
        // Stops when no item can be made or added, which would otherwise loop for ever. The list
        // may then be shorter than asked, so callers go by numChildren() afterwards.
        if (!object || AddChild(object) == nullptr) return;
    }
    while (numChildren() > count) RemoveChildToPool(children().back().get());
}

void GList::SetNumItems(int count) {
    count = std::max(count, 0);
    if (virtual_) {
        virtualCount_ = count;
        if (selected_ >= count) selected_ = -1;
        RenderVirtual();
        return;
    }
    ResizeChildren(count);
    if (selected_ >= numChildren()) selected_ = -1;
    // The renderer is outside code; re-read the child count in case it changed the list.
    for (int i = 0; i < numChildren(); ++i) {
        if (itemRenderer) itemRenderer(i, *children()[i]);
    }
    ApplySelection();
    // Comes after the renderer, which may have changed the length of an item.
    Layout();
}

void GList::SetVirtual() {
    if (virtual_) return;
    // A virtual list makes its children without naming a URL, so it depends on the default item.
    if (defaultItem_.empty()) {
        LogError(kTag, "'" + name() + "' cannot be virtual without a default item");
        return;
    }
    // The children already present set the item count and are then reused as the first ones in
    // view.
    virtualCount_ = numChildren();
    virtual_ = true;
    itemLength_ = 0.0f;
    RenderVirtual();
}

void GList::RefreshVirtualList() {
    if (virtual_) RenderVirtual();
}

float GList::ViewLength() const { return layout_ == ListLayout::Column ? height() : width(); }

float GList::ItemLength(const GObject& item) const {
    return layout_ == ListLayout::Column ? item.height() : item.width();
}

float GList::Stride() const { return itemLength_ + lineGap_; }

// Three items of 50 with a gap of 10 take 170, or 180 in a loop. A virtual list multiplies the one
// measured length, while a plain list adds up its children's own lengths.
float GList::ContentLength() const {
    if (virtual_) {
        if (virtualCount_ <= 0) return 0.0f;
        // A loop has a gap after its last item too, before the first comes round again.
        return static_cast<float>(virtualCount_) * Stride() - (loop_ ? 0.0f : lineGap_);
    }
    float content = 0.0f;
    for (const auto& child : children()) content += ItemLength(*child) + lineGap_;
    if (numChildren() > 0) content -= lineGap_;
    return content;
}

// Across the list the content is as wide as the view, which leaves nothing to scroll that way.
Vector2 GList::ContentSize() const {
    const float length = ContentLength();
    return layout_ == ListLayout::Column ? Vector2{width(), length} : Vector2{length, height()};
}

int GList::WrapIndex(int index) const {
    if (!loop_ || virtualCount_ <= 0) return index;
    // In C++ the remainder keeps the sign of the index: with 5 items, -1 gives -1 and becomes 4,
    // while 7 gives 2.
    const int r = index % virtualCount_;
    return r < 0 ? r + virtualCount_ : r;
}

void GList::ClampScroll() {
    // The pane keeps its position inside the content; a change it makes comes back through
    // HandleScrolled, which must not lay the list out again from inside this layout.
    laying_ = true;
    scrollPane()->Refresh();
    laying_ = false;
}

void GList::HandleScrolled() {
    if (laying_) return;
    virtual_ ? RenderVirtual() : Layout();
}

void GList::Layout() {
    if (virtual_) return;
    ClampScroll();
    // Scrolled by 80, with items of 50 and a gap of 10, the items start at -80, -20 and 40.
    float at = -scrollPosition();
    for (int i = 0; i < numChildren(); ++i) {
        GObject& child = *children()[i];
        if (layout_ == ListLayout::Column) {
            child.SetXY(ItemCrossOffset(i), at);
        } else {
            child.SetXY(at, ItemCrossOffset(i));
        }
        at += ItemLength(child) + lineGap_;
    }
}

void GList::RenderVirtual() {
    if (virtualCount_ == 0) {
        ResizeChildren(0);
        firstIndex_ = 0;
        ClampScroll();
        return;
    }
    // The first child is measured for all items, so a virtual list relies on items of equal
    // length. One child is made if there is none yet.
    if (itemLength_ <= 0.0f) {
        ResizeChildren(std::max(numChildren(), 1));
        if (numChildren() == 0) return;
        itemLength_ = ItemLength(*children()[0]);
    }
    const float stride = Stride();
    int inView = virtualCount_;
    if (stride > 0.0f) {
        // One more than fits, for the item cut at each end while scrolled between two.
        inView = std::min(virtualCount_, static_cast<int>(std::ceil(ViewLength() / stride)) + 1);
    }
    inView = std::max(inView, 1);
    // Must follow the measuring, as the content size depends on itemLength_, and come before the
    // position is read, as the pane may correct it.
    ClampScroll();
    const float scroll = scrollPosition();
    if (stride <= 0.0f) {
        firstIndex_ = 0;
    } else if (loop_) {
        // Left unwrapped, so it may lie outside the item range. Rounding down matters below zero:
        // -30 / 60 gives -1, the last item, not 0.
        firstIndex_ = static_cast<int>(std::floor(scroll / stride));
    } else {
        // Near the end the window stays full: with 10 items, 5 in view, a stride of 60 and a
        // scroll of 390, 6 becomes 5 and items 5 to 9 are shown. inView is at most virtualCount_,
        // so the upper limit is not negative.
        firstIndex_ = std::clamp(static_cast<int>(std::floor(scroll / stride)), 0, virtualCount_ - inView);
    }
    ResizeChildren(inView);
    for (int i = 0; i < numChildren(); ++i) {
        GObject& item = *children()[i];
        // Uses the unwrapped index so that a loop runs on without a jump: with 10 items, a stride
        // of 60 and a scroll of 570, item 9 stands at -30 and item 0 follows at 30.
        const float at = static_cast<float>(firstIndex_ + i) * stride - scroll;
        if (layout_ == ListLayout::Column) {
            item.SetXY(0.0f, at);
        } else {
            item.SetXY(at, 0.0f);
        }
        // Runs for every child in view on each pass, scrolling included. A child may have shown
        // another item before, so the renderer must set everything that differs between items.
        if (itemRenderer) itemRenderer(WrapIndex(firstIndex_ + i), item);
    }
    ApplySelection();
}

void GList::ScrollToView(int index, bool animated) {
    if (index < 0 || index >= numItems()) {
        LogError(kTag, "'" + name() + "': ScrollToView index " + std::to_string(index) + " out of range (" +
                           std::to_string(numItems()) + " items)");
        return;
    }
    float at = 0.0f;
    if (virtual_) {
        at = static_cast<float>(index) * Stride();
    } else {
        for (int i = 0; i < index; ++i) at += ItemLength(*children()[i]) + lineGap_;
    }
    if (layout_ == ListLayout::Column) {
        scrollPane()->SetPosY(at, animated);
    } else {
        scrollPane()->SetPosX(at, animated);
    }
}

void GList::SetVirtualAndLoop() {
    SetVirtual();
    // SetVirtual refuses a list without a default item, and looping is then left off as well.
    if (!virtual_) return;
    loop_ = true;
    scrollPane()->SetLoop(true);
    RenderVirtual();
}

int GList::ChildIndexToItemIndex(int childIndex) const {
    if (childIndex < 0 || childIndex >= numChildren()) return -1;
    return virtual_ ? WrapIndex(firstIndex_ + childIndex) : childIndex;
}

int GList::ItemIndexToChildIndex(int itemIndex) const {
    // In a loop, subtracting firstIndex_ is not enough: with 10 items and firstIndex_ 9, item 0 is
    // child 1, but 0 - 9 gives -9. So the children are searched.
    if (loop_) {
        for (int i = 0; i < numChildren(); ++i) {
            if (ChildIndexToItemIndex(i) == itemIndex) return i;
        }
        return -1;
    }
    const int child = virtual_ ? itemIndex - firstIndex_ : itemIndex;
    return child >= 0 && child < numChildren() ? child : -1;
}

// Takes an item index, not a child index, and -1 clears the selection. In mode None a valid index
// is ignored without an error line.
void GList::SetSelectedIndex(int index) {
    if (index < -1 || index >= numItems()) {
        LogError(kTag, "'" + name() + "': selected index " + std::to_string(index) + " out of range");
        return;
    }
    if (selectionMode_ == ListSelectionMode::None) return;
    selected_ = index;
    ApplySelection();
}

// Must run again whenever children come to stand for other items, because the selected state sits
// on the button while selected_ names the item.
void GList::ApplySelection() {
    for (int i = 0; i < numChildren(); ++i) {
        if (auto button = children()[i]->As<GButton>())
            button->SetSelected(ChildIndexToItemIndex(i) == selected_);
    }
}

void GList::HandleClick(EventContext& context) {
    // Climbs from the touched object to the direct child that contains it; a click on the list's
    // empty area ends at null and is dropped.
    GObject* item = context.target;
    while (item != nullptr && item->parent() != this) item = item->parent();
    if (item == nullptr) return;
    // Keeps the item alive through the listeners, which may remove it from the list.
    auto keep = item->weak_from_this().lock();
    const int index = ChildIndexToItemIndex(GetChildIndex(item));
    if (selectionMode_ == ListSelectionMode::Single) {
        // Set before the listeners run, so they already read the new selectedIndex().
        selected_ = index;
        ApplySelection();
    }
    EventContext itemContext;
    itemContext.sender = this;
    itemContext.target = context.target;
    itemContext.item = item;
    itemContext.position = context.position;
    itemContext.touchId = context.touchId;
    onClickItem.Call(itemContext);
    if (itemContext.isPropagationStopped()) context.StopPropagation();
}

void GList::HandleSizeChanged() {
    if (scrollPane() == nullptr) return;
    virtual_ ? RenderVirtual() : Layout();
}

void GList::Dispose() {
    if (isDisposed()) return;
    auto self = weak_from_this().lock();
    // Objects waiting in the pool are not children, so the base's RemoveChildren does not reach
    // them.
    pool_.Clear();
    GComponent::Dispose();
}

}  // namespace tovrane::ui
