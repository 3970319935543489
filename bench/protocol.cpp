// Received server texts (text frames) read into their records and told to a listener through the
// dispatcher's frame step, against nlohmann::json::parse of the same texts alone.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "framework/log/LogUtil.h"
#include "framework/message/WSNetDispatcher.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"

namespace {

using namespace tovrane;

// BM_ReadAndDispatch walks the texts in steps of ten and reads up to texts[i + 9], so this count
// has to stay a multiple of ten.
constexpr int kMessages = 100000;

// Typical replies: heartbeats, counters, preferences, a timer push and a login-sized reply.
std::vector<std::string> MakeTexts() {
    std::vector<std::string> texts;
    texts.reserve(kMessages);
    for (int i = 0; i < kMessages; ++i) {
        // The kinds rotate with i % 5, so 100000 texts hold 20000 of each, and neighbouring texts
        // differ in type.
        switch (i % 5) {
            case 0:
                texts.push_back(R"({"type":"S2C_heartbeat","data":{"time":)" + std::to_string(1700000000 + i) + "}}");
                break;
            case 1:
                texts.push_back(R"({"id":)" + std::to_string(i) +
                                R"(,"type":"S2C_get_counter","data":{"key":"daily_spin","value":3,"max":10}})");
                break;
            case 2:
                texts.push_back(R"({"type":"S2C_preferences","data":{"music":1,"sound":2,"lang":"en","guide_step":14,"last_day":20231231}})");
                break;
            case 3:
                texts.push_back(R"({"type":"S2C_timer_out","data":{"name":"offline_reward","end":1700003600,"repeat":false}})");
                break;
            default:
                texts.push_back(R"({"id":)" + std::to_string(i) +
                                R"(,"type":"S2C_update_credit","data":{"coin":125000,"diamond":30,"ticket":4,"cash":"12.50","items":[{"id":1,"n":2},{"id":7,"n":1}]}})");
        }
    }
    return texts;
}

struct Sink {
    std::int64_t heard = 0;
    // Adding id + 1 rather than id lets a message whose id is 0 still change the sum.
    void On(const BaseS2CJsonProto& message) { heard += message.id + 1; }
};

void BM_ReadAndDispatch(benchmark::State& state) {
    ProtoRegistry::RegisterAll();
    LogUtil::EnableLog(false, nullptr);
    const auto texts = MakeTexts();
    WSNetDispatcher& dispatcher = WSNetDispatcher::Instance();
    dispatcher.SetLogEnabled(false);
    dispatcher.Init(10, nullptr);
    // The dispatcher is a singleton that outlives this function, while the listeners hold the
    // address of this local, so sink has to stay alive through the last OnUpdate().
    Sink sink;
    for (const char* name : {"S2C_heartbeat", "S2C_get_counter", "S2C_preferences", "S2C_timer_out", "S2C_update_credit"})
        dispatcher.AddListener(name, WSNetDispatcher::Listener::Bind<&Sink::On>(&sink));
    for (auto _ : state) {
        // Each pass reads and queues ten texts and then runs one frame step, which makes 10000
        // steps per iteration. The timing therefore covers parsing, dispatch and the listener
        // calls together.
        for (int i = 0; i < kMessages; i += 10) {
            for (int j = i; j < i + 10; ++j) dispatcher.Dispatch(ProtoCodec::ReadServerText(texts[j]));
            dispatcher.OnUpdate();
        }
    }
    benchmark::DoNotOptimize(sink.heard);
    dispatcher.Clear();
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_ReadAndDispatch)->Unit(benchmark::kMillisecond);

void BM_NlohmannParse(benchmark::State& state) {
    const auto texts = MakeTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            // The tree is destroyed at the end of each pass, so freeing it is timed along with the
            // parsing. No record is filled and no listener is called here.
            auto tree = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(tree);
        }
    }
    state.SetItemsProcessed(state.iterations() * kMessages);
}
BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
