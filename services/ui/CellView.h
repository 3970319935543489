#pragma once
// What UIItemData and BaseListItem share: the owning window, the cell's component and the same
// component seen as its binding T. Made only by ItemViews::Create, which runs Init after
// construction; the owner calls Dispose when it drops the cell. A component that is not a T fails
// the construction: an error line, and ItemViews::Create answers none.
#include <memory>

#include "framework/log/LogUtil.h"
#include "platform/engine/ListenerHolders.h"
#include "platform/ui/GComponent.h"
#include "services/ui/ItemViews.h"

namespace tovrane {

class BaseUI;

template <class T>
class CellView {
public:
    virtual ~CellView() = default;
    CellView(const CellView&) = delete;
    CellView& operator=(const CellView&) = delete;

    // Subclasses look up their models and make their timers here, after the base's.
    virtual void Init() { AddListeners(); }
    // Subclasses destroy their timers and drop their models here, after the base's. Whatever the
    // cell left registered goes with it (reported in debug builds).
    virtual void Dispose() {
        RemoveListeners();
        engine::ListenerHolders::Release(this);
    }
    virtual void Refresh() {}
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}

    BaseUI* parentUI = nullptr;
    ui::GComponentPtr gComponent;
    std::shared_ptr<T> view;

protected:
    CellView() = default;
    CellView(BaseUI* parent, const ui::GComponentPtr& component) : parentUI(parent) {
        if (!component) return;
        gComponent = component;
        view = std::dynamic_pointer_cast<T>(component);
        if (!view) {
            failed_ = true;
            LogUtil::LogErrorFormat("[UIItemData]Component {0} ({1}) is not a {2}", component->name(),
                                    component->TypeName(), item_views_detail::BindingName<T>());
        }
    }

private:
    friend struct ItemViews;
    bool ConstructionFailed() const { return failed_; }
    void RunCreateHooks() { Init(); }

    bool failed_ = false;
};

}  // namespace tovrane
