/*
 * Keeps the current language column and reads texts from the language table with fallbacks. OnInit
 * publishes the controller and picks the table source; the message subscribed in Listen later
 * fills langueList and curLangue, which the lookups then read. The static fronts go through
 * Forward to the controller that is live at the time of the call, or to the fallback when there is
 * none.
 */
#include "services/langue/LangueCtrl.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <type_traits>

#include "framework/launch/AppSetting.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/text/Blank.h"
#include "services/langue/LangueModelSource.h"
#include "services/langue/LangueUtil.h"

namespace tovrane {

LangueCtrl::LangueCtrl() : excludeFields{"id", "key", "keyDesc", "desc"} {}

bool LangueCtrl::IsMultiLangue() { return AppSetting::UseLanguageTable; }

void LangueCtrl::OnInit() {
    SetInstance(this);
    LoadModel();
}

void LangueCtrl::OnDispose() {
    // Only our own: a newer controller may have taken the slot already.
    if (OwnInstance() == this) SetInstance(nullptr);
    // The source is borrowed, not freed here; from now on lookups on this object answer their
    // fallback.
    langueModel = nullptr;
}

// Keeps a plain pointer taken once. A source set later is not noticed, and one that is in use must
// live as long as the controller uses it.
void LangueCtrl::LoadModel() {
    // The "Langue" table unless another source was set (tests set a fixture).
    langueModel = LangueTableSource::Current();
    if (langueModel == nullptr) langueModel = &LangueModelSource::Default();
}

void LangueCtrl::Listen(Subscriptions& on) {
    on.To<&LangueCtrl::OnConfigLoaded>(AppDispatcher::Instance(), AppMsg::LocalConfigParseEnd, this);
}

void LangueCtrl::OnConfigLoaded(const std::any& /*param*/) {
    if (!IsMultiLangue()) {
        curLangue = AppSetting::DefaultCountry;
        return;
    }
    // Cleared before the column check, so a table without rows leaves an empty list while
    // curLangue keeps its earlier value.
    langueList.clear();
    const std::vector<std::string> columns = langueModel ? langueModel->FieldKeys() : std::vector<std::string>{};
    if (columns.empty()) return;
    // Columns "id", "key", "zh_CN", "en_US" leave "zh_CN" and "en_US", in table order.
    for (const std::string& column : columns) {
        if (std::find(excludeFields.begin(), excludeFields.end(), column) == excludeFields.end()) {
            langueList.push_back(column);
        }
    }
    curLangue = LangueUtil::ChooseLangue(langueList);
}

// Tries the current language, then AppSetting::DefaultLanguage, then the fallback. A blank cell
// counts as missing, so a row not yet translated shows the default language's text. Row is an int
// id or a string_view key and selects the matching Text overload.
template <class Row>
std::string LangueCtrl::Lookup(const Row& row, std::string fallback) const {
    if (langueModel == nullptr) return fallback;
    // Before a language is chosen the current column is none: only the default column is read.
    if (!curLangue.empty()) {
        if (std::string text = langueModel->Text(row, curLangue); !IsBlank(text)) return text;
    }
    if (std::string text = langueModel->Text(row, AppSetting::DefaultLanguage); !IsBlank(text)) return text;
    return fallback;
}

std::string LangueCtrl::GetText(int id) const { return Lookup(id, std::to_string(id)); }

std::string LangueCtrl::GetText(int id, std::string_view fallback) const {
    if (!IsMultiLangue()) return std::string(fallback);
    return Lookup(id, std::string(fallback));
}

std::string LangueCtrl::GetText(std::string_view key) const { return Lookup(key, std::string(key)); }

std::string LangueCtrl::GetText(std::string_view key, std::string_view fallback) const {
    if (!IsMultiLangue()) return std::string(fallback);
    return Lookup(key, std::string(fallback));
}

namespace {

// Ctrl is a parameter because the two fronts have different controller types, each with its own
// instance.
template <class Ctrl, class Row>
std::string Forward(Ctrl* ctrl, const Row& row) {
    if (ctrl != nullptr) return ctrl->GetText(row);
    // if constexpr is needed here: std::to_string takes no string_view, and std::string cannot be
    // built from an int, so just the fitting branch may be compiled for each Row.
    if constexpr (std::is_same_v<Row, int>) return std::to_string(row);
    else return std::string(row);
}

// Without a controller, id 7 with fallback "x" gives "x", as a live one does with the language
// switch off.
template <class Ctrl, class Row>
std::string Forward(Ctrl* ctrl, const Row& row, std::string_view fallback) {
    return ctrl != nullptr ? ctrl->GetText(row, fallback) : std::string(fallback);
}

}  // namespace

std::string LangueText::GetText(int id) { return Forward(LangueCtrl::Instance(), id); }
std::string LangueText::GetText(int id, std::string_view fallback) { return Forward(LangueCtrl::Instance(), id, fallback); }
std::string LangueText::GetText(std::string_view key) { return Forward(LangueCtrl::Instance(), key); }
std::string LangueText::GetText(std::string_view key, std::string_view fallback) {
    return Forward(LangueCtrl::Instance(), key, fallback);
}

std::string LangueGameText::GetText(int id) { return Forward(LangueGameCtrl::Instance(), id); }
std::string LangueGameText::GetText(int id, std::string_view fallback) {
    return Forward(LangueGameCtrl::Instance(), id, fallback);
}
std::string LangueGameText::GetText(std::string_view key) { return Forward(LangueGameCtrl::Instance(), key); }
std::string LangueGameText::GetText(std::string_view key, std::string_view fallback) {
    return Forward(LangueGameCtrl::Instance(), key, fallback);
}

}  // namespace tovrane
