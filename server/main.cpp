// tovrane-server: the local game server. Serves until SIGINT or SIGTERM.
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>

#include "platform/engine/Log.h"
#include "server/AssetServer.h"
#include "server/GameSettingsServer.h"
#include "server/GameServer.h"
#include "server/ServerSetup.h"

namespace {

// Tries XDG_DATA_HOME, then HOME, then a folder relative to the working directory. A variable that
// is set but empty counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/tovrane-server.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tovrane-server";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tovrane-server";
    return "tovrane-server-data";
}

}  // namespace

// Reads the options, applies the settings, starts the HTTP and game servers, then blocks in Run
// until a signal stops it. Returns 0 after a normal stop, 1 when a server cannot start, 2 when
// only one of --cert and --key is given, and CLI11's own code when parsing ends the program. The
// early returns all come before the waiter thread exists, so none of them leaves a thread
// unjoined.
int main(int argc, char** argv) {
    using tovrane::engine::LogLevel;
    tovrane::server::ServerOptions options;
    // Set before the options are declared, because capture_default_str takes the value as it is at
    // that moment for the help text.
    options.dataDir = DefaultDataDir();
    CLI::App cli{"tovrane-server: the local game server (127.0.0.1 only)"};
    cli.add_option("--port", options.port, "port to listen on; 0 picks a free one")->capture_default_str();
    cli.add_option("--data", options.dataDir, "data folder (settings.json, the store)")->capture_default_str();
    cli.add_option("--db", options.dbFile, "the store file (default: DATA/players.sqlite)");
    cli.add_option("--cert", options.certFile, "certificate chain (PEM): serve wss://")->check(CLI::ExistingFile);
    cli.add_option("--key", options.keyFile, "private key (PEM) of the certificate")->check(CLI::ExistingFile);
    cli.add_option("--min-ver-code", options.minVerCode, "answer \"MUST UPDATE\" to clients below this version code");
    cli.add_option("--update-ver", options.updateVer, "version name offered with \"MUST UPDATE\"");
    cli.add_option("--update-url", options.updateUrl, "download address offered with \"MUST UPDATE\"");
    cli.add_option("--relogin-delay", options.reloginDelay,
                   "answer \"RELOGIN MUST DELAY\" to re-logins sooner than this many seconds")
        ->check(CLI::NonNegativeNumber);
    std::string gameSettings;
    cli.add_option("--game-settings", gameSettings, "game-settings file served over HTTP to ws:// clients")
        ->check(CLI::ExistingFile);
    cli.add_option("--gifts-switch", options.giftsSwitch, "open the cash-out windows (gifts_switch of basic)")
        ->capture_default_str();
    cli.add_option("--idp", options.interstitialPercent, "chance in percent that an allowed interstitial shows (IDP of basic)")
        ->capture_default_str()
        ->check(CLI::Range(0.0, 100.0));
    cli.add_option("--gift-lists", options.giftListsFile, "gift lists by country (default: DATA/gift_lists.json)");
    cli.add_option("--verify-code", options.verifyCode, "the phone-check code to send every time (default: random)")
        ->check([](const std::string& code) {
            const bool ok = code.size() == 6 && code.find_first_not_of("0123456789") == std::string::npos;
            return ok ? std::string() : std::string("six digits");
        });
    cli.add_option("--verify-cooldown", options.verifyCooldownSeconds,
                   "seconds before the same number is sent a code again")
        ->capture_default_str()
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--verify-expiry", options.verifyExpirySeconds, "seconds a phone-check code stays valid")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    cli.add_option("--max-send-queue", options.maxSendQueueBytes,
                   "bytes of answers a client may leave unread before it is disconnected")
        ->capture_default_str()
        ->check(CLI::PositiveNumber);
    cli.add_option("--max-timer-data", options.maxTimerDataBytes, "largest `data` of one timer, in bytes of JSON")
        ->capture_default_str();
    cli.add_option("--max-preference", options.maxPreferenceBytes, "largest preference value, in bytes of JSON")
        ->capture_default_str();
    cli.add_option("--max-preferences", options.maxPreferencesBytes, "bytes of all of one player's preferences")
        ->capture_default_str();
    cli.add_option("--max-profile-text", options.maxProfileTextBytes, "largest personal text (nick, e-mail ...)")
        ->capture_default_str();
    cli.add_option("--raffle-target", options.raffleTarget, "tickets that fill a raffle pool")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 40))
        ->capture_default_str();
    cli.add_option("--raffle-delay", options.raffleDelaySeconds, "seconds from a full pool to its draw")
        ->check(CLI::Range(std::int64_t{0}, std::int64_t{1} << 40))
        ->capture_default_str();
    cli.add_option("--raffle-seed", options.raffleSeed, "seed of the raffle draws")->capture_default_str();
    cli.add_flag("--raffle-test-switch", options.raffleTestSwitch,
                 "answer C2S_test_raffle_clock from loopback peers: move the clock, draw now (tests only)");
    std::string assetRoot;
    std::uint16_t assetPort = 0;
    cli.add_option("--asset-root", assetRoot, "serve this folder over HTTP for the version update")->check(CLI::ExistingDirectory);
    cli.add_option("--asset-port", assetPort, "port of the asset folder; 0 picks a free one");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // A request for --help also arrives as a ParseError; exit prints the help or the error and
        // gives the matching return code.
        return cli.exit(e);
    }
    // Secure() is true as soon as one of the two paths is set, so this check is what lets the code
    // below read it as "both are there".
    if (options.certFile.empty() != options.keyFile.empty()) {
        std::cerr << "[tovrane-server] --cert and --key go together\n";
        return 2;
    }

    // Line buffering brings each line out at once even when stdout is a pipe or a file, where it
    // would otherwise wait for a full buffer.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Installed before the settings are loaded and the servers start, so what they log already
    // goes to stdout with its mark.
    tovrane::engine::LogSink::Instance().SetOutput([](LogLevel level, std::string_view text) {
        const char* mark = level == LogLevel::Error ? "[ERROR] " : level == LogLevel::Warning ? "[WARNING] " : "";
        // A string_view need not end in a null character, so the length is passed along with the
        // pointer.
        std::fprintf(stdout, "%s%.*s\n", mark, static_cast<int>(text.size()), text.data());
    });

    // Must come after parsing, which may change the data folder, and before the servers start,
    // since the frames use the key, vector and package id set here.
    tovrane::server::ApplySettings(options.dataDir);
    // Plain-address clients take the game settings by HTTP, named in the login answer.
    std::unique_ptr<tovrane::server::GameSettingsServer> settings;
    // With a certificate this server is not created, and gameSettingsUrl stays empty, so login
    // answers leave the address out.
    if (!options.Secure()) {
        std::string settingsWhy;
        settings = std::make_unique<tovrane::server::GameSettingsServer>(options.dataDir, gameSettings);
        if (!settings->Start(settingsWhy)) {
            std::fprintf(stderr, "[tovrane-server] cannot serve the game settings: %s\n", settingsWhy.c_str());
            return 1;
        }
        // The address is known only once the settings server has started, and it has to be in the
        // options before GameServer is constructed from them.
        options.gameSettingsUrl = settings->Url();
        std::printf("[tovrane-server] game settings on %s\n", settings->Url().c_str());
    }
    tovrane::server::GameServer server(options);
    std::string why;
    if (!server.Start(why)) {
        std::fprintf(stderr, "[tovrane-server] cannot start: %s\n", why.c_str());
        return 1;
    }
    // Printed after Start because with port 0 the system picks the port only then.
    std::printf("[tovrane-server] listening on %s\n", server.Url().c_str());
    std::unique_ptr<tovrane::server::AssetServer> assets;
    // Without --asset-root there is no asset server, and --asset-port has no effect.
    if (!assetRoot.empty()) {
        assets = std::make_unique<tovrane::server::AssetServer>(assetRoot, assetPort);
        if (!assets->Start(why)) {
            std::fprintf(stderr, "[tovrane-server] cannot serve the assets: %s\n", why.c_str());
            return 1;
        }
        std::printf("[tovrane-server] assets on %s\n", assets->Url().c_str());
    }

    // Signals are waited for on a context of their own, so the server's thread stays its own.
    boost::asio::io_context signals;
    boost::asio::signal_set set(signals, SIGINT, SIGTERM);
    // The handler runs on the waiter thread while the main thread is inside Run, so Stop has to
    // work when called from another thread.
    set.async_wait([&server](const boost::system::error_code&, int) { server.Stop(); });
    std::thread waiter([&signals] { signals.run(); });
    server.Run();
    // If Run ends without a signal, the waiter is still blocked on the pending wait; stopping the
    // context lets it return, so the join cannot hang.
    signals.stop();
    waiter.join();
    std::printf("[tovrane-server] stopped\n");
    return 0;
}
