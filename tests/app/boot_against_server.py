#!/usr/bin/env python3
"""Runs the game twice against a local game server, each in temp folders, and checks the start-up
road to the main screen, then that the second run logs in as the same player and finds the
preferences the first one stored. With --stall the server is down when the game starts: the
reconnect window is asked for after 5 s, then the server comes up and the game still reaches its
main screen. With --drop the server stops once the main screen shows: the reconnect window opens,
and when the server comes back on the same port the game logs in again and the window closes.
With --weak (weak-network mode on) a first run logs in with the server up; the server stops, the
game starts without it, goes offline from its caches 6 s after the connect step and reaches its
main screen; then the server comes back and the preferences played offline reach it.
With --signal the game is stopped from the shell once its main screen shows, by SIGINT and then in
a second run by SIGTERM: each time it quits cleanly and its offline stamp reaches the server.
Usage: boot_against_server.py [--stall | --drop | --weak | --signal] TOVRANE TOVRANE_SERVER ASSETS [FRAMES]"""
import os
import random
import select
import signal
import sqlite3
import socket
import re
import subprocess
import sys
import tempfile
import time

STEPS = [("VersionUpdate", 0), ("AssetsInit", 20), ("PermanentAssetsInit", 25), ("ConnectLogin", 30),
         ("PreferencesInit", 60), ("ConfigInit", 70), ("PreloadStart", 80), ("ShowScene", 100)]
SHOWN = ["[ModuleMgr]AllModuleGameStart", "<color=green>[MainScene]ShowScene</color>",
         "[MainScene]ShowSceneStep1", "[MainScene]ShowSceneStep2", "[MainScene]ShowSceneStep3"]
LINE_LIMIT_S = 30
RUN_LIMIT_S = 120


def fail(message, output=""):
    sys.stderr.write(message + "\n")
    if output:
        sys.stderr.write("--- output ---\n" + output + "\n")
    sys.exit(1)


def in_order(output, expected):
    at = 0
    for line in expected:
        found = output.find(line, at)
        if found < 0:
            fail("missing or out of order: " + line, output)
        at = found + len(line)


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def own_port():
    """A free port below the system's range for outgoing connections: no connection of another
    test can take it while this test's server is down between a stop and its restart."""
    low = 32768
    try:
        with open("/proc/sys/net/ipv4/ip_local_port_range") as f:
            low = int(f.read().split()[0])
    except (OSError, ValueError, IndexError):
        pass
    if low - 1025 < 1000:
        return free_port()
    pick = random.SystemRandom()
    for _ in range(200):
        port = pick.randrange(max(1025, low - 10000), low)
        with socket.socket() as s:
            try:
                s.bind(("127.0.0.1", port))
            except OSError:
                continue
        return port
    fail("no free port below the range for outgoing connections")


def start_server(exe, data, port=0):
    server = subprocess.Popen([exe, "--port", str(port), "--data", data], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
    deadline = time.monotonic() + LINE_LIMIT_S
    while time.monotonic() < deadline:
        line = server.stdout.readline()
        if not line:
            break
        m = re.match(r"\[tovrane-server\] listening on ws://127\.0\.0\.1:(\d+)$", line.strip())
        if m:
            return server, int(m.group(1))
    server.kill()
    fail("the server printed no listening line")


def spawn_game(exe, assets, data, port, frames, extra_env=None):
    env = dict(os.environ, TOVRANE_WSS_URLS="ws://127.0.0.1:%d" % port, **(extra_env or {}))
    return subprocess.Popen([exe, "--headless", "--frames", str(frames), "--assets", assets, "--data", data],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def follow(proc, lines, on_line):
    """Reads the game's lines into `lines` as they come, handing each to on_line, until the game
    ends, on_line returns True or the run's time is up."""
    deadline = time.monotonic() + RUN_LIMIT_S
    while time.monotonic() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], 1.0)
        if not ready:
            continue
        line = proc.stdout.readline()
        if not line:
            return
        lines.append(line)
        if on_line(line):
            return


def end_game(proc):
    if proc.poll() is None:
        proc.kill()
        proc.wait()


def run_game(exe, assets, data, port, frames, extra_env=None):
    proc = spawn_game(exe, assets, data, port, frames, extra_env)
    try:
        output, _ = proc.communicate(timeout=RUN_LIMIT_S)
    finally:
        end_game(proc)
    if proc.returncode != 0:
        fail("tovrane exited %d" % proc.returncode, output)
    return output


def prefs_sent(output):
    return [m.group(1) for m in re.finditer(r'\{"type":"C2S_preferences","data":(\{.*\})\}', output)]


def stop(server):
    server.terminate()
    try:
        rest, _ = server.communicate(timeout=LINE_LIMIT_S)
    except subprocess.TimeoutExpired:
        server.kill()
        rest, _ = server.communicate()
    return rest


def stall(game, server_exe, assets, frames):
    """The game starts with its server down; once it asked for the reconnect window the server
    starts on the address it was given, and the game's retries log in."""
    with tempfile.TemporaryDirectory(prefix="tovrane-stall-") as tmp:
        port = own_port()
        proc = spawn_game(game, assets, os.path.join(tmp, "game"), port, frames)
        server = None
        lines = []

        def on_line(line):
            nonlocal server
            if server is None and "[LoadingUICtrl]No login 5 s after the request" in line:
                if any("[MainScene]ShowScene" in l for l in lines):
                    fail("the main screen came before the stall", "".join(lines))
                server, _ = start_server(server_exe, os.path.join(tmp, "server"), port)
            return False

        try:
            follow(proc, lines, on_line)
            proc.wait(timeout=LINE_LIMIT_S)
        finally:
            end_game(proc)
            if server is not None:
                stop(server)
        output = "".join(lines)
        if proc.returncode != 0:
            fail("tovrane exited %d" % proc.returncode, output)
        if server is None:
            fail("no reconnect request while the server was down", output)
        in_order(output, ["[AppFacade]LoadStep ConnectLogin 30", "[WSNetMgr]ProxyConnection Fail",
                          "[LoadingUICtrl]No login 5 s after the request: OpenReconnectUI",
                          "[LoginCtrl]AutoReConnectLogin", "[LoginCtrl]LoginSucceed",
                          "[AppFacade]LoadStep ShowScene 100"] + SHOWN)
    print("stall: the reconnect window was asked for, and the game finished once the server came up")


def drop(game, server_exe, assets, frames):
    """The game reaches its main screen; then its server stops (the reconnect window opens) and
    starts again on the same port with the same store (the game logs in again, the window closes)."""
    with tempfile.TemporaryDirectory(prefix="tovrane-drop-") as tmp:
        server_data = os.path.join(tmp, "server")
        server, port = start_server(server_exe, server_data, own_port())
        proc = spawn_game(game, assets, os.path.join(tmp, "game"), port, frames)
        lines = []
        stopped = restarted = False
        first_rest = ""

        def on_line(line):
            nonlocal server, stopped, restarted, first_rest
            if not stopped and "[MainScene]ShowSceneStep3" in line:
                first_rest = stop(server)
                stopped = True
            elif stopped and not restarted and "[ReconnectUICtrl]ReconnectUI opened" in line:
                server, _ = start_server(server_exe, server_data, port)
                restarted = True
            return False

        try:
            follow(proc, lines, on_line)
            proc.wait(timeout=LINE_LIMIT_S)
        finally:
            end_game(proc)
            rest = stop(server) if server.poll() is None else ""
        output = "".join(lines)
        if proc.returncode != 0:
            fail("tovrane exited %d" % proc.returncode, output)
        if not stopped:
            fail("the game never reached its main screen", output)
        if not restarted:
            fail("no reconnect window after the server stopped", output)
        # The automatic reconnect opens the window; whether its first attempt already finds the
        # restarted server (one attempt) or not (another after the window) is the machine's timing.
        in_order(output, ["[LoginCtrl]LoginSucceed"] + SHOWN +
                 ["[LoginCtrl]AutoReConnectLogin", "[ReconnectUICtrl]ReconnectUI opened",
                  "[LoginCtrl]SendLogin relogin:True", "[LoginCtrl]LoginSucceed",
                  "[ReconnectUICtrl]ReconnectUI closed"])
        if "logged in" not in first_rest or not re.search(r"\[LoginHandlers\]\S+ logged in \(re-login", rest):
            fail("the restarted server saw no re-login", first_rest + rest)
    print("drop: the reconnect window opened when the server stopped and closed after the new login")


def stored_preference(server_data, key):
    """A preference value as the server's store holds it (JSON text), or None."""
    db = sqlite3.connect(os.path.join(server_data, "players.sqlite"))
    try:
        row = db.execute("SELECT value FROM preferences WHERE key=?", (key,)).fetchone()
    finally:
        db.close()
    return row[0] if row else None


def weak(game, server_exe, assets, frames):
    """Weak-network mode as a new player meets it: one online start, then a start with the server
    down that goes offline from the caches, plays, and sends its preferences once the server is back."""
    env_extra = {"TOVRANE_WEAK_NETWORK": "1"}
    with tempfile.TemporaryDirectory(prefix="tovrane-weak-") as tmp:
        server_data = os.path.join(tmp, "server")
        data = os.path.join(tmp, "game")
        server, port = start_server(server_exe, server_data, own_port())
        try:
            first = run_game(game, assets, data, port, frames, env_extra)
        finally:
            stop(server)
        in_order(first, ["[WeakNetworkCtrl]IsInWeakNetworkMode: False", "[LoginCtrl]LoginSucceed",
                         "[LoginCtrl]Can Offline Mode"] + SHOWN)

        # Long enough for the offline start, the server's return and a reconnection; stopped early.
        proc = spawn_game(game, assets, data, port, max(frames, 3600), env_extra)
        server = None
        lines = []
        synced = False

        def on_line(line):
            nonlocal server, synced
            if server is None and "[MainScene]ShowSceneStep3" in line:
                server, _ = start_server(server_exe, server_data, port)
            if server is not None and '"gameStartCount":2' in line and "C2S_preferences" in line:
                synced = True
            return synced

        try:
            follow(proc, lines, on_line)
        finally:
            proc.terminate()
            try:
                rest_game, _ = proc.communicate(timeout=LINE_LIMIT_S)
            except subprocess.TimeoutExpired:
                proc.kill()
                rest_game, _ = proc.communicate()
            lines.append(rest_game or "")
            rest = stop(server) if server is not None else ""
        output = "".join(lines)
        if server is None:
            fail("the offline start never reached the main screen", output)
        in_order(output, ["[AppFacade]LoadStep ConnectLogin 30", "[WSNetMgr]ProxyConnection Fail",
                          "[MainScene]Can Offline Login", "[WeakNetworkCtrl]IsInWeakNetworkMode: True",
                          "[LoginCtrl]WeakNetworkLogin", "[AppFacade]LoadStep ShowScene 100"] + SHOWN +
                 ["[WeakNetworkCtrl]IsInWeakNetworkMode: False", "[LoginCtrl]LoginSucceed"])
        if not synced:
            fail("the preferences played offline were not sent once the server was back", output)
        if not re.search(r"\[PreferenceHandlers\]\S+: \d+ values stored", rest):
            fail("the server stored no preferences after the reconnection", rest)
        if stored_preference(server_data, "gameStartCount") != "2":
            fail("the server's store does not hold the offline game start: %r"
                 % stored_preference(server_data, "gameStartCount"), rest)
    print("weak: the offline start played from the caches, and its preferences reached the server")


def stop_signals(game, server_exe, assets, frames):
    """Ctrl-C, then a stop from the shell, as a player ends the game: the quit steps run and the
    stamp of the quit reaches the server's store (a store of its own for each signal)."""
    with tempfile.TemporaryDirectory(prefix="tovrane-signal-") as tmp:
        for sent in (signal.SIGINT, signal.SIGTERM):
            name = signal.Signals(sent).name
            server_data = os.path.join(tmp, "server-" + name)
            server, port = start_server(server_exe, server_data)
            lines = []
            shown = False
            try:
                proc = spawn_game(game, assets, os.path.join(tmp, "game-" + name), port, max(frames, 3600))

                def on_line(line):
                    nonlocal shown
                    if "[MainScene]ShowSceneStep3" in line:
                        shown = True
                        proc.send_signal(sent)
                    return shown

                try:
                    follow(proc, lines, on_line)
                    rest, _ = proc.communicate(timeout=LINE_LIMIT_S)
                    lines.append(rest or "")
                finally:
                    end_game(proc)
            finally:
                stop(server)
            output = "".join(lines)
            if not shown:
                fail("the game never reached its main screen", output)
            if proc.returncode != 0:
                fail("%s: tovrane exited %d" % (name, proc.returncode), output)
            in_order(output, SHOWN + ["[Application]OnApplicationQuit"])
            if '"offline_timestamp"' not in output.split("[Application]OnApplicationQuit", 1)[1]:
                fail("%s: the quit sent no offline stamp" % name, output)
            stamp = stored_preference(server_data, "offline_timestamp")
            if not stamp or int(stamp) <= 0:
                fail("%s: the server holds no offline stamp: %r" % (name, stamp), output)
    print("signals: SIGINT and SIGTERM each quit the game cleanly and its offline stamp reached the server")


def main():
    args = sys.argv[1:]
    stalled = bool(args) and args[0] == "--stall"
    dropped = bool(args) and args[0] == "--drop"
    weakened = bool(args) and args[0] == "--weak"
    signalled = bool(args) and args[0] == "--signal"
    if stalled or dropped or weakened or signalled:
        args = args[1:]
    if len(args) < 3:
        fail(__doc__)
    game, server_exe, assets = args[:3]
    frames = int(args[3]) if len(args) > 3 else 300
    if stalled:
        stall(game, server_exe, assets, frames)
        return
    if dropped:
        drop(game, server_exe, assets, frames)
        return
    if weakened:
        weak(game, server_exe, assets, frames)
        return
    if signalled:
        stop_signals(game, server_exe, assets, frames)
        return
    with tempfile.TemporaryDirectory(prefix="tovrane-e2e-") as tmp:
        server, port = start_server(server_exe, os.path.join(tmp, "server"))
        try:
            data = os.path.join(tmp, "game")
            first = run_game(game, assets, data, port, frames)
            in_order(first, ["[AppFacade]LoadStep %s %d" % s for s in STEPS] + SHOWN)
            in_order(first, ["[LoginCtrl]SendLogin relogin:False uid:<empty>", "[LoginCtrl]LoginSucceed"])
            sent = prefs_sent(first)
            if not any('"gameStartCount":1' in s for s in sent):
                fail("the first run stored no preferences with its first game start", first)

            second = run_game(game, assets, data, port, frames)
            in_order(second, ["[AppFacade]LoadStep %s %d" % s for s in STEPS] + SHOWN)
            # A new process: not a re-login, but the uid comes from the cache.
            in_order(second, ["[LoginCtrl]SendLogin relogin:False uid:<hidden", "[LoginCtrl]LoginSucceed"])
            sent = prefs_sent(second)
            if not any('"gameStartCount":2' in s for s in sent):
                fail("the second run did not count on from the stored preferences", second)
        finally:
            rest = stop(server)
        logins = re.findall(r"\[LoginHandlers\](\S+) logged in \((new player|known player|re-login), login (\d+)", rest)
        expected = [("new player", "1"), ("known player", "2")]
        if len(logins) != 2 or logins[0][0] != logins[1][0] or [(k, n) for _, k, n in logins] != expected:
            fail("the server did not see one player log in twice: %r" % (logins,), rest)
    print("boot against the local server: both runs reached the main screen as one player")


if __name__ == "__main__":
    main()
