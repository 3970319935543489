/*
 * Holds the selection of a page and carries out a change in a fixed order: check the index, store
 * the old and new selection, apply the gears, then raise onChanged. Selecting by name finds the
 * index and takes the same path. A bad index or name is logged and changes nothing.
 */
#include "platform/ui/Controller.h"

#include "platform/ui/Gear.h"
#include "platform/ui/UILog.h"

namespace tovrane::ui {

namespace {
// GetPageName returns a reference, so the empty result needs an object that outlives the call.
const std::string kNoPage;
}

// An index out of range falls back to 0: with three pages, 5 selects page 0. Without pages it is
// -1. pages_ must stay declared before selected_, which reads it.
Controller::Controller(std::string name, std::vector<std::string> pages, int selected)
    : name_(std::move(name)),
      pages_(std::move(pages)),
      selected_(pages_.empty() ? -1 : (selected >= 0 && selected < static_cast<int>(pages_.size()) ? selected : 0)) {}

const std::string& Controller::GetPageName(int index) const {
    if (index < 0 || index >= pageCount()) return kNoPage;
    return pages_[index];
}

int Controller::GetPageIndex(std::string_view pageName) const {
    for (int i = 0; i < pageCount(); ++i) {
        // If two pages share a name, the first one is found.
        if (pages_[i] == pageName) return i;
    }
    return -1;
}

void Controller::SetSelectedIndex(int index) {
    if (index < 0 || index >= pageCount()) {
        LogError("[Controller]", "'" + name_ + "': page index " + std::to_string(index) + " out of range (" +
                                     std::to_string(pageCount()) + " pages)");
        return;
    }
    // Selecting the current page again applies no gears, raises no event and keeps previous_.
    if (index == selected_) return;
    previous_ = selected_;
    selected_ = index;
    const int page = selected_;
    gears_.ForEach([page](Gear* gear) { gear->Apply(page, true); });
    onChanged.Call(*this);
}

const std::string& Controller::selectedPage() const { return GetPageName(selected_); }

void Controller::SetSelectedPage(std::string_view pageName) {
    const int index = GetPageIndex(pageName);
    if (index < 0) {
        LogError("[Controller]", "'" + name_ + "': no page '" + std::string(pageName) + "'");
        return;
    }
    SetSelectedIndex(index);
}

}  // namespace tovrane::ui
