#!/usr/bin/env python3
"""The debug console drawn in a real window on a virtual display this script starts itself: with
--console its icon window shows at the top left (title bar and body over the game's background);
without it the same place shows the game alone.
Usage: console_window.py XVFB_RUN TOVRANE ASSETS"""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from loading_screenshot import BACKGROUND, fail, near, read_png, run  # noqa: E402

# The icon window's rectangle (10, 10, 40, 30) at the default scale of 2, in pixels.
TITLE_AT = (40, 30)
BODY_AT = (60, 65)
OUTSIDE_AT = (300, 30)


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    xvfb, tovrane, assets = sys.argv[1:]
    with tempfile.TemporaryDirectory() as tmp:
        shots = {}
        for console in (True, False):
            shot = os.path.join(tmp, "console.png" if console else "plain.png")
            cmd = [xvfb, "-a", "-n", "160", "-s", "-screen 0 1280x1400x24", tovrane, "--frames", "20",
                   "--screenshot", shot, "--assets", assets, "--data", os.path.join(tmp, "data%d" % console)]
            if console:
                cmd.append("--console")
            out = run(cmd, dict(os.environ), "the game" + (" with the console" if console else ""))
            if console != ("[AssistDebugMgr]Init AssistConsole" in out):
                fail("the console was %smade" % ("not " if console else ""), out)
            shots[console] = read_png(shot)[2]
    with_console, plain = shots[True], shots[False]
    for name, (x, y) in (("title bar", TITLE_AT), ("body", BODY_AT)):
        if near(with_console[y][x], BACKGROUND, 6):
            fail("the icon window's %s at (%d, %d) shows the game's background" % (name, x, y))
        if not near(plain[y][x], BACKGROUND, 6):
            fail("without the console, (%d, %d) is %s, not the background" % (x, y, plain[y][x]))
    x, y = OUTSIDE_AT
    if not near(with_console[y][x], BACKGROUND, 6):
        fail("the console covers (%d, %d), beside its icon" % (x, y))
    title = with_console[TITLE_AT[1]][TITLE_AT[0]]
    if not (title[2] > title[0] + 40):
        fail("the icon's title bar is %s, not the window title's blue" % (title,))


if __name__ == "__main__":
    main()
