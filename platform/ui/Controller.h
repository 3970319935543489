#pragma once
// A named set of pages of a component, one of them selected.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/PassList.h"
#include "platform/ui/Callback.h"
#include "platform/ui/Fwd.h"

namespace tovrane::ui {
class Gear;
}

namespace tovrane::ui {

class Controller {
public:
    // `selected` is the first page shown (0 when out of range).
    Controller(std::string name, std::vector<std::string> pages, int selected = 0);

    const std::string& name() const { return name_; }
    GComponent* parent() const { return parent_; }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    const std::string& GetPageName(int index) const;
    int GetPageIndex(std::string_view pageName) const;
    bool HasPage(std::string_view pageName) const { return GetPageIndex(pageName) >= 0; }

    // -1 only for a controller without pages.
    int selectedIndex() const { return selected_; }
    int previousIndex() const { return previous_; }
    void SetSelectedIndex(int index);
    const std::string& selectedPage() const;
    void SetSelectedPage(std::string_view pageName);

    // Raised after the selection changed to another page (and its gears were applied).
    Event<Controller&> onChanged;

    // Gears follow the selection; they add and remove themselves.
    void AddGear(Gear* gear) { gears_.Add(gear); }
    void RemoveGear(Gear* gear) { gears_.Remove(gear); }
    std::size_t gearCount() const { return gears_.Count(); }

private:
    friend class GComponent;

    std::string name_;
    std::vector<std::string> pages_;
    int selected_ = -1;
    int previous_ = -1;
    GComponent* parent_ = nullptr;
    engine::PassList<Gear*> gears_;
};

}  // namespace tovrane::ui
