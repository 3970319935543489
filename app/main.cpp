// The tovrane executable: boots the engine layer, loads the first scene and runs frames from a
// real clock until it is asked to quit or has run the frames it was told to.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "app/Boot.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameWiring.h"
#include "app/StopSignals.h"
#include "framework/launch/AppSetting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/net/WebSocket.h"

namespace {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME empty and HOME at /home/u
// the result is /home/u/.local/share/tovrane; with neither, a folder relative to the working
// directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tovrane";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tovrane";
    return "tovrane-data";
}

// An assets folder in the working directory wins over the path fixed at build time, so the result
// depends on where the program is started.
std::string DefaultAssetsDir() {
    if (std::filesystem::is_directory("assets")) return "assets";
    return TOVRANE_SOURCE_ASSETS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"tovrane: the dice-merge puzzle client"};
    // The value RunFrames gets when --frames is absent. The check below refuses text that starts
    // with a minus, so an explicit -1 is turned down.
    long frames = -1;
    std::string assets = DefaultAssetsDir();
    std::string data = DefaultDataDir();
    cli.add_option("--frames", frames, "run N frames, then quit cleanly")
        ->check(CLI::Validator([](std::string& v) { return v.find('-') == 0 ? "N must not be negative" : ""; },
                               "N", "non-negative"));
    cli.add_option("--assets", assets, "the packaged resources folder");
    cli.add_option("--data", data, "the persistent data folder");
    tovrane::app::DisplayOptions display;
    cli.add_flag("--headless", display.headless, "open no window, even when a display is there");
    // This option is bound to no variable: its validator parses the text and writes width and
    // height through the captured reference, so display has to outlive cli.parse.
    cli.add_option("--window", "the window's size in pixels, WxH (default 540x1170)")
        ->check(CLI::Validator([&display](std::string& v) {
            return tovrane::app::ParseWindowSize(v, display.width, display.height) ? "" : "not WxH";
        }, "WxH", "window size"));
    cli.add_option("--screenshot", display.screenshot, "write a PNG of the last frame before quitting");
    std::string sdkList;
    cli.add_option("--channel", sdkList, "the SDK list: base (the default channel) or halvenor (the publisher's, simulated)")
        ->check(CLI::IsMember({"base", "halvenor"}));
    cli.add_flag("--play", tovrane::app::GameWiring::playAtStart, "press play once the main screen shows (the board, a new game unless one is resumed)");
    cli.add_flag("--console", tovrane::AppSetting::ShowConsoleAtStart, "open the debug console at start (not in release builds)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would end as a usage error with status 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << e.what() << "\n"
                  << "usage: tovrane [--frames N] [--assets DIR] [--data DIR] [--headless] [--window WxH] [--screenshot FILE] [--play] [--console] [--channel base|halvenor]\n";
        return 2;
    }

    // Line buffering sends each finished line out even when stdout is a pipe or a file. It has to
    // be set before the stream is first used.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Set before the engine and Boot, so that their messages already pass through this sink.
    tovrane::engine::LogSink::Instance().SetOutput([](tovrane::engine::LogLevel level, std::string_view text) {
        const char* mark = level == tovrane::engine::LogLevel::Warning ? "[WARNING] "
                           : level == tovrane::engine::LogLevel::Error ? "[ERROR] "
                                                                        : "";
        std::cout << mark << text << '\n' << std::flush;
    });

    // Installed ahead of Boot, so a Ctrl-C during loading is kept as a request for the frame loop
    // and does not kill the process halfway.
    tovrane::app::StopSignals::Install();
    // Locals are destroyed in reverse order, so the engine, declared first, outlives the clock and
    // the screen.
    tovrane::engine::Engine engine;
    tovrane::app::Display screen(display);
    tovrane::app::Boot(assets, data, sdkList);

    tovrane::app::SteadyFrameClock clock;
    tovrane::app::RunFrames(engine, clock, frames, &screen);
    // The screen finishes before Quit, while the engine is still running.
    screen.Finish();
    engine.Quit();
    // The quit's last messages (the offline stamp) go out before the process ends.
    tovrane::engine::WebSocket::FinishClosing();
    return 0;
}
