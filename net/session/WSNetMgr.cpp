// Placeholder bodies: the session is not connected to anything yet, so every send is refused.
#include "net/session/WSNetMgr.h"

namespace tovrane {

void WSNetMgr::Init() { ManagerFlags::Init(); }
void WSNetMgr::StartUp() { ManagerFlags::StartUp(); }
void WSNetMgr::DisposeBefore() { ManagerFlags::DisposeBefore(); }
void WSNetMgr::Dispose() { Singleton::Dispose(); }
void WSNetMgr::AddNoLogC2S(const std::string& name) { quietC2S_.push_back(name); }
void WSNetMgr::AddNoLogS2C(const std::string& name) { quietS2C_.push_back(name); }
bool WSNetMgr::Connect(ConnectCallback) { return false; }
void WSNetMgr::Close() {}
bool WSNetMgr::ImmediateSend(const BaseC2SJsonProto&) { return false; }
bool WSNetMgr::Send(const BaseC2SJsonProto&) { return false; }
bool WSNetMgr::SendRpc(BaseC2SJsonProto&) { return false; }
RpcTaskPtr WSNetMgr::SendRpcTask(BaseC2SJsonProto&) { return RpcTask::MakeCancelled(); }
void WSNetMgr::DispatchLocal(std::shared_ptr<BaseS2CJsonProto>) {}
void WSNetMgr::SetState(LoginState state) { state_ = state; }
bool WSNetMgr::IsLogEnabled() const { return false; }
bool WSNetMgr::IsAllSecure() const { return false; }
bool WSNetMgr::IsOnline() const { return false; }
const std::vector<std::shared_ptr<const BaseS2CJsonProto>>* WSNetMgr::GetResponses(std::int64_t) const { return nullptr; }
void WSNetMgr::ReceiveProtoMsg(std::string_view) {}
void WSNetMgr::ReceiveBinary(std::string_view) {}

}  // namespace tovrane
