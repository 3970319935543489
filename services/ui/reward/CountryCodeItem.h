#pragma once
// One row of the country dialling-code list: "<name>(+<code>)" beside the country's flag. A click
// tells the code-request window the choice (UICtrlMsg CountrySelected with the CountryCodeInfo)
// and then closes the list (CloseCountryListDialogUI).
#include <any>
#include <memory>
#include <optional>
#include <string>

#include "platform/ui/EventContext.h"
#include "platform/ui/GComponent.h"
#include "services/ui/BaseItemView.h"

namespace tovrane {

struct CountryCodeInfo {
    std::string code;
    std::string iconKey;
    std::string countryName;
};

// Over any component whose first text field is the label and first loader the flag.
class CountryCodeItem : public BaseItemView<ui::GComponent> {
public:
    void InitView() override;
    void InitEvents() override;
    // Takes a CountryCodeInfo; anything else clears the row's data.
    void SetData(std::any value) override;
    void Refresh() override;
    void RemoveListeners() override;

    const std::optional<CountryCodeInfo>& info() const { return info_; }
    std::shared_ptr<ui::GTextField> text;
    std::shared_ptr<ui::GLoader> icon;

private:
    friend struct ItemViews;
    using BaseItemView::BaseItemView;
    void OnClick(ui::EventContext& context);

    std::optional<CountryCodeInfo> info_;
};

}  // namespace tovrane
