#pragma once
// The client's one copy of the server's player record. It is made empty when the model initialises
// and never replaced: merges (InfoCtrl, the balance store) write into it.
#include <memory>

#include "net/protocol/ProtoRecords.h"
#include "services/module/BaseModel.h"

namespace tovrane {

class InfoModel : public BaseModel {
public:
    // The live model, between its init and its dispose.
    static InfoModel* Current() { return current_; }

    S2C_info_data& Info() { return info_; }
    const S2C_info_data& Info() const { return info_; }

    Basic* GetBasic() const { return info_.basic.get(); }
    Invite* GetInvite() const { return info_.invite.get(); }
    InviteWakeup* GetInviteWakeup() const { return info_.invite_wakeup.get(); }
    // The held `basic`, made empty first when none is held.
    Basic& EnsureBasic();

protected:
    void OnInit() override;
    void OnReset() override {}
    void OnDispose() override;

private:
    S2C_info_data info_;
    static inline InfoModel* current_ = nullptr;
};

}  // namespace tovrane
