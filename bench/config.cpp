// Parsing a 5 MB configuration document into its table models (decipher, JSON tree, typed rows,
// indexes and raw rows), against nlohmann::json::parse of the same plain text alone. The
// decipher step (Base64 and AES) is also measured by itself, to show its share.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/launch/AppSetting.h"
#include "framework/log/LogUtil.h"
#include "framework/util/AesUtil.h"
#include "framework/util/JsonEncryptUtil.h"
#include "net/config/AppTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/ResetRegistry.h"
#include "services/table/ConfigMgr.h"
#include "services/table/langue/LangueTables.h"

namespace {

using namespace tovrane;
namespace fs = std::filesystem;

// Compared with a running estimate of the text, so the document ends near 5 MiB, not exactly on
// it.
constexpr std::size_t kTargetBytes = 5 * 1024 * 1024;

// Language rows (22 columns, raw rows kept) and plain rows, as the shipped documents hold them.
std::string MakeDocument() {
    auto langue = nlohmann::ordered_json::array();
    auto game = nlohmann::ordered_json::array();
    auto local = nlohmann::ordered_json::array();
    std::size_t size = 0;
    for (int id = 1; size < kTargetBytes; ++id) {
        nlohmann::ordered_json row{{"id", id}, {"key", "text_key_" + std::to_string(id)}};
        for (const auto& language : BaseLangueVOField::Languages())
            row[language] = "Text " + std::to_string(id) + " in " + language;
        row["ms"] = "Teks " + std::to_string(id);
        // Has to come before the push_back below, which moves the row away and would leave nothing
        // to measure.
        size += row.dump().size();
        (id % 4 == 0 ? game : langue).push_back(std::move(row));
        // Each id also gets a row here, so this table has as many rows as the two language tables
        // together. Of ids 1 to 8, LangueGame takes 4 and 8 and Langue the other six.
        local.push_back({{"id", id}, {"value", id * 3}});
        // A flat figure for the small row, which saves dumping it: {"id":1000,"value":3000} is
        // exactly 24 characters.
        size += 24;
    }
    nlohmann::ordered_json doc;
    doc["Langue"] = std::move(langue);
    doc["LangueGame"] = std::move(game);
    doc["AppLocal"] = std::move(local);
    return doc.dump();
}

// Everything the three benchmarks share: the plain text, its enciphered form, and an engine whose
// resources root is a temporary folder holding that form. The engine sits behind a pointer so that
// the destructor can choose the moment it goes.
struct Setup {
    std::string plain;
    std::string packed;
    fs::path folder;
    std::unique_ptr<engine::Engine> engine;

    Setup() {
        // Key and IV are set before EncryptText and stay unchanged, since deciphering needs the
        // same pair. Each is 16 characters, the length of an AES block.
        AesUtil::Key = "BenchKey01234567";
        AesUtil::Iv = "BenchIv012345678";
        plain = MakeDocument();
        packed = JsonEncryptUtil::EncryptText("", plain);
        // The process id keeps two runs at the same time from sharing, and deleting, one folder.
        folder = fs::temp_directory_path() / ("tovrane-bench-config-" + std::to_string(::getpid()));
        fs::create_directories(folder / "Data/Config");
        // The same version as the _1 in the file name below; change them together.
        AppSetting::ConfigVersion = "1";
        engine::Files::WriteFileAtomic(folder / "Data/Config/Local_1.bytes", packed);
        engine = std::make_unique<engine::Engine>();
        engine::Application::SetResourcesRoot(folder.string());
        LogUtil::EnableLog(false, nullptr);
        // The names registered are the document's top-level keys, as MakeDocument writes them.
        ConfigMgr::Instance()->RegisterConfig("Langue", LangueVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("LangueGame", LangueGameVOModel::Instance());
        ConfigMgr::Instance()->RegisterConfig("AppLocal", AppLocalVOModel::Instance());
    }
    ~Setup() {
        // The registry is reset while the engine still exists, then the engine goes, and the
        // folder last.
        engine::ResetRegistry::ResetAll();
        engine.reset();
        // With an error code, a failed removal does not throw out of the destructor, which would
        // end the program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// Built at the first call and kept until the program exits. Each benchmark calls it before its
// loop, so the set-up is not timed.
Setup& Shared() {
    static Setup setup;
    return setup;
}

void BM_NlohmannParse(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) {
        auto tree = nlohmann::json::parse(s.plain);
        benchmark::DoNotOptimize(tree);
    }
    // All three benchmarks count the plain text's bytes, even where the input is the longer
    // enciphered form, so their throughputs compare directly.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.plain.size()));
}

void BM_DocumentIntoModels(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) {
        ConfigMgr::Instance()->ParseLocalConfigs();
        benchmark::DoNotOptimize(LangueVOModel::Instance()->GetCount());
    }
    // An empty table would make the loop look fast for nothing, so it is reported as an error and
    // not as a time.
    if (LangueVOModel::Instance()->GetCount() == 0) state.SkipWithError("the document did not parse");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.plain.size()));
}

void BM_DecipherOnly(benchmark::State& state) {
    auto& s = Shared();
    for (auto _ : state) {
        // Works on the text already in memory, so no file access is part of this figure.
        auto text = JsonEncryptUtil::TryDecryptText(s.packed);
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * s.plain.size()));
}

BENCHMARK(BM_NlohmannParse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentIntoModels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecipherOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
