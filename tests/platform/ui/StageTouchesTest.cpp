#include <string>
#include <vector>

#include "platform/ui/GGraph.h"
#include "platform/ui/GRoot.h"
#include "platform/ui/StageTouches.h"
#include "tests/platform/ui/UITestSupport.h"

namespace tovrane::ui::test {
namespace {

class StageTouchesTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        StageTouches::Reset();
        root = GRoot::Instance();
        for (const char* name : {"a", "b"}) {
            auto g = std::make_shared<GGraph>();
            g->SetName(name);
            g->SetXY(name[0] == 'a' ? 0.0f : 200.0f, 0);
            g->SetSize(100, 100);
            g->onTouchEnd.AddFunction([this](EventContext& c) { ends.push_back(c.sender->name()); });
            root->AddChild(g);
            boxes.push_back(g);
        }
    }
    void TearDown() override {
        StageTouches::Reset();
        root.reset();
        boxes.clear();
        UITest::TearDown();
    }

    std::shared_ptr<GRoot> root;
    std::vector<std::shared_ptr<GGraph>> boxes;
    std::vector<std::string> ends;
};

TEST_F(StageTouchesTest, AMonitorHearsTheEndOnceWhereverTheTouchIsReleased) {
    // Pressed on a, monitored by b: both hear it, b through the stage.
    root->TouchBegin({10, 10});
    StageTouches::Instance().AddTouchMonitor(0, boxes[1]);
    root->TouchEnd({500, 500});
    EXPECT_EQ(ends, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(StageTouches::Instance().touchMonitor(0), nullptr);

    // Pressed and monitored by a: heard once, through the pressed chain.
    ends.clear();
    root->TouchBegin({10, 10});
    StageTouches::Instance().AddTouchMonitor(0, boxes[0]);
    root->TouchEnd({500, 500});
    EXPECT_EQ(ends, (std::vector<std::string>{"a"}));
}

TEST_F(StageTouchesTest, ATakenCaptureTellsTheEarlierHolder) {
    int lost = 0;
    StageTouches::Instance().AddTouchMonitor(0, boxes[0], StageTouches::LostCallback::FromLambda([&lost] { ++lost; }));
    StageTouches::Instance().AddTouchMonitor(0, boxes[0]);  // the same holder again: nothing lost
    EXPECT_EQ(lost, 0);
    StageTouches::Instance().AddTouchMonitor(0, boxes[0], StageTouches::LostCallback::FromLambda([&lost] { ++lost; }));
    StageTouches::Instance().AddTouchMonitor(0, boxes[1]);
    EXPECT_EQ(lost, 1);
    EXPECT_TRUE(StageTouches::Instance().IsCapturing(0, boxes[1].get()));
    StageTouches::Instance().RemoveTouchMonitor(boxes[1].get());
    EXPECT_FALSE(StageTouches::Instance().IsCapturing(0, boxes[1].get()));
}

}  // namespace
}  // namespace tovrane::ui::test
