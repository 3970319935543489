#pragma once
// The scrolling of a component: its content moves under a view the size of the component. Positions
// are in pixels of content from its top-left corner; fractions run 0..1 over the scrollable length.
// Touches drag the content (unless dragging is off); with bounce a drag may pull past an edge and
// springs back on release; in page mode a release settles on the nearest whole page.
#include <functional>
#include <memory>

#include "platform/ui/Callback.h"
#include "platform/ui/Fwd.h"
#include "platform/ui/PackageItem.h"
#include "platform/ui/UITicker.h"

namespace tovrane::ui {

class ScrollPane {
public:
    // Seconds an animated scroll or a spring-back takes.
    static constexpr float kAnimationTime = 0.3f;
    // How far a touch must move before it counts as a drag (and stops being a click).
    static constexpr float kDragThreshold = 10.0f;

    ScrollPane(GComponent& owner, const ScrollDesc& settings);
    ~ScrollPane();
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    GComponent& owner() const { return owner_; }
    ScrollDirection direction() const { return settings_.direction; }
    void SetDirection(ScrollDirection direction) { settings_.direction = direction; }
    bool touchEffect() const { return settings_.drag; }
    void SetTouchEffect(bool drag) { settings_.drag = drag; }
    bool bounceBackEffect() const { return settings_.bounce; }
    void SetBounceBackEffect(bool bounce) { settings_.bounce = bounce; }
    bool pageMode() const { return settings_.pageMode; }
    void SetPageMode(bool pageMode) { settings_.pageMode = pageMode; }
    ScrollBarDisplay scrollBarDisplay() const { return settings_.scrollBar; }
    void SetScrollBarDisplay(ScrollBarDisplay display) { settings_.scrollBar = display; }
    // Whether a bar would show now: always, never, or (auto) when the content is longer than the view.
    bool vtScrollBarShown() const;
    bool hzScrollBarShown() const;
    // A looping list wraps around instead of stopping at its ends.
    bool loop() const { return loop_; }
    void SetLoop(bool loop);

    float viewWidth() const;
    float viewHeight() const;
    float contentWidth() const;
    float contentHeight() const;
    // How far the content can move (0 when it fits).
    float scrollingPosX() const;
    float scrollingPosY() const;

    float posX() const { return pos_.x; }
    float posY() const { return pos_.y; }
    void SetPosX(float value, bool animated = false);
    void SetPosY(float value, bool animated = false);
    float percX() const;
    float percY() const;
    void SetPercX(float value, bool animated = false);
    void SetPercY(float value, bool animated = false);
    void ScrollTop(bool animated = false) { SetPercY(0.0f, animated); }
    void ScrollBottom(bool animated = false) { SetPercY(1.0f, animated); }
    void ScrollLeft(bool animated = false) { SetPercX(0.0f, animated); }
    void ScrollRight(bool animated = false) { SetPercX(1.0f, animated); }
    bool isBottomMost() const;
    bool isRightMost() const;

    // Brings a rectangle of the content into view; with setFirst it starts the view where it can.
    void ScrollToView(Vector2 position, Vector2 size, bool animated = false, bool setFirst = false);
    // The same for one of the owner's children.
    void ScrollToView(const GObject& child, bool animated = false, bool setFirst = false);

    int currentPageX() const;
    int currentPageY() const;
    void SetCurrentPageX(int page, bool animated = false);
    void SetCurrentPageY(int page, bool animated = false);

    bool isDragged() const { return dragged_; }
    bool isAnimating() const { return tickId_ != 0; }

    // After every change of the position.
    Event<> onScroll;
    // When a drag or an animated scroll comes to rest.
    Event<> onScrollEnd;

    // From the owner's touch handlers; points in the owner's space.
    void TouchBegin(Vector2 local);
    void TouchMove(Vector2 local);
    void TouchEnd();
    // The owner's content or view changed size: keep the position within the new bounds.
    void Refresh();

private:
    // A bar across `off` never shows.
    bool BarShown(ScrollDirection off, float content, float view) const;
    Vector2 Limit() const;
    Vector2 Clamp(Vector2 pos) const;
    void MoveTo(Vector2 pos, bool animated);
    void Apply(Vector2 pos);
    bool Tick(float dt);

    GComponent& owner_;
    ScrollDesc settings_;
    Vector2 pos_;
    Vector2 from_;
    Vector2 to_;
    float elapsed_ = 0.0f;
    bool loop_ = false;
    bool touching_ = false;
    bool dragged_ = false;
    Vector2 touchStart_;
    Vector2 lastTouch_;
    UITicker::Id tickId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace tovrane::ui
