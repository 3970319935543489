/*
 * Forwards a redeem to the live session and reads the mobile from the current player model,
 * answering with a cancelled wait or the empty text without one.
 */
#include "economy/exchange/RedeemSessionPort.h"

#include "net/info/InfoModel.h"
#include "net/session/WSNetMgr.h"

namespace tovrane {

RpcTaskPtr RedeemSessionPort::SendRpcTask(BaseC2SJsonProto& message) {
    if (!WSNetMgr::HasInstance()) return RpcTask::MakeCancelled();
    return WSNetMgr::Instance()->SendRpcTask(message);
}

std::string RedeemSessionPort::Mobile() {
    const InfoModel* model = InfoModel::Current();
    if (model == nullptr || !model->Info().personal) return {};
    return model->Info().personal->mobile;
}

}  // namespace tovrane
