#pragma once
// A list cell view with typed data W and its place in the list (-1 until its owner sets it). Data of
// another type does not compile, where an untyped cell would find out at run time.
#include <memory>

#include "services/ui/CellView.h"

namespace tovrane {

template <class T, class W>
class BaseListItem : public CellView<T> {
public:
    // None stays none, and still refreshes.
    virtual void SetData(std::shared_ptr<W> value) {
        data = std::move(value);
        this->Refresh();
    }

    std::shared_ptr<W> data;
    int index = -1;

protected:
    BaseListItem() = default;
    explicit BaseListItem(const ui::GComponentPtr& component) : CellView<T>(nullptr, component) {}
    BaseListItem(BaseUI* parent, const ui::GComponentPtr& component) : CellView<T>(parent, component) {}
};

}  // namespace tovrane
