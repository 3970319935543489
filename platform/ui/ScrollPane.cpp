#include "platform/ui/ScrollPane.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/GComponent.h"

namespace tovrane::ui {

namespace {
float Wrap(float value, float length) {
    if (length <= 0.0f) return 0.0f;
    const float r = std::fmod(value, length);
    return r < 0.0f ? r + length : r;
}
}  // namespace

ScrollPane::ScrollPane(GComponent& owner, const ScrollDesc& settings) : owner_(owner), settings_(settings) {}

ScrollPane::~ScrollPane() { UITicker::Instance().Remove(tickId_); }

void ScrollPane::SetLoop(bool loop) {
    loop_ = loop;
    Refresh();
}

float ScrollPane::viewWidth() const { return owner_.width(); }
float ScrollPane::viewHeight() const { return owner_.height(); }
float ScrollPane::contentWidth() const { return owner_.ContentSize().x; }
float ScrollPane::contentHeight() const { return owner_.ContentSize().y; }

Vector2 ScrollPane::Limit() const {
    const Vector2 content = owner_.ContentSize();
    Vector2 limit{std::max(0.0f, content.x - viewWidth()), std::max(0.0f, content.y - viewHeight())};
    if (settings_.direction == ScrollDirection::Vertical) limit.x = 0.0f;
    if (settings_.direction == ScrollDirection::Horizontal) limit.y = 0.0f;
    return limit;
}

float ScrollPane::scrollingPosX() const { return Limit().x; }
float ScrollPane::scrollingPosY() const { return Limit().y; }

bool ScrollPane::BarShown(ScrollDirection off, float content, float view) const {
    if (settings_.direction == off) return false;
    switch (settings_.scrollBar) {
        case ScrollBarDisplay::Visible:
            return true;
        case ScrollBarDisplay::Hidden:
            return false;
        case ScrollBarDisplay::Auto:
            return content > view;
    }
    return false;
}

bool ScrollPane::vtScrollBarShown() const {
    return BarShown(ScrollDirection::Horizontal, contentHeight(), viewHeight());
}

bool ScrollPane::hzScrollBarShown() const { return BarShown(ScrollDirection::Vertical, contentWidth(), viewWidth()); }

Vector2 ScrollPane::Clamp(Vector2 pos) const {
    if (loop_) {
        // A looping content has no ends: any position names a place in it.
        const Vector2 content = owner_.ContentSize();
        return {settings_.direction == ScrollDirection::Vertical ? 0.0f : Wrap(pos.x, content.x),
                settings_.direction == ScrollDirection::Horizontal ? 0.0f : Wrap(pos.y, content.y)};
    }
    const Vector2 limit = Limit();
    return {std::clamp(pos.x, 0.0f, limit.x), std::clamp(pos.y, 0.0f, limit.y)};
}

void ScrollPane::Apply(Vector2 pos) {
    if (pos == pos_) return;
    pos_ = pos;
    owner_.HandleScrolled();
    onScroll.Call();
}

void ScrollPane::MoveTo(Vector2 pos, bool animated) {
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    pos = Clamp(pos);
    if (!animated || loop_) {
        Apply(pos);
        return;
    }
    if (pos == pos_) return;
    from_ = pos_;
    to_ = pos;
    elapsed_ = 0.0f;
    tickId_ = UITicker::Instance().Add([this](float dt) { return Tick(dt); });
}

bool ScrollPane::Tick(float dt) {
    elapsed_ += dt;
    const bool done = elapsed_ >= kAnimationTime;
    const float k = done ? 1.0f : tween::EvaluateEase(tween::Ease::OutCubic, elapsed_, kAnimationTime, 0.0f, 0.0f);
    if (done) tickId_ = 0;
    // Scroll listeners and item renderers are outside code: they may stop this scroll or drop the pane.
    const std::weak_ptr<bool> alive = alive_;
    Apply(Vector2{from_.x + (to_.x - from_.x) * k, from_.y + (to_.y - from_.y) * k});
    if (alive.expired() || !done) return !alive.expired() && tickId_ != 0;
    onScrollEnd.Call();
    return false;
}

void ScrollPane::SetPosX(float value, bool animated) { MoveTo({value, pos_.y}, animated); }
void ScrollPane::SetPosY(float value, bool animated) { MoveTo({pos_.x, value}, animated); }

float ScrollPane::percX() const {
    const float limit = Limit().x;
    return limit > 0.0f ? std::clamp(pos_.x / limit, 0.0f, 1.0f) : 0.0f;
}

float ScrollPane::percY() const {
    const float limit = Limit().y;
    return limit > 0.0f ? std::clamp(pos_.y / limit, 0.0f, 1.0f) : 0.0f;
}

void ScrollPane::SetPercX(float value, bool animated) { SetPosX(Limit().x * std::clamp(value, 0.0f, 1.0f), animated); }
void ScrollPane::SetPercY(float value, bool animated) { SetPosY(Limit().y * std::clamp(value, 0.0f, 1.0f), animated); }

bool ScrollPane::isBottomMost() const { return pos_.y >= Limit().y; }
bool ScrollPane::isRightMost() const { return pos_.x >= Limit().x; }

void ScrollPane::ScrollToView(Vector2 position, Vector2 size, bool animated, bool setFirst) {
    Vector2 pos = pos_;
    if (setFirst) {
        pos = position;
    } else {
        // Move only as far as needed to show the whole rectangle (its start when it is larger than the view).
        if (position.y < pos.y) pos.y = position.y;
        else if (position.y + size.y > pos.y + viewHeight()) pos.y = std::min(position.y, position.y + size.y - viewHeight());
        if (position.x < pos.x) pos.x = position.x;
        else if (position.x + size.x > pos.x + viewWidth()) pos.x = std::min(position.x, position.x + size.x - viewWidth());
    }
    if (settings_.direction == ScrollDirection::Vertical) pos.x = pos_.x;
    if (settings_.direction == ScrollDirection::Horizontal) pos.y = pos_.y;
    MoveTo(pos, animated);
}

void ScrollPane::ScrollToView(const GObject& child, bool animated, bool setFirst) {
    ScrollToView(child.xy(), child.size(), animated, setFirst);
}

int ScrollPane::currentPageX() const {
    const float view = viewWidth();
    return view > 0.0f ? static_cast<int>(std::floor(pos_.x / view + 0.5f)) : 0;
}

int ScrollPane::currentPageY() const {
    const float view = viewHeight();
    return view > 0.0f ? static_cast<int>(std::floor(pos_.y / view + 0.5f)) : 0;
}

void ScrollPane::SetCurrentPageX(int page, bool animated) { SetPosX(static_cast<float>(page) * viewWidth(), animated); }
void ScrollPane::SetCurrentPageY(int page, bool animated) { SetPosY(static_cast<float>(page) * viewHeight(), animated); }

void ScrollPane::TouchBegin(Vector2 local) {
    if (!settings_.drag) return;
    UITicker::Instance().Remove(std::exchange(tickId_, 0));
    touching_ = true;
    dragged_ = false;
    touchStart_ = lastTouch_ = local;
}

void ScrollPane::TouchMove(Vector2 local) {
    if (!touching_) return;
    if (!dragged_) {
        const float dx = local.x - touchStart_.x;
        const float dy = local.y - touchStart_.y;
        const float along = settings_.direction == ScrollDirection::Vertical     ? std::fabs(dy)
                            : settings_.direction == ScrollDirection::Horizontal ? std::fabs(dx)
                                                                                  : std::max(std::fabs(dx), std::fabs(dy));
        if (along < kDragThreshold) return;
        dragged_ = true;
    }
    Vector2 pos{pos_.x - (local.x - lastTouch_.x), pos_.y - (local.y - lastTouch_.y)};
    lastTouch_ = local;
    if (settings_.direction == ScrollDirection::Vertical) pos.x = pos_.x;
    if (settings_.direction == ScrollDirection::Horizontal) pos.y = pos_.y;
    if (loop_) {
        Apply(Clamp(pos));
        return;
    }
    if (settings_.bounce) {
        // Past an edge the content follows the finger at half speed, up to half a view.
        const Vector2 limit = Limit();
        auto pull = [](float p, float old, float lim, float view) {
            if (p >= 0.0f && p <= lim) return p;
            const float edge = p < 0.0f ? 0.0f : lim;
            const float over = (p - old) * 0.5f + old - edge;
            return edge + std::clamp(over, -view * 0.5f, view * 0.5f);
        };
        pos = {pull(pos.x, pos_.x, limit.x, viewWidth()), pull(pos.y, pos_.y, limit.y, viewHeight())};
        Apply(pos);
    } else {
        Apply(Clamp(pos));
    }
}

void ScrollPane::TouchEnd() {
    if (!touching_) return;
    touching_ = false;
    if (!dragged_) return;
    Vector2 rest = Clamp(pos_);
    if (settings_.pageMode && !loop_) {
        const float w = viewWidth();
        const float h = viewHeight();
        if (w > 0.0f) rest.x = std::floor(rest.x / w + 0.5f) * w;
        if (h > 0.0f) rest.y = std::floor(rest.y / h + 0.5f) * h;
        rest = Clamp(rest);
    }
    if (rest == pos_) {
        onScrollEnd.Call();
    } else {
        MoveTo(rest, true);
    }
}

void ScrollPane::Refresh() {
    if (tickId_ != 0 || touching_) return;
    Apply(Clamp(pos_));
}

}  // namespace tovrane::ui
