#!/usr/bin/python3
"""Plays the real game in a window on an X display, through the display's own pointer.

The harness learns from plumfall-drive where the buttons are and what the screen shows at each step, then the game in
the window must show the same there and answer clicks on it: into the first level, three drops, and, after the window
has been widened, the pause button. Run it under xvfb-run; it needs python3-xlib. Usage: play_in_window.py BUILD_FOLDER
"""

import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

from Xlib import X, display, error
from Xlib.ext import xtest

CANVAS_WIDTH = 1080
WIDEST_ASPECT = 3 / 4
FIRST_SIZE = (540, 960)
# Wider than 3:4, so the game shows its backdrop at the sides.
SECOND_SIZE = (800, 960)
PATIENCE_SECONDS = 60
# A mean difference per colour channel that still counts as the same picture: the two renderers smooth edges apart.
SAME_PATCH = 24
DROP_XS = (300, 540, 800)
DROP_Y = 500


class Failure(Exception):
    pass


def read_png(path):
    """Width, height and a function giving (r, g, b) at a pixel: enough of PNG for our own screenshots."""
    data = Path(path).read_bytes()
    chunks, at = {}, 8
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind = data[at + 4:at + 8]
        chunks.setdefault(kind, b"")
        chunks[kind] += data[at + 8:at + 8 + length]
        at += 12 + length
    width, height = int.from_bytes(chunks[b"IHDR"][0:4], "big"), int.from_bytes(chunks[b"IHDR"][4:8], "big")
    depth, colour, interlace = chunks[b"IHDR"][8], chunks[b"IHDR"][9], chunks[b"IHDR"][12]
    if depth != 8 or colour not in (2, 6) or interlace:
        raise Failure(f"{path}: a kind of PNG that this check does not read")
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(chunks[b"IDAT"])
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                guess = left + up - corner
                nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
                line[i] = (line[i] + nearest[2]) & 255
        rows.append(line)
        previous = line
    return width, height, lambda x, y: tuple(rows[y][x * step:x * step + 3])


def write_png(path, width, height, pixel):
    rows = b"".join(b"\0" + bytes(c for x in range(width) for c in pixel(x, y)) for y in range(height))
    def chunk(kind, body):
        return len(body).to_bytes(4, "big") + kind + body + zlib.crc32(kind + body).to_bytes(4, "big")
    header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
    Path(path).write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows)) +
                           chunk(b"IEND", b""))


class Layout:
    """Where a point of the canvas falls in a window of that size."""

    def __init__(self, size, tree):
        canvas = re.search(r"^ canvas \[0 0 1080 (\d+)\]", tree, re.M)
        dock = re.search(r"^ dock \[\S+ \S+ \S+ (\d+)\]", tree, re.M)
        foot = int(dock.group(1)) / CANVAS_WIDTH if dock else 0
        width = min(size[0], size[1] * WIDEST_ASPECT / (1 + foot * WIDEST_ASPECT))
        self.scale = width / CANVAS_WIDTH
        self.left = (size[0] - width) / 2
        self.tree = tree
        if not canvas:
            raise Failure("the harness printed no canvas")

    def pixel(self, x, y):
        return round(self.left + x * self.scale), round(y * self.scale)

    def centre(self, path):
        """The middle of an object, named as the harness names it: a path such as UIMissionContainer/frame/title
        takes, below each part, the first object of the next name."""
        lines, at = self.tree.splitlines(), 0
        for part in path.split("/"):
            found = next((i for i in range(at, len(lines)) if lines[i].lstrip().startswith(part + " [")), None)
            if found is None:
                raise Failure(f"the harness shows no {path}")
            at = found
        left, top, width, height = map(int, re.search(r"\[(-?\d+) (-?\d+) (\d+) (\d+)\]", lines[at]).groups())
        return self.pixel(left + width / 2, top + height / 2)


def drive(build, size, lines):
    """Runs the harness at that window size; gives its printed trees."""
    with tempfile.TemporaryDirectory() as data:
        run = subprocess.run([f"{build}/plumfall-drive", "--data-dir", data, "--seed", "1", "--size", "%dx%d" % size],
                             input="\n".join(lines) + "\n", capture_output=True, text=True, timeout=300)
    if run.returncode != 0:
        raise Failure(f"plumfall-drive failed: {run.stderr.strip()}")
    return run.stdout


class Window:
    def __init__(self, build, data):
        self.x = display.Display()
        self.root = self.x.screen().root
        self.log = open(os.path.join(data, "window.log"), "w+")
        self.game = subprocess.Popen(
            [f"{build}/plumfall", "--data-dir", data, "--seed", "1", "--size", "%dx%d" % FIRST_SIZE],
            stdout=self.log, stderr=subprocess.STDOUT)
        self.window = self.wait_for(self.find, "the game's window")

    def find(self):
        self.check_running()
        pending = [self.root]
        while pending:
            window = pending.pop()
            try:
                if "Plumfall" in (window.get_wm_name() or "") and window.get_attributes().map_state == X.IsViewable:
                    return window
                pending.extend(window.query_tree().children)
            except error.XError:
                pass  # gone while we looked
        return None

    def check_running(self):
        if self.game.poll() is not None:
            raise Failure(f"the game stopped with status {self.game.returncode}:\n{self.output()}")

    def output(self):
        self.log.seek(0)
        return self.log.read()

    def wait_for(self, probe, what):
        deadline = time.monotonic() + PATIENCE_SECONDS
        while time.monotonic() < deadline:
            found = probe()
            if found:
                return found
            time.sleep(0.2)
        raise Failure(f"the window did not show {what} within {PATIENCE_SECONDS} s")

    def corner(self):
        place = self.window.translate_coords(self.root, 0, 0)
        return -place.x, -place.y

    def size(self):
        geometry = self.window.get_geometry()
        return geometry.width, geometry.height

    def capture(self):
        self.check_running()
        (left, top), (width, height) = self.corner(), self.size()
        shot = self.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
        return lambda x, y: tuple(shot[(y * width + x) * 4 + 2 - c] for c in range(3))

    def click(self, point):
        left, top = self.corner()
        xtest.fake_input(self.x, X.MotionNotify, x=left + point[0], y=top + point[1])
        self.x.sync()
        time.sleep(0.1)
        for event in (X.ButtonPress, X.ButtonRelease):
            xtest.fake_input(self.x, event, 1)
            self.x.sync()
            time.sleep(0.05)

    def resize(self, size):
        self.window.configure(width=size[0], height=size[1])
        self.x.sync()
        self.wait_for(lambda: self.size() == size, "the new size")

    def quit(self):
        self.game.send_signal(signal.SIGTERM)
        try:
            status = self.game.wait(timeout=PATIENCE_SECONDS)
        except subprocess.TimeoutExpired:
            self.game.kill()
            raise Failure("the game did not quit when asked to")
        if status != 0:
            raise Failure(f"the game quit with status {status}:\n{self.output()}")


def patch_difference(first, second, point, radius=6):
    total, count = 0, 0
    for y in range(point[1] - radius, point[1] + radius):
        for x in range(point[0] - radius, point[0] + radius):
            total += sum(abs(a - b) for a, b in zip(first(x, y), second(x, y)))
            count += 3
    return total / count


def await_same(window, expected, point, what):
    """Waits until the window shows what the harness drew around that point."""
    window.wait_for(lambda: patch_difference(window.capture(), expected, point) < SAME_PATCH, what)


def changed_pixels(before, after, area):
    (left, top), (right, bottom) = area
    return sum(1 for y in range(top, bottom, 2) for x in range(left, right, 2)
               if sum(abs(a - b) for a, b in zip(before(x, y), after(x, y))) > 90)


def learn(build, size, shots):
    """The harness's own run at that size: trees and screenshots of the menu, the board before and after the drops,
    and the pause."""
    drops = []
    for x in DROP_XS:
        drops += [f"tap {x} {DROP_Y}", "wait 1.5"]
    out = drive(build, size, [
        "await adventureModeButton", "wait 6", "tree", f"shot {shots}/menu.png",
        # The goals show and leave by themselves.
        "press adventureModeButton", "wait 6", "tree", f"shot {shots}/board.png",
        *drops, "wait 2", f"shot {shots}/played.png",
        "press pauseButton", "wait 2", "tree", f"shot {shots}/paused.png",
    ])
    return Layout(size, out), {name: read_png(f"{shots}/{name}.png")[2]
                               for name in ("menu", "board", "played", "paused")}


def play(build):
    with tempfile.TemporaryDirectory() as shots, tempfile.TemporaryDirectory() as data:
        narrow, narrow_shots = learn(build, FIRST_SIZE, shots)
        os.mkdir(f"{shots}/wide")
        wide, wide_shots = learn(build, SECOND_SIZE, f"{shots}/wide")

        window = Window(build, data)
        try:
            play_button = narrow.centre("adventureModeButton")
            # Above the guiding hand, which moves over the button's lower right.
            label = (play_button[0] - 30, play_button[1] - 15)
            await_same(window, narrow_shots["menu"], label, "the menu's play button where the harness drew it")
            window.click(play_button)
            pause = narrow.centre("pauseButton")
            await_same(window, narrow_shots["board"], pause, "the board after a click on play")

            time.sleep(1)
            empty = window.capture()
            box = (narrow.pixel(120, 1100), narrow.pixel(960, 1480))
            # A slow machine may not have the next fruit ready: go on clicking until the pile shows.
            clicks = []

            def dropped():
                clicks.append(DROP_XS[len(clicks) % len(DROP_XS)])
                window.click(narrow.pixel(clicks[-1], DROP_Y))
                time.sleep(1.5)
                return len(clicks) >= len(DROP_XS) and changed_pixels(empty, window.capture(), box) >= 50
            window.wait_for(dropped, "a fruit in the box after clicks above it")

            window.resize(SECOND_SIZE)
            wide_pause = wide.centre("pauseButton")
            await_same(window, wide_shots["played"], wide_pause,
                       "the pause button where the harness drew it, after the window was widened")
            window.click(wide_pause)
            await_same(window, wide_shots["paused"], wide.centre("UISettingPopup/title"),
                       "the pause popup after a click on pause in the widened window")
        except Failure as failure:
            if window.game.poll() is None:
                last = os.path.join(tempfile.gettempdir(), "plumfall-window.png")
                write_png(last, *window.size(), window.capture())
                failure.args = (f"{failure} (the window's last picture is {last})",)
            window.game.kill()
            raise
        window.quit()
        errors = [line for line in window.output().splitlines() if line.startswith("error:")]
        if errors:
            raise Failure("the game logged errors:\n" + "\n".join(errors))


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip())
    started = time.monotonic()
    try:
        play(sys.argv[1].rstrip("/"))
    except Failure as failure:
        sys.exit(f"Playing in a window failed: {failure}")
    print(f"Played in a window: clicks landed on what was drawn, also after a resize ({time.monotonic() - started:.0f} s)")


if __name__ == "__main__":
    main()
