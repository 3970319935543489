#!/usr/bin/env python3
"""Time from the game's process start to "[MainScene]ShowScene" against a local game server, over
repeated runs, each on a fresh data folder (a new player each time). Prints every run and the median.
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
        server = subprocess.Popen([server_exe, "--port", "0", "--data", os.path.join(tmp, "server")],
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        try:
            port = None
            line = server.stdout.readline()
            m = re.match(r"\[tovrane-server\] listening on ws://127\.0\.0\.1:(\d+)$", line.strip())
            if not m:
                sys.exit("the server printed no listening line: " + line)
            port = int(m.group(1))
            env = dict(os.environ, TOVRANE_WSS_URLS="ws://127.0.0.1:%d" % port)
            times = []
            for run in range(args.runs):
                data = os.path.join(tmp, "game%d" % run)
                start = time.monotonic()
                proc = subprocess.Popen([game, "--headless", "--frames", "100000", "--assets", assets, "--data", data],
                                        env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
                shown = None
                while shown is None and time.monotonic() - start < LIMIT_S:
                    ready, _, _ = select.select([proc.stdout], [], [], 1.0)
                    if not ready:
                        continue
                    text = proc.stdout.readline()
                    if not text:
                        break
                    if "[MainScene]ShowScene" in text:
                        shown = time.monotonic() - start
                proc.terminate()
                try:
                    proc.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait()
                if shown is None:
                    sys.exit("run %d never reached the main screen" % run)
                times.append(shown)
                print("run %d: %.3f s" % (run + 1, shown))
            print("median start to [MainScene]ShowScene over %d runs: %.3f s" % (len(times), statistics.median(times)))
        finally:
            server.terminate()
            server.wait(timeout=10)


if __name__ == "__main__":
    main()
