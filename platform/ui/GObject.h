#pragma once
// The base of everything in a UI tree: identity, place and size in its parent, touch events, disposal.
// Objects are always owned through std::shared_ptr (make them with std::make_shared or through a package);
// a parent holds its children, everyone else holds shared or weak pointers and asks isDisposed().
#include <any>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/EventContext.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/UITypes.h"

namespace tovrane::ui {

class GObject : public std::enable_shared_from_this<GObject> {
public:
    static constexpr std::string_view kTypeName = "GObject";

    GObject();
    virtual ~GObject();
    GObject(const GObject&) = delete;
    GObject& operator=(const GObject&) = delete;

    virtual std::string_view TypeName() const { return kTypeName; }

    // This object as T, or none when it is of another kind.
    template <class T>
    std::shared_ptr<T> As() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    float x() const { return position_.x; }
    float y() const { return position_.y; }
    Vector2 xy() const { return position_; }
    void SetXY(float x, float y);

    float width() const { return size_.x; }
    float height() const { return size_.y; }
    Vector2 size() const { return size_; }
    void SetSize(float width, float height);

    // The pivot is a fraction of the size. As an anchor, the position names the pivot's place in the
    // parent; otherwise it names the top-left corner and the pivot is only the centre of scaling.
    Vector2 pivot() const { return pivot_; }
    bool pivotAsAnchor() const { return pivotAsAnchor_; }
    void SetPivot(float x, float y, bool asAnchor = false);

    Vector2 scale() const { return scale_; }
    void SetScale(float x, float y) { scale_ = {x, y}; }

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // Degrees, clockwise, about the pivot. Kept for the renderer; hit-testing ignores it.
    float rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }
    // Drawn without colour.
    bool grayed() const { return grayed_; }
    void SetGrayed(bool grayed) { grayed_ = grayed; }

    // Whatever the code wants to keep with the object; the toolkit never reads it.
    const std::any& data() const { return data_; }
    void SetData(std::any data) { data_ = std::move(data); }

    // Keeps a side or the size of this object tied to its parent or a sibling (see Relations.h).
    void AddRelation(GObject* target, RelationType type);
    void RemoveRelation(GObject* target, RelationType type);
    Relations* relations() const { return relations_.get(); }
    // Takes the root's size; the pivot stays as it is, so an anchored window keeps its pivot's place.
    void MakeFullScreen();

    // On the root's tree: shown (transitions that auto-play start then).
    bool onStage() const { return onStage_; }

    bool visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }
    // Visible itself and not hidden through its group.
    bool IsShownByGroup() const;

    // An untouchable object and everything under it is skipped by hit-testing.
    bool touchable() const { return touchable_; }
    void SetTouchable(bool touchable) { touchable_ = touchable; }
    InputRouting inputRouting() const { return routing_; }
    void SetInputRouting(InputRouting routing) { routing_ = routing; }

    // Children with a higher order stay above those with a lower one; 0 keeps plain child order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order);

    // The per-page values of this object's properties, by its parent's controllers (see Gear.h).
    GearSet* gears() const { return gears_.get(); }
    GearSet& EnsureGears();

    std::shared_ptr<GGroup> group() const { return group_.lock(); }
    void SetGroup(const std::shared_ptr<GGroup>& group) { group_ = group; }

    GComponent* parent() const { return parent_; }
    void RemoveFromParent();

    // The package item this object was made from ("" and none for objects made in code).
    const std::string& resourceURL() const;
    const std::shared_ptr<const PackageItem>& packageItem() const { return packageItem_; }
    void SetPackageItem(std::shared_ptr<const PackageItem> item) { packageItem_ = std::move(item); }

    // Coordinates: parent space, this object's local space, and the space of the root of its tree.
    Vector2 LocalToParent(Vector2 local) const;
    Vector2 ParentToLocal(Vector2 point) const;
    Vector2 LocalToRoot(Vector2 local) const;
    Vector2 RootToLocal(Vector2 point) const;

    // The topmost object under a point given in the parent's space, or none.
    virtual GObject* HitTest(Vector2 parentPoint);

    bool isDisposed() const { return disposed_; }
    // Leaves the parent, drops listeners and, for containers, disposes the children.
    virtual void Dispose();

    UIEvent onClick;
    UIEvent onTouchBegin;
    UIEvent onTouchMove;
    UIEvent onTouchEnd;

protected:
    // The widget's own reaction, run before the listeners of the same event.
    virtual void HandleTouchBegin(EventContext&) {}
    virtual void HandleTouchMove(EventContext&) {}
    virtual void HandleTouchEnd(EventContext&) {}
    virtual void HandleClick(EventContext&) {}
    virtual void HandleSizeChanged() {}
    virtual void HandleStageChanged() {}

    bool ContainsLocal(Vector2 local) const;

private:
    friend class GComponent;
    friend class GRoot;
    friend class Relations;

    void SetOnStage(bool onStage);
    void GeometryChanged(Vector2 oldPosition, Vector2 oldSize);

    std::string name_;
    Vector2 position_;
    Vector2 size_;
    Vector2 pivot_;
    Vector2 scale_{1.0f, 1.0f};
    float alpha_ = 1.0f;
    float rotation_ = 0.0f;
    bool pivotAsAnchor_ = false;
    bool grayed_ = false;
    bool onStage_ = false;
    bool visible_ = true;
    bool touchable_ = true;
    bool disposed_ = false;
    InputRouting routing_ = InputRouting::Pass;
    int sortingOrder_ = 0;
    std::weak_ptr<GGroup> group_;
    GComponent* parent_ = nullptr;
    std::shared_ptr<const PackageItem> packageItem_;
    std::any data_;
    std::unique_ptr<Relations> relations_;  // made on first use: most objects keep none
    std::unique_ptr<GearSet> gears_;
};

}  // namespace tovrane::ui
