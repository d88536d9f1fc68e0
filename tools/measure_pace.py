#!/usr/bin/python3
"""Measures the pace of the adventure levels that the composer limits, and writes tools/level_pace.csv.

On a copy of the built game, the levels are composed with their limits lifted, and the careful level bot plays each
under the given seeds: the table keeps, per level and seed, the drops and the seconds it needed to win, or "-" where it
lost. `tools/compose_levels.py` then sets each limit from them. Run from the checkout after building the level bot:
tools/measure_pace.py [--build build/release] [--jobs N] [--seeds 1-20,101-140]
"""

import argparse
import csv
import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import compose_levels  # noqa: E402

CHECKOUT = Path(__file__).resolve().parent.parent
LEVEL_LINE = re.compile(r"^level\s+(\d+): (won|failed|not a merge level)", re.MULTILINE)


def seed_ranges(text):
    """"1-20,101-240" as (first, count) pairs."""
    ranges = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        ranges.append((int(first), int(last or first) - int(first) + 1))
    return ranges


def stage_copy(build, stage):
    """A copy of the built game that stands alone, as the staged assets link to the checkout's, which must keep their
    limits; its levels composed with theirs lifted."""
    stage.mkdir(exist_ok=True)
    shutil.copy(build / "plumfall-level-bot", stage)
    shutil.copytree(build / "assets", stage / "assets", symlinks=False)
    subprocess.run([sys.executable, CHECKOUT / "tools/compose_levels.py", "--open"], cwd=stage,
                   check=True)


def faults(bot, first, last, count, runs):
    """What is wrong with one call of the bot, level by level: a merge level must come back with a run for each seed."""
    found = []
    if bot.returncode < 0:
        found.append(f"the level bot died of signal {-bot.returncode}")
    elif bot.returncode > 1:  # 1 only says that a level was never won
        found.append(f"the level bot exited with {bot.returncode}")
    said = {int(level): what for level, what in LEVEL_LINE.findall(bot.stdout)}
    silent = []
    for level in range(first, last + 1):
        came = sum(played == level for played, *_ in runs)
        if said.get(level) == "failed":
            found.append(f"level {level}: the bot failed to play it")
        elif level not in said:
            silent.append(level)
        elif said[level] == "won" and came != count:
            found.append(f"level {level}: {came} of {count} runs came back")
    if silent:
        found.append(f"{spans(silent)}: no run came back")
    return found


def spans(levels):
    """Levels in order, as "level 3" or "levels 3-5, 9"."""
    runs = []
    for level in levels:
        if runs and runs[-1][1] == level - 1:
            runs[-1][1] = level
        else:
            runs.append([level, level])
    text = ", ".join(str(a) if a == b else f"{a}-{b}" for a, b in runs)
    return ("level " if len(levels) == 1 else "levels ") + text


def play(stage, first, last, seeds, jobs):
    """Each run of the careful player on the copy's levels from first to last: (level, seed, won, drops, seconds).
    Stops with an error that names each level that the bot could not play or returned no run for."""
    runs = []
    for first_seed, count in seeds:
        bot = subprocess.run(["nice", "./plumfall-level-bot", "--runs", "--jobs", str(jobs), "--first-seed",
                              str(first_seed), str(first), str(last), str(count)],
                             cwd=stage, capture_output=True, text=True)
        played = []
        for line in bot.stdout.splitlines():
            if line.startswith("run "):
                # After the seconds, a lost run says how it ended.
                level, seed, outcome, drops, seconds = line.split()[1:6]
                played.append((int(level), int(seed), outcome == "won", drops, seconds))
        if found := faults(bot, first, last, count, played):
            sys.exit(f"the pace on seeds {first_seed}-{first_seed + count - 1} was not measured:\n" +
                     "\n".join(found) + ("\n" + bot.stderr.strip() if bot.stderr.strip() else ""))
        runs += played
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seeds", default="1-20,101-240")
    arguments = parser.parse_args()
    build = CHECKOUT / arguments.build
    seeds = seed_ranges(arguments.seeds)
    runs = {}
    with tempfile.TemporaryDirectory(prefix="plumfall-pace-") as stage:
        stage = Path(stage)
        stage_copy(build, stage)
        for level, seed, won, drops, seconds in play(stage, compose_levels.FIRST_PACED, compose_levels.LAST_LEVEL,
                                                     seeds, arguments.jobs):
            runs.setdefault(level, []).append((seed, won, drops, seconds))
        layouts = {level: compose_levels.digest(json.loads(
            (stage / compose_levels.level_file(level)).read_text())) for level in runs}
    with (CHECKOUT / compose_levels.PACE).open("w", newline="") as table:
        rows = csv.writer(table, lineterminator="\n")
        rows.writerow(["level", "layout", "drops", "seconds"])
        for level in sorted(runs):
            measured = sorted(runs[level])
            rows.writerow([level, layouts[level], " ".join(d if won else "-" for _, won, d, _ in measured),
                           " ".join(s if won else "-" for _, won, _, s in measured)])


if __name__ == "__main__":
    main()
