#!/usr/bin/python3
"""Measures the pace of the adventure levels that the composer limits, and writes tools/level_pace.csv.

On a copy of the built game, the levels are composed with their limits lifted, and the careful level bot plays each
under the given seeds: the table keeps, per level and seed, the drops and the seconds it needed to win, or "-" where it
lost. `tools/compose_levels.py` then sets each limit from them. With --hard-draws K it first plays K draws of each
hard level, also with no limit, and keeps in tools/hard_draws.csv the draw whose share of wins comes nearest the
level's aim, both on all the seeds and on the first range alone, which the chart plays, for the composer to compose it
from. Run from the checkout after building the level bot:
tools/measure_pace.py [--build build/release] [--jobs N] [--seeds 1-20,101-140] [--hard-draws K]
"""

import argparse
import concurrent.futures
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


def stage_copy(build, stage, *compose_arguments):
    """A copy of the built game that stands alone, as the staged assets link to the checkout's, which must keep their
    limits; its levels composed with theirs lifted."""
    stage.mkdir(exist_ok=True)
    shutil.copy(build / "plumfall-level-bot", stage)
    shutil.copytree(build / "assets", stage / "assets", symlinks=False)
    subprocess.run([sys.executable, CHECKOUT / "tools/compose_levels.py", "--open", *compose_arguments], cwd=stage,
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


def choose_hard_draws(build, draws, seeds, jobs):
    """Plays each draw of every hard level with no limit, and writes the draw nearest each level's aim."""
    hard = [n for n in range(compose_levels.FIRST_PACED, compose_levels.LAST_LEVEL + 1)
            if compose_levels.role(n) == "hard"]
    shares, layouts = {}, {}
    # The chart plays the first range of seeds alone: a draw should be near the aim on those as on all.
    first_seeds = range(seeds[0][0], seeds[0][0] + seeds[0][1])
    share = lambda runs: sum(won for *_, won, _, _ in runs) / len(runs)
    with tempfile.TemporaryDirectory(prefix="plumfall-draws-") as stages:
        for draw in range(draws):
            stage = Path(stages) / str(draw)
            stage_copy(build, stage, "--hard-draw", str(draw))
            # A draw that repeats a board before it moves on to the next: the level is named by what was played.
            for level in hard:
                layouts[level, draw] = compose_levels.digest(json.loads(
                    (stage / compose_levels.level_file(level)).read_text()))
        tasks = [(draw, level) for draw in range(draws) for level in hard]
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            played = pool.map(lambda task: play(Path(stages) / str(task[0]), task[1], task[1], seeds, 1), tasks)
            for (draw, level), runs in zip(tasks, played):
                shares[level, draw] = (share(runs), share([run for run in runs if run[1] in first_seeds]))
    with compose_levels.HARD_DRAWS.open("w", newline="") as table:
        rows = csv.writer(table, lineterminator="\n")
        rows.writerow(["level", "layout", "won", "won on the first seeds"])
        for level in hard:
            # Nearest the aim on the worse of the two, and of two as near the harder, whose moves need not cut.
            off = lambda d: max(abs(value - compose_levels.aim(level)) for value in shares[level, d])
            draw = min(range(draws), key=lambda d: (off(d), shares[level, d]))
            rows.writerow([level, layouts[level, draw], *(f"{value:.2f}" for value in shares[level, draw])])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build/release")
    parser.add_argument("--jobs", type=int, default=6)
    parser.add_argument("--seeds", default="1-20,101-140")
    parser.add_argument("--hard-draws", type=int, default=0, metavar="K", help="first choose each hard level's draw")
    arguments = parser.parse_args()
    build = CHECKOUT / arguments.build
    seeds = seed_ranges(arguments.seeds)
    if arguments.hard_draws:
        choose_hard_draws(build, arguments.hard_draws, seeds, arguments.jobs)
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
