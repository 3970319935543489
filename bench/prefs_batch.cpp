// 1,000 preference changes in one frame (setters with their two announcements, the pending list,
// the change map, the C2S_preferences text), against writing the same 1,000 changes into an
// nlohmann::json map and serialising that.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <string>

#include "framework/log/LogUtil.h"
#include "net/prefs/PreferencesMgr.h"
#include "net/protocol/ProtoCodec.h"
#include "net/protocol/ProtoRegistry.h"

namespace {

using namespace tovrane;

constexpr int kChanges = 1000;

using IntSetter = void (PreferencesMgr::*)(const std::int32_t&);

// Pairs the json key with the manager's setter, so both benchmarks touch the same fields in the
// same order.
struct Field {
    const char* key;
    IntSetter set;
};

// Counters that features of one frame typically touch.
const std::array<Field, 10> kFields{{
    {"highScore", &PreferencesMgr::highScore},
    {"watchAdCount", &PreferencesMgr::watchAdCount},
    {"diamondGetValue", &PreferencesMgr::diamondGetValue},
    {"todayDiamondGetValue", &PreferencesMgr::todayDiamondGetValue},
    {"ppReceiveCount", &PreferencesMgr::ppReceiveCount},
    {"todayPayPalGetCount", &PreferencesMgr::todayPayPalGetCount},
    {"openExchange_gwUICount", &PreferencesMgr::openExchange_gwUICount},
    {"historyMaxDiamond", &PreferencesMgr::historyMaxDiamond},
    {"acc_credit", &PreferencesMgr::acc_credit},
    {"gameStartCount", &PreferencesMgr::gameStartCount},
}};

void BM_PreferencesBatch(benchmark::State& state) {
    LogUtil::EnableLog(false, nullptr);
    ProtoRegistry::RegisterAll();
    std::size_t bytes = 0;
    struct CountingSend final : PreferencesSendPort {
        std::size_t* bytes = nullptr;
        bool Send(const BaseC2SJsonProto& message) override {
            // Building the text inside Send puts the serialising into the timed pass; a message
            // that yields no text adds 0 bytes.
            auto text = ProtoCodec::ToJsonText(message);
            *bytes += text ? text->size() : 0;
            return true;
        }
    } send;
    send.bytes = &bytes;
    // Answers with a present but default-made record, which is not the same as an empty optional.
    struct EmptyLogin final : PreferencesLoginPort {
        std::optional<PreferencesLoginData> LoginData() override { return PreferencesLoginData{}; }
    } login;
    Port<PreferencesSendPort>::StandIn(send);
    Port<PreferencesLoginPort>::StandIn(login);
    auto* mgr = PreferencesMgr::Instance();
    mgr->Init();
    mgr->LoadFromLogin();
    // Values keep rising so that no field is handed the same number twice: highScore gets 1, 11
    // and so on to 991 in the first pass, then 1001.
    std::int32_t base = 1;
    for (auto _ : state) {
        for (int i = 0; i < kChanges; ++i) {
            const Field& field = kFields[static_cast<std::size_t>(i) % kFields.size()];
            (mgr->*field.set)(base + i);
        }
        // Flushing inside the loop charges the message to the same pass as the changes before it.
        mgr->FlushAll();
        base += kChanges;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kChanges);
    // The stand-ins end with this run.
    Port<PreferencesSendPort>::Reset();
    Port<PreferencesLoginPort>::Reset();
}
BENCHMARK(BM_PreferencesBatch)->Unit(benchmark::kMicrosecond);

void BM_NlohmannMap(benchmark::State& state) {
    std::size_t bytes = 0;
    std::int64_t version = 0;
    std::int32_t base = 1;
    for (auto _ : state) {
        // A new map for each pass. The 1,000 writes land on ten keys, 100 on each, so the text
        // holds only the last ten values, base + 990 to base + 999, and the version.
        nlohmann::json data = nlohmann::json::object();
        for (int i = 0; i < kChanges; ++i) {
            data[kFields[static_cast<std::size_t>(i) % kFields.size()].key] = base + i;
        }
        data["data_ver"] = ++version;
        nlohmann::json message = {{"type", "C2S_preferences"}, {"data", std::move(data)}};
        bytes += message.dump().size();
        base += kChanges;
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * kChanges);
}
BENCHMARK(BM_NlohmannMap)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
