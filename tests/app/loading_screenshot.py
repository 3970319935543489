#!/usr/bin/env python3
"""Screenshots of the loading window, read pixel by pixel: in a real 540 x 1170 window on a virtual
display this script starts itself, and drawn in memory (headless) at 540 x 1170 and 1080 x 2340.
Each must be covered by the window's background to its last row, show the logo picture where the
package puts it, and show the "TestServer" mark only while the channel is the debug one.
Usage: loading_screenshot.py XVFB_RUN TOVRANE ASSETS"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib

DESIGN_W, DESIGN_H = 720, 1280
BACKGROUND = (0x20, 0x28, 0x38)  # com_loading's "bg" graph
LOGO_AT = (160, 300)  # where com_loading puts img_logo, in design units
LOGO_SIZE = (400, 200)
MARK_AT, MARK_SIZE = (80, 1000), (560, 50)  # txt_testMark


def fail(message, output=""):
    sys.stderr.write(message + "\n")
    if output:
        sys.stderr.write("--- output ---\n" + output + "\n")
    sys.exit(1)


def read_png(path):
    """(width, height, rows of (r, g, b)) of an 8-bit RGB or RGBA picture without interlacing."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail(path + " is no PNG")
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        at += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    if depth != 8 or colour not in (2, 6) or interlace:
        fail("%s: unexpected PNG form (depth %d, colour %d)" % (path, depth, colour))
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                guess = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + guess) & 0xFF
        rows.append([tuple(line[x * channels:x * channels + 3]) for x in range(width)])
        previous = line
    return width, height, rows


def near(a, b, tolerance=10):
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def check(shot, logo, debug_mark, what):
    width, height, rows = read_png(shot)
    scale = min(width / DESIGN_W, height / DESIGN_H)

    def at_design(x, y):
        return rows[min(height - 1, int(y * scale))][min(width - 1, int(x * scale))]

    # The background reaches every edge, the last rows too (a phone is taller than the design).
    for x in (2, width // 2, width - 3):
        for y in (2, height - 3, int(height * 0.9)):
            if not near(rows[y][x], BACKGROUND):
                fail("%s: pixel (%d, %d) is %s, not the background" % (what, x, y, rows[y][x]))
    # The logo shows its own picture where the package puts it.
    logo_w, logo_h, logo_rows = read_png(logo)
    for fx, fy in ((0.5, 0.2), (0.25, 0.8), (0.75, 0.2)):
        want = logo_rows[int(fy * logo_h)][int(fx * logo_w)]
        got = at_design(LOGO_AT[0] + fx * LOGO_SIZE[0], LOGO_AT[1] + fy * LOGO_SIZE[1])
        if not near(got, want, 24):
            fail("%s: the logo at %.2f, %.2f shows %s, its picture %s" % (what, fx, fy, got, want))
    # The test mark is white text on the background.
    bright = 0
    for y in range(int(MARK_AT[1] * scale), int((MARK_AT[1] + MARK_SIZE[1]) * scale)):
        for x in range(int(MARK_AT[0] * scale), int((MARK_AT[0] + MARK_SIZE[0]) * scale)):
            if min(rows[y][x]) > 200:
                bright += 1
    if debug_mark and bright < 20:
        fail("%s: no test mark where it belongs" % what)
    if not debug_mark and bright:
        fail("%s: %d pixels of a test mark under a release channel" % (what, bright))


def run(cmd, env, what):
    result = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            timeout=240)
    if result.returncode != 0:
        fail("%s exited %d" % (what, result.returncode), result.stdout)
    return result.stdout


def main():
    if len(sys.argv) != 4:
        fail(__doc__)
    xvfb, tovrane, assets = sys.argv[1:]
    logo = os.path.join(assets, "Atlas", "CS608_loading", "img_logo.png")
    cases = [
        ("a 540x1170 window", True, "540x1170", None),
        ("540x1170 headless", False, "540x1170", None),
        ("1080x2340 headless", False, "1080x2340", None),
        ("a 540x1170 window, release channel", True, "540x1170", "0"),
    ]
    with tempfile.TemporaryDirectory() as tmp:
        for index, (what, windowed, size, debug_channel) in enumerate(cases):
            shot = os.path.join(tmp, "shot%d.png" % index)
            data = os.path.join(tmp, "data%d" % index)
            env = dict(os.environ)
            env.pop("TOVRANE_DEBUG_CHANNEL", None)
            if debug_channel is not None:
                env["TOVRANE_DEBUG_CHANNEL"] = debug_channel
            cmd = [tovrane, "--frames", "20", "--window", size, "--screenshot", shot, "--assets", assets,
                   "--data", data]
            if windowed:
                cmd = [xvfb, "-a", "-n", "150", "-s", "-screen 0 1280x1400x24"] + cmd
            else:
                cmd.append("--headless")
            out = run(cmd, env, what)
            if windowed and "[Render]Window " + size not in out:
                fail(what + ": no window of that size", out)
            if not os.path.exists(shot):
                fail(what + ": no screenshot", out)
            check(shot, logo, debug_channel is None, what)


if __name__ == "__main__":
    main()
