#pragma once
// Puts the cash-out area's tables into the table registry and its models into the module factory
// under their table names; start-up calls it before the tables are registered and the module
// table is walked.
namespace tovrane {

struct EconomyModules {
    static void Register();
};

}  // namespace tovrane
