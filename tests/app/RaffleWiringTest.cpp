// The raffle's model and controller are live modules of the booted app: the controller answers
// its messages and the model is the one the registry hands out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/raffle/RaffleCtrl.h"
#include "features/raffle/RaffleModel.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/CtrlMsg.h"
#include "framework/port/Port.h"
#include "net/protocol/ProtoCodec.h"
#include "services/app/AppFacade.h"
#include "services/module/ModuleMgr.h"
#include "tests/app/BootFixture.h"

namespace tovrane {
namespace {

struct NotedSends final : RaffleServerPort {
    std::vector<std::string> sent;
    bool Send(const BaseC2SJsonProto& message) override {
        sent.push_back(ProtoCodec::ToJsonText(message).value_or("<unregistered>"));
        return true;
    }
};

class RaffleWiringTest : public test::BootFixture {
protected:
    NotedSends sends;
};

TEST_F(RaffleWiringTest, TheBootedAppRunsTheRaffleModelAndController) {
    Boot();
    RunFrames(240);
    ASSERT_EQ(AppFacade::CurrentLoadStep(), LoadStep::ShowScene);
    ASSERT_NE(ModuleMgr::Instance()->GetModel<RaffleModel>(RaffleModel::kName), nullptr);
    auto* ctrl = ModuleMgr::Instance()->GetCtrl<RaffleCtrl>(RaffleCtrl::kName);
    ASSERT_NE(ctrl, nullptr);

    Port<RaffleServerPort>::StandIn(sends);
    CtrlDispatcher::Instance().Dispatch(CtrlMsg::RaffleRequestAll);
    EXPECT_EQ(sends.sent, (std::vector<std::string>{R"({"type":"C2S_common_raffle_extra_info"})",
                                                    R"({"type":"C2S_common_raffle_history","data":{}})"}));
    EXPECT_TRUE(ctrl->extraInfoPending);
}

}  // namespace
}  // namespace tovrane
