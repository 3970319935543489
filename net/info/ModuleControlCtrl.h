#pragma once
// Lets the "ModuleControl" table switch small features off and limit their uses per day. The uses
// of the day live in the preferences record's `moduleControlDict` (server-synced, so they survive
// restarts and follow the player), and are cleared when a new calendar day's login is seen
// (CtrlMsg::NewDay). A feature asks CanUseModule before it offers a module and reports each use.
#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "services/module/BaseCtrl.h"

namespace tovrane {

class ModuleControlVOModel;

class ModuleControlCtrl : public BaseCtrl {
public:
    // The live controller, between its init and its dispose.
    static ModuleControlCtrl* Instance() { return instance_; }

    // True when the table has a row for the key and it is closed; a key without a row is open.
    bool IsModuleClosed(std::string_view key) const;
    // -1 without a row; else the first login day's limit on login day 1, the usual one otherwise.
    std::int32_t GetUseLimit(std::string_view key) const;
    // The key's uses today, 0 when none is counted.
    std::int32_t GetUseCount(std::string_view key) const;
    bool CanUseModule(std::string_view key, bool ignoreLimit) const;
    // Counts one use; true when it was counted. The use that reaches the limit raises
    // CtrlMsg::ModuleUseLimitReached with the key; a use that ignores the limit never does.
    bool UseModule(std::string_view key, bool ignoreLimit);

    void OnNewLoginDay(const std::any& param);

protected:
    void OnInit() override;
    void OnStartUp() override;
    void OnDispose() override;
    void Listen(Subscriptions& on) override;

private:
    void SaveCounts();

    ModuleControlVOModel* table_ = nullptr;
    static inline ModuleControlCtrl* instance_ = nullptr;
};

}  // namespace tovrane
