/*
 * Sets up the state the fuzz targets run on: a temporary folder and one engine, each built inside
 * a function-local static on first use and handed out by reference afterwards. Asking for the
 * engine also makes the folder, because its paths are taken from there.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <cstdlib>
#include <fstream>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace tovrane::fuzz {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        // mkdtemp replaces the trailing X characters in place, so the pattern must be a writable
        // string, and the path is built from it only after the call.
        std::string pattern = (fs::temp_directory_path() / "tovrane-fuzz-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        fs::path made(pattern);
        for (const char* sub : {"data", "streaming", "assets"}) fs::create_directories(made / sub);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(Folder(), ec);
        });
        return made;
    }();
    return folder;
}

engine::Engine& TheEngine() {
    // Never destroyed: process-wide objects may still reach it while statics are torn down.
    static engine::Engine* const made = [] {
        auto* e = new engine::Engine();
        engine::Application::SetPersistentDataPath((Folder() / "data").string());
        engine::Application::SetStreamingAssetsPath((Folder() / "streaming").string());
        engine::Application::SetDataPath((Folder() / "assets").string());
        // The fixed time, zone and seed give each run the same starting point, so a failing input
        // can be replayed.
        engine::Clock::SetNowUnixMs(1704067200000);
        engine::Clock::SetTimeZoneOffsetMinutes(0);
        engine::Random::InitState(12345);
        engine::LogSink::Instance().SetCapture(false);
        return e;
    }();
    return *made;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // The stream is a temporary, closed when this statement ends, so the file can be read straight
    // after the call.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tovrane::fuzz
