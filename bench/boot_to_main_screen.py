#!/usr/bin/env python3
"""Time from the game's process start to "[MainScene]ShowScene" against a local game server, over
repeated runs, each on a fresh data folder (a new player each time). Prints every run and the median,
beside the part of it that is the start-up's own waits (the delayed loading-bar steps, the bar's
completion delay and the delay before the scene shows), so what is left is the work itself.
Usage: bench/boot_to_main_screen.py [--runs N] [--build DIR]   (DIR: a Release build, build/release)"""
import argparse
import os
import re
import select
import statistics
import subprocess
import sys
import tempfile
import time

LIMIT_S = 60
LISTENING = re.compile(r"^\[tovrane-server\] listening on ws://127\.0\.0\.1:(\d+)$")
# The start-up's own waits (AppSetting): each delayed loading step posts its progress one step
# after the one before; the completion adds its delay and two steps; the scene shows after its delay.
PROGRESS_STEP_S = 1.0 / 45.0
PROGRESS_COMPLETE_S = 0.5
SHOW_SCENE_S = 0.5


def stop(proc):
    proc.terminate()
    try:
        proc.wait(timeout=10)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()


def wait_for_port(server, log_path):
    """Reads the server's output as scripts/run does: every line so far, until the listening one."""
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            for line in log:
                m = LISTENING.match(line.strip())
                if m:
                    return int(m.group(1))
        if server.poll() is not None:
            break
        time.sleep(0.05)
    with open(log_path, encoding="utf-8", errors="replace") as log:
        sys.exit("the game server did not start:\n" + log.read())


def one_run(game, assets, data, env):
    """Seconds to the main screen and the seconds of the start-up's own waits in that run."""
    start = time.monotonic()
    proc = subprocess.Popen([game, "--headless", "--frames", "100000", "--assets", assets, "--data", data],
                            env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    shown = None
    delayed_steps = 0
    try:
        while shown is None and time.monotonic() - start < LIMIT_S:
            ready, _, _ = select.select([proc.stdout], [], [], 1.0)
            if not ready:
                continue
            text = proc.stdout.readline()
            if not text:
                break
            if "[AppFacade]LoadStep " in text:
                delayed_steps += 1
            if "[MainScene]ShowScene" in text:
                shown = time.monotonic() - start
    finally:
        stop(proc)
    waits = delayed_steps * PROGRESS_STEP_S + PROGRESS_COMPLETE_S + 2 * PROGRESS_STEP_S + SHOW_SCENE_S
    return shown, waits


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--build", default="build/release")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    build = os.path.join(root, args.build) if not os.path.isabs(args.build) else args.build
    game = os.path.join(build, "app", "tovrane")
    server_exe = os.path.join(build, "server", "tovrane-server")
    assets = os.path.join(root, "assets")
    with tempfile.TemporaryDirectory(prefix="tovrane-bench-") as tmp:
        log_path = os.path.join(tmp, "server.log")
        with open(log_path, "w") as log:
            server = subprocess.Popen([server_exe, "--port", "0", "--data", os.path.join(tmp, "server")],
                                      stdout=log, stderr=subprocess.STDOUT)
        try:
            port = wait_for_port(server, log_path)
            env = dict(os.environ, TOVRANE_WSS_URLS="ws://127.0.0.1:%d" % port)
            times, waits = [], []
            for run in range(args.runs):
                shown, wait = one_run(game, assets, os.path.join(tmp, "game%d" % run), env)
                if shown is None:
                    sys.exit("run %d never reached the main screen" % (run + 1))
                times.append(shown)
                waits.append(wait)
                print("run %d: %.3f s, of which the start-up's own waits %.3f s" % (run + 1, shown, wait))
            median, wait = statistics.median(times), statistics.median(waits)
            print("median start to [MainScene]ShowScene over %d runs: %.3f s; its own waits %.3f s; the rest %.3f s"
                  % (len(times), median, wait, median - wait))
        finally:
            stop(server)


if __name__ == "__main__":
    main()
