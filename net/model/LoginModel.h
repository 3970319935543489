#pragma once
// The read-only holder of the last accepted login reply, for every feature.
#include <cstdint>
#include <memory>
#include <optional>

#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseModel.h"

namespace tovrane {

class LoginModel : public BaseModel {
public:
    static constexpr const char* kName = "LoginModel";

    // The accepted reply (with its text, where features read which keys came); null before a login.
    std::shared_ptr<const S2C_reg_login> loginReply;
    std::optional<S2C_reg_login_data> loginData;
    std::int64_t sessionStartTime = 0;
    std::int32_t loginDays = 0;
    std::int32_t loginCount = 0;
    bool isFirstLoginDay = false;

    // The module table's login model; none without one.
    static LoginModel* Registered();

    // enable_funs of the configuration's modules_conf; true when any of it is missing.
    bool IsFunctionsEnabled() const;

protected:
    void OnInit() override {}
    void OnReset() override {}
    void OnDispose() override {}
};

}  // namespace tovrane
