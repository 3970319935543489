#pragma once
// The language column texts are read from, and text lookups by row id or key with fallbacks.
// The column is chosen once the configuration tables are loaded (AppMsg::LocalConfigParseEnd):
// with the multi-language switch (AppSetting::UseLanguageTable) on, the device's language among the
// table's columns; with it off, the default country.
//
// LangueGameCtrl reads the same table but keeps its own current language and its own Instance.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "services/langue/LangueTableSource.h"
#include "services/module/BaseCtrl.h"

namespace tovrane {

class LangueCtrl : public BaseCtrl {
public:
    LangueCtrl();

    // Set while the controller is initialised.
    static LangueCtrl* Instance() { return instance_; }

    static bool IsMultiLangue();

    const std::vector<std::string>& LangueList() const { return langueList; }
    void SetLangueList(std::vector<std::string> list) { langueList = std::move(list); }
    const std::string& CurLangue() const { return curLangue; }
    void SetCurLangue(std::string langue) { curLangue = std::move(langue); }

    // Without a fallback: the switch is not checked, and a missing text answers the id in decimal
    // or the key itself. With one: the fallback at once when the switch is off, else when missing.
    std::string GetText(int id) const;
    std::string GetText(int id, std::string_view fallback) const;
    std::string GetText(std::string_view key) const;
    std::string GetText(std::string_view key, std::string_view fallback) const;

    void OnConfigLoaded(const std::any& param);

    // The columns that are not languages.
    std::vector<std::string> excludeFields;
    std::vector<std::string> langueList;
    std::string curLangue;
    LangueTableSource* langueModel = nullptr;

protected:
    void OnInit() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;
    virtual void LoadModel();
    // Where Instance lives; LangueGameCtrl keeps its own.
    virtual LangueCtrl* OwnInstance() const { return instance_; }
    virtual void SetInstance(LangueCtrl* self) { instance_ = self; }

private:
    template <class Row>
    std::string Lookup(const Row& row, std::string fallback) const;

    static inline LangueCtrl* instance_ = nullptr;
};

class LangueGameCtrl : public LangueCtrl {
public:
    static LangueGameCtrl* Instance() { return instance_; }

protected:
    LangueCtrl* OwnInstance() const override { return instance_; }
    void SetInstance(LangueCtrl* self) override { instance_ = static_cast<LangueGameCtrl*>(self); }

private:
    static inline LangueGameCtrl* instance_ = nullptr;
};

// Static front of LangueCtrl::Instance(); a text asked for without a live controller is its fallback.
struct LangueText {
    static bool IsMultiLangue() { return LangueCtrl::IsMultiLangue(); }
    static std::string GetText(int id);
    static std::string GetText(int id, std::string_view fallback);
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, std::string_view fallback);
};

// The same on LangueGameCtrl::Instance().
struct LangueGameText {
    static bool IsMultiLangue() { return LangueCtrl::IsMultiLangue(); }
    static std::string GetText(int id);
    static std::string GetText(int id, std::string_view fallback);
    static std::string GetText(std::string_view key);
    static std::string GetText(std::string_view key, std::string_view fallback);
};

}  // namespace tovrane
