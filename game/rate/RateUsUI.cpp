/*
 * Draws the rating windows and passes their clicks to the controllers. Opening the star window
 * renders the list, which fills `stars_`, and then lights the starting stars; a click relights
 * them and reports the star's index to the controller. The other two windows hold no state here
 * and bind just an action button and a close button. Absent views, buttons and controllers are
 * skipped, not treated as errors.
 */
#include "game/rate/RateUsUI.h"

#include "game/rate/RateUsUICtrl.h"
#include "services/ui/ItemViews.h"

namespace tovrane {

void RateStarItem::SetLit(bool lit) {
    // The view's `lit` controller uses page 1 for a lit star and page 0 for a dim one.
    if (view && view->lit) view->lit->SetSelectedIndex(lit ? 1 : 0);
}

RateStarItem* RateUsUI::StarOf(ui::GObject& item) {
    auto& cached = stars_[&item];
    if (!cached) {
        cached = ItemViews::Create<RateStarItem>(item.shared_from_this());
        RateStarItem* star = cached.get();
        if (star != nullptr && star->view) {
            // Attached at creation, so rendering the same item again adds no second handler. The
            // raw `star` stays valid because `stars_` owns it and drops no entry here.
            star->view->onClick.AddFunction([this, star](ui::EventContext&) { OnStarClick(*star); });
        }
    }
    return cached.get();
}

void RateUsUI::OnCreate() {
    if (!view) return;
    if (view->btn_close) {
        view->btn_close->onClick.AddFunction([this](ui::EventContext&) {
            if (ctrl) ctrl->CloseUI({});
        });
    }
}

void RateUsUI::OnOpen(const std::any& /*data*/) {
    if (!view || !view->list_star) return;
    view->list_star->itemRenderer = [this](int index, ui::GObject& item) { RenderStar(index, item); };
    // The renderer must be set before this and SetStars must come after it, since SetStars walks
    // the items that rendering put into `stars_`.
    view->list_star->SetNumItems(kStars);
    SetStars(kStartStar);
}

void RateUsUI::RenderStar(int index, ui::GObject& item) {
    RateStarItem* star = StarOf(item);
    if (star == nullptr) return;
    if (index >= kStars) {
        star->SetData({});
        return;
    }
    // The click handler reads this field when clicked, so a reused item reports its newest
    // position.
    star->index = index;
}

void RateUsUI::OnStarClick(RateStarItem& star) {
    const int index = star.index;
    // Lit first: the controller closes this window, which may then be gone.
    SetStars(index);
    if (ctrl) ctrl->OnStarRated(index);
}

void RateUsUI::SetStars(int index) {
    for (auto& [item, star] : stars_) {
        // With the starting index 3, stars 0 to 3 light up and star 4 stays dim.
        if (star) star->SetLit(star->index <= index);
    }
}

namespace {
// The action button calls `act` on the controller, the close button closes through it.
template <class Ctrl, class Button>
void BindButtons(Ctrl*& ctrl, const std::shared_ptr<Button>& action, void (Ctrl::*act)(),
                 const std::shared_ptr<ui::GButton>& close) {
    // The capture refers to the window's own `ctrl` member, not a copy, so each click sees the
    // controller held at that moment.
    if (action) action->onClick.AddFunction([&ctrl, act](ui::EventContext&) {
        if (ctrl) (ctrl->*act)();
    });
    if (close) close->onClick.AddFunction([&ctrl](ui::EventContext&) {
        if (ctrl) ctrl->CloseUI({});
    });
}
}  // namespace

void FullRateUI::OnCreate() {
    if (view) BindButtons(ctrl, view->btn_rate, &FullRateUICtrl::RateNow, view->btn_close);
}

void FeedBackUI::OnCreate() {
    if (view) BindButtons(ctrl, view->btn_feedback_, &FeedBackUICtrl::SendFeedback, view->btn_close);
}

}  // namespace tovrane
