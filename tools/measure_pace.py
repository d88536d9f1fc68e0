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
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
import compose_levels  # noqa: E402

CHECKOUT = Path(__file__).resolve().parent.parent


def seed_ranges(text):
    """"1-20,101-140" as (first, count) pairs."""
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


def play(stage, first, last, seeds, jobs):
    """Each run of the careful player on the copy's levels from first to last: (level, seed, won, drops, seconds)."""
    runs = []
    for first_seed, count in seeds:
        bot = subprocess.run(["nice", "./plumfall-level-bot", "--runs", "--jobs", str(jobs), "--first-seed",
                              str(first_seed), str(first), str(last), str(count)],
                             cwd=stage, capture_output=True, text=True)
        if bot.returncode == 2:
            sys.exit(bot.stderr)
        for line in bot.stdout.splitlines():
            if line.startswith("run "):
                _, level, seed, outcome, drops, seconds = line.split()
                runs.append((int(level), int(seed), outcome == "won", drops, seconds))
    return runs


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seeds", default="1-20,101-140")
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
