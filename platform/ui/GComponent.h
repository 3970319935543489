#pragma once
// A container: ordered children, controllers and transitions. Components made from a package arrive
// with all three built in descriptor order, so code can take them by index.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/GObject.h"

namespace tovrane::ui {

struct ScrollDesc;

class GComponent : public GObject {
public:
    static constexpr std::string_view kTypeName = "GComponent";

    GComponent();
    ~GComponent() override;
    std::string_view TypeName() const override { return kTypeName; }

    // Children. A child with a sorting order above 0 stays above the plain ones whatever index it is given.
    GObject* AddChild(const GObjectPtr& child);
    GObject* AddChildAt(const GObjectPtr& child, int index);
    GObjectPtr RemoveChild(GObject* child, bool dispose = false);
    GObjectPtr RemoveChildAt(int index, bool dispose = false);
    void RemoveChildren(bool dispose = false);
    int numChildren() const { return static_cast<int>(children_.size()); }
    std::span<const GObjectPtr> children() const { return children_; }
    GObjectPtr GetChildAt(int index) const;
    GObjectPtr GetChild(std::string_view name) const;
    int GetChildIndex(const GObject* child) const;
    void SetChildIndex(GObject* child, int index);
    bool IsAncestorOf(const GObject* object) const;

    // The child at an index as T; none, with an error line, when the index is out of range or the child
    // is of another kind.
    template <class T>
    std::shared_ptr<T> GetChildAt(int index) const {
        auto child = GetChildAt(index);
        if (!child) return nullptr;
        auto typed = child->template As<T>();
        if (!typed) ReportWrongKind(index, *child, T::kTypeName);
        return typed;
    }
    template <class T>
    std::shared_ptr<T> GetChild(std::string_view name) const {
        auto child = GetChild(name);
        return child ? child->template As<T>() : nullptr;
    }

    void AddController(std::shared_ptr<Controller> controller);
    int numControllers() const { return static_cast<int>(controllers_.size()); }
    std::shared_ptr<Controller> GetControllerAt(int index) const;
    std::shared_ptr<Controller> GetController(std::string_view name) const;

    void AddTransition(std::shared_ptr<Transition> transition);
    int numTransitions() const { return static_cast<int>(transitions_.size()); }
    std::shared_ptr<Transition> GetTransitionAt(int index) const;
    std::shared_ptr<Transition> GetTransition(std::string_view name) const;

    // An opaque component takes touches on its empty area; otherwise only its children do.
    bool opaque() const { return opaque_; }
    void SetOpaque(bool opaque) { opaque_ = opaque; }

    // Scrolling, for a component whose descriptor asks for it (a list always scrolls); none otherwise.
    ScrollPane* scrollPane() const { return scrollPane_.get(); }
    ScrollPane& SetupScroll(const ScrollDesc& settings);
    // The extent of the children from the component's top-left corner: what a scroll pane scrolls over.
    virtual Vector2 ContentSize() const;
    // Where the children are seen from: the scroll position for a scrolling component.
    virtual Vector2 ScrollOffset() const;

    // Whether the renderer may draw the children in one batch (state only).
    bool batching() const { return batching_; }
    void SetBatching(bool batching) { batching_ = batching; }

    // Runs once after a package built this component's children, controllers and transitions, so a
    // binding class can take them by index here.
    virtual void ConstructFromResource() {}

    GObject* HitTest(Vector2 parentPoint) override;
    void Dispose() override;

protected:
    void HandleTouchBegin(EventContext& context) override;
    void HandleTouchMove(EventContext& context) override;
    void HandleTouchEnd(EventContext& context) override;
    void HandleSizeChanged() override;
    void HandleStageChanged() override;
    // The scroll pane moved; the base shows the children from the new position.
    virtual void HandleScrolled() {}

private:
    friend class GObject;
    friend class ScrollPane;

    int ClampIndex(const GObject& child, int index) const;
    void ReplaceBySortingOrder(GObject& child);
    void ReportWrongKind(int index, const GObject& child, std::string_view wanted) const;

    std::vector<GObjectPtr> children_;
    std::vector<std::shared_ptr<Controller>> controllers_;
    std::vector<std::shared_ptr<Transition>> transitions_;
    std::unique_ptr<ScrollPane> scrollPane_;
    bool opaque_ = false;
    bool batching_ = false;
};

}  // namespace tovrane::ui
