#pragma once
// The view object of a self-contained piece of a window (a card, a panel, a list cell drawn by its
// owner): the component seen as its binding T, the data last given, and the two dispatchers it talks
// to. Made only by ItemViews::Create, which runs InitView and then InitEvents after construction
// (C++ cannot run a subclass's hooks from the base constructor). The owner calls RemoveListeners
// when it drops the view; the base never does.
#include <any>
#include <memory>

#include "framework/log/LogUtil.h"
#include "framework/message/Dispatchers.h"
#include "platform/ui/GComponent.h"
#include "services/ui/ItemViews.h"

namespace tovrane {

template <class T>
class BaseItemView {
public:
    virtual ~BaseItemView() = default;
    BaseItemView(const BaseItemView&) = delete;
    BaseItemView& operator=(const BaseItemView&) = delete;

    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    // Subclasses take the widgets of `view` into fields and look up their models here.
    virtual void InitView() {}
    // Subclasses register their widgets' handlers here; the base adds the message listeners.
    virtual void InitEvents() { AddListeners(); }
    // Subclasses keeping a typed copy store it first, then call the base.
    virtual void SetData(std::any value) {
        data = std::move(value);
        Refresh();
    }
    virtual void Refresh() {}

    // None when the component given was not a T.
    std::shared_ptr<T> view;
    UICtrlDispatcher* uiCtrlDispatcher = &UICtrlDispatcher::Instance();
    CtrlDispatcher* ctrlDispatcher = &CtrlDispatcher::Instance();
    std::any data;

protected:
    explicit BaseItemView(const ui::GObjectPtr& component) {
        if (!component) return;
        view = std::dynamic_pointer_cast<T>(component);
        if (!view) {
            LogUtil::LogErrorFormat("[BaseItemView]Component {0} ({1}) is not a {2}", component->name(),
                                    component->TypeName(), item_views_detail::BindingName<T>());
        }
    }

private:
    friend struct ItemViews;
    void RunCreateHooks() {
        InitView();
        InitEvents();
    }
};

}  // namespace tovrane
