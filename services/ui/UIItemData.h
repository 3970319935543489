#pragma once
// A list cell or panel view that knows its window, with untyped data.
#include <any>

#include "services/ui/CellView.h"

namespace tovrane {

template <class T>
class UIItemData : public CellView<T> {
public:
    virtual void SetData(std::any value) {
        data = std::move(value);
        this->Refresh();
    }

    std::any data;

protected:
    UIItemData() = default;
    explicit UIItemData(const ui::GComponentPtr& component) : CellView<T>(nullptr, component) {}
    UIItemData(BaseUI* parent, const ui::GComponentPtr& component) : CellView<T>(parent, component) {}
};

}  // namespace tovrane
