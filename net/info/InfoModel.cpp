#include "net/info/InfoModel.h"

namespace tovrane {

void InfoModel::OnInit() {
    info_ = S2C_info_data{};
    current_ = this;
}

void InfoModel::OnDispose() {
    // Only our own: a newer model may have taken the slot already.
    if (current_ == this) current_ = nullptr;
}

Basic& InfoModel::EnsureBasic() {
    if (!info_.basic) info_.basic = std::make_shared<Basic>();
    return *info_.basic;
}

}  // namespace tovrane
