// Server texts through the player-info and balance handlers: whatever the text, the handlers log
// and keep the held record, never crash. Each input is also tried as a login reply's merge.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "net/info/InfoCtrl.h"
#include "net/info/InfoModel.h"
#include "net/info/PlayerBalances.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"
#include "platform/engine/Log.h"
#include "services/module/ModuleMgr.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tovrane;
    static const bool ready = [] {
        fuzz::TheEngine();
        ProtoCodec::logEnabled = false;
        ProtoRegistry::RegisterAll();
        ModuleMgr::Instance()->RegisterModel("InfoModel", std::make_shared<InfoModel>());
        ModuleMgr::Instance()->RegisterCtrl("InfoCtrl", std::make_shared<InfoCtrl>());
        ModuleMgr::Instance()->InitModule();
        return true;
    }();
    (void)ready;
    auto message = ProtoCodec::ReadServerText(fuzz::AsText(data, size));
    if (message) {
        InfoCtrl* ctrl = InfoCtrl::Instance();
        PlayerBalances& balances = PlayerBalances::Instance();
        ctrl->OnS2CInfo(*message);
        ctrl->OnS2CInvited(*message);
        ctrl->MergeLoginInfo(*message);
        balances.OnInfo(*message);
        balances.OnUpdateUsd(*message);
        balances.OnUpdateCredit(*message);
        balances.OnUpdateSpecCoin(*message);
    }
    engine::LogSink::Instance().Clear();
    return 0;
}
