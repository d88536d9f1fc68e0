#!/usr/bin/python3
"""Kills the game with SIGKILL at random moments of play, saving and buying, and checks every start after it.

One data folder serves the whole run. Each round starts plumfall-drive on it, plays a seeded script (classic drops,
adventure levels, the shop, the daily reward, random taps), and kills the program after a random delay. The harness
then reads what the game had committed, the preferences database and the other files, and starts the game again:

- the start must reach the menu without an error, and without setting any file aside as damaged;
- every preference the restarted game holds must match the committed one, except where a start may move it on;
- what the game had acknowledged before the kill must be on disk: each round the harness sets a marker preference,
  runs a frame and reads the marker back, and the database read after the kill must hold that marker or a later one;
- the amounts and levels the restarted game holds are those committed before the kill, so nothing earned is lost
  (unless rewards were pending at the kill: the start credits those), and the store's count of purchases stays.

Usage: kill_and_restart.py BUILD_FOLDER [--kills N] [--seed S] [--data DIR] [--keep]
"""

import argparse
import json
import os
import queue
import random
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

MARKER = "harness.marker"
MENU = "adventureModeButton"
START_PATIENCE_SECONDS = 60


def stored_name(name):
    """The game keeps its amounts and levels under names with each letter moved seven places on."""
    return "".join(chr((ord(c) - 97 + 7) % 26 + 97) if c.islower() else c for c in name)


# Amounts and levels: a start must load each as it was committed. Hearts refill on a start, so they may grow.
AMOUNTS = stored_name("game_res_")
REFILLED = stored_name("heart")
PENDING = "pending_rewards"
PAID = "paid purchases"


class Failure(Exception):
    pass


class Game:
    """plumfall-drive on the data folder, with its output read on a thread so that a kill never blocks the harness."""

    def __init__(self, build, data, seed, log):
        self.process = subprocess.Popen(
            [str(Path(build) / "plumfall-drive"), "--data-dir", str(data), "--seed", str(seed)],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            self.lines.put(line.rstrip("\n"))
        self.lines.put(None)

    def send(self, *commands):
        try:
            self.process.stdin.write("".join(command + "\n" for command in commands))
            self.process.stdin.flush()
        except (BrokenPipeError, OSError):
            pass

    def answer(self, patience):
        try:
            line = self.lines.get(timeout=patience)
        except queue.Empty:
            raise Failure(f"no answer within {patience} s") from None
        if line is None:
            raise Failure(f"the game ended with {self.process.wait()}")
        return line

    def kill(self):
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()


def committed(data):
    """The preferences as a start after the kill finds them; a journal left behind is rolled back by SQLite."""
    path = Path(data) / "preferences.db"
    if not path.exists():
        return {}
    connection = sqlite3.connect(f"file:{path}?mode=rw", uri=True)
    try:
        if connection.execute("PRAGMA integrity_check").fetchone()[0] != "ok":
            raise Failure("the preferences database is damaged")
        return dict(connection.execute("SELECT key, value FROM preferences"))
    finally:
        connection.close()


def play_script(rng, marker):
    """Seeded play that earns, spends and saves, with a marker set and read back after each piece of it.

    The monkey taps whatever it can reach, the shop, its test purchases and the daily reward among them; drops on a
    board go in at fixed heights; the clock moves so that daily rewards and refills come due.
    """
    script = []
    for _ in range(rng.randint(4, 12)):
        piece = rng.choice(("monkey", "drops", "clock"))
        if piece == "monkey":
            script.append(f"monkey {rng.uniform(1, 15):.1f}")
        elif piece == "drops":
            script += [f"tap {rng.randint(150, 930)} {rng.choice((500, 700))}" for _ in range(rng.randint(2, 10))]
        else:
            script += [f"clock {rng.choice((600, 3600, 86400, -3600)):+d}", "wait 1"]
        marker += 1
        script += [f"pref {MARKER} {marker}", "wait 0.05", f"pref {MARKER}"]
    return script


def round_of_play(build, data, rng, number, log, last_marker):
    """Starts the game, checks what it loaded, plays, and kills it. Answers the marker last acknowledged."""
    before = committed(data)
    game = Game(build, data, rng.randrange(1 << 31), log)
    try:
        # Rewards granted but not yet credited when the game was killed are credited by the start.
        credited = json.loads(before.get(PENDING, "{}")).get("grants")
        keys = [key for key in sorted(before) if key.startswith(AMOUNTS) and REFILLED not in key and not credited]
        game.send(f"await {MENU} {START_PATIENCE_SECONDS}", *(f"pref {key}" for key in keys))
        for key in keys:
            loaded = game.answer(START_PATIENCE_SECONDS)
            if str(before[key]) != loaded:
                raise Failure(f"round {number}: \"{key}\" was {before[key]} on disk and {loaded} after the start")
        damaged = sorted(path.name for path in Path(data).rglob("*damaged*"))
        if damaged:
            raise Failure(f"round {number}: the start set aside {damaged}")

        # Past any marker that reached the disk unacknowledged, so that each one is new.
        marker = max(last_marker, before.get(MARKER, 0)) + 1
        game.send(f"pref {MARKER} {marker}", "wait 0.1", f"pref {MARKER}")
        if game.answer(START_PATIENCE_SECONDS) != str(marker):
            raise Failure(f"round {number}: the marker did not stick")
        acknowledged = marker

        game.send(*play_script(rng, marker))
        # Each marker read back has been through a finished frame; the kill comes at any moment after.
        deadline = time.monotonic() + rng.uniform(0.05, 8)
        while (left := deadline - time.monotonic()) > 0:
            try:
                answer = game.answer(left)
            except Failure:
                break
            if answer.isdigit():
                acknowledged = max(acknowledged, int(answer))
    finally:
        game.kill()
    return acknowledged


def check_after_kill(data, number, acknowledged, earned):
    after = committed(data)
    if after.get(MARKER, 0) < acknowledged:
        raise Failure(f"round {number}: marker {acknowledged} was acknowledged, the disk holds {after.get(MARKER)}")
    earned.update((key, value) for key, value in after.items() if key.startswith(AMOUNTS))
    # The store keeps its own account: a purchase it has counted stays counted.
    account = Path(data) / "store" / "account.json"
    try:
        paid = json.loads(account.read_text()).get("paidCount", 0) if account.exists() else 0
    except ValueError:
        raise Failure(f"round {number}: the store's account is damaged") from None
    if paid < earned.get(PAID, 0):
        raise Failure(f"round {number}: the store counted {earned[PAID]} purchases, now {paid}")
    earned[PAID] = paid


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data", help="the data folder to use; a new one by default")
    parser.add_argument("--keep", action="store_true", help="keep the data folder and the game's log")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    data = Path(options.data or tempfile.mkdtemp(prefix="plumfall-kills-"))
    data.mkdir(parents=True, exist_ok=True)
    log_path = data.parent / (data.name + ".log")
    earned, marker = {}, 0
    try:
        with open(log_path, "w") as log:
            for number in range(1, options.kills + 1):
                marker = round_of_play(options.build, data, rng, number, log, marker)
                check_after_kill(data, number, marker, earned)
                print(f"kill {number}: marker {marker} committed, {len(earned) - 1} amounts kept, "
                      f"{earned[PAID]} purchases", flush=True)
            # The last start after the last kill.
            round_of_play(options.build, data, rng, options.kills + 1, log, marker)
    except Failure as failure:
        print(f"failed: {failure} (data folder {data}, log {log_path})", file=sys.stderr)
        return 1
    if not options.keep:
        subprocess.run(["rm", "-rf", str(data), str(log_path)], check=False)
    print(f"{options.kills} kills, every start worked")
    return 0


if __name__ == "__main__":
    sys.exit(main())
