#!/usr/bin/python3
"""Draws the adventure's difficulty curve from the level bot's output, and rewrites the table of hard levels.

    tools/level_chart.py --run build/release     plays levels 1 to 200 with the careful, blind and booster players,
                                                 keeps their output in docs/level_curve/, then draws
    tools/level_chart.py                         draws from the output kept there

The chart is docs/level_curve/curve.png: the win rate of each merge level, the median of each band of 50 and the
bands that the curve aims for, and on each hard level what the booster player wins beside the careful one. The table,
of each block's hard level as the composer names it, goes into docs/levels.md between its two markers. Needs
python3-matplotlib.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import compose_levels  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(ROOT, "docs", "level_curve")
DOC = os.path.join(ROOT, "docs", "levels.md")
TABLE_START = "<!-- hard levels: written by tools/level_chart.py -->"
TABLE_END = "<!-- end of hard levels -->"

PLAYERS = {"careful": [], "blind": ["--blind"], "boosters": ["--boosters"]}
LEVEL_LINE = re.compile(r"^level\s+(\d+): won\s+(\d+)/(\d+)")

BAND = 50
BLOCK = 10
GUIDES = 20
# What each band after the guides aims for: its median, give or take ten points. The guides keep to 85% or more each.
BAND_TARGETS = {21: 80, 51: 70, 101: 60, 151: 50}
HARD = (15, 40)
BREATHER = 80
FLOOR = 10


def read(path):
    """The win rate of each merge level in a file of the bot's output, in per cent, and the seeds of each."""
    rates = {}
    seeds = 0
    with open(path, encoding="utf-8") as lines:
        for line in lines:
            match = LEVEL_LINE.match(line)
            if match:
                level, wins, seeds = map(int, match.groups())
                rates[level] = 100.0 * wins / seeds
    return rates, seeds


def play(build, players, first, last, seeds, jobs):
    for player in players:
        options = PLAYERS[player]
        command = [os.path.join(build, "plumfall-level-bot"), *options, "--jobs", str(jobs),
                   str(first), str(last), str(seeds)]
        started = time.monotonic()
        with open(os.path.join(DATA, player + ".txt"), "w", encoding="utf-8") as output:
            # 1 says that a level was never won, which the chart shows; 2 is a bot that could not play.
            if subprocess.run(["nice", *command], cwd=build, stdout=output, check=False).returncode > 1:
                sys.exit(f"the {player} bot failed")
        print(f"{player}: {time.monotonic() - started:.0f} s")


def band_of(level):
    """The first level of its band, as the bot counts them: the guides, then 21-50, 51-100, ..."""
    if level <= GUIDES:
        return 1
    return max((level - 1) // BAND * BAND + 1, GUIDES + 1)


def band_end(start):
    return GUIDES if start == 1 else (start - 1) // BAND * BAND + BAND


def band_name(start):
    return f"{start}-{band_end(start)}"


def medians(rates):
    bands = {}
    for level, rate in rates.items():
        bands.setdefault(band_of(level), []).append(rate)
    return {start: statistics.median(values) for start, values in sorted(bands.items())}


def draw(players, seeds, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plot

    figure, axes = plot.subplots(figsize=(14, 7), dpi=100)
    last = max(max(rates) for rates in players.values())
    shade = dict(alpha=0.45, lw=0, zorder=0)
    axes.add_patch(plot.Rectangle((0.5, 85), GUIDES, 15, color="#9cc7e8", label="guides: 85% or more", **shade))
    for start, target in BAND_TARGETS.items():
        axes.add_patch(plot.Rectangle((start - 0.5, target - 10), band_end(start) - start + 1, 20, color="#b8dca0",
                                      label="band median aimed for" if start == GUIDES + 1 else None, **shade))
    axes.add_patch(plot.Rectangle((GUIDES + 0.5, HARD[0]), last - GUIDES, HARD[1] - HARD[0], color="#e8b4a0",
                                  label=f"one hard level a block: {HARD[0]}-{HARD[1]}%", **shade))
    axes.axhline(BREATHER, xmin=0, xmax=1, color="#2f6f9f", lw=1, ls=":", label=f"breather: {BREATHER}% or more")
    axes.axhline(FLOOR, color="#a03020", lw=1, ls=":", label=f"least for any level: {FLOOR}%")
    # The yardstick last, so that it lies on top.
    styles = {"blind": ("#8a8a8a", 1.0, ".", 1), "boosters": ("#2f8f3a", 1.0, ".", 2), "careful": ("#4a2511", 1.8, "o", 3)}
    for player in sorted(players, key=lambda name: styles[name][3]):
        rates = players[player]
        colour, width, marker, layer = styles[player]
        levels = sorted(rates)
        # The other players as points alone, so that the yardstick's line stays easy to follow.
        axes.plot(levels, [rates[level] for level in levels], color=colour, lw=width, marker=marker,
                  ms=3 if player == "careful" else 5, ls="-" if player == "careful" else "none",
                  alpha=1 if player == "careful" else 0.8, zorder=layer, label=f"{player}: each level")
        for start, median in medians(rates).items():
            axes.hlines(median, start - 0.5, band_end(start) + 0.5, color=colour, lw=4 if player == "careful" else 2.5,
                        ls="-" if player == "careful" else "--", zorder=layer + 3,
                        label=f"{player}: band median" if start == 1 else None)
    # What a clear and a bomb win on the hard levels, where the pile reaches the line.
    if "boosters" in players and "careful" in players:
        hard = [level for level in players["careful"] if is_hard(level) and level in players["boosters"]]
        helped = [players["boosters"][level] for level in hard]
        axes.vlines(hard, [players["careful"][level] for level in hard], helped, color=styles["boosters"][0], lw=3,
                    zorder=5, label="a hard level: careful to boosters")
        axes.plot(hard, helped, color=styles["boosters"][0], marker="^", ms=7, ls="none", zorder=5)
    for edge in range(BLOCK, last, BLOCK):
        major = edge % BAND == 0 or edge == GUIDES
        axes.axvline(edge + 0.5, color="#000000", alpha=0.3 if major else 0.07, lw=1, zorder=0)
    axes.set_xlim(0.5, last + 0.5)
    axes.set_ylim(0, 104)
    axes.set_xticks([1] + list(range(BLOCK, last + 1, BLOCK)))
    axes.set_xlabel("level")
    axes.set_ylabel("won, % of runs")
    axes.set_title(f"Adventure difficulty: each merge level played on {seeds} seeds")
    axes.legend(loc="upper center", bbox_to_anchor=(0.5, -0.1), fontsize=9, ncol=5, frameon=False)
    figure.tight_layout()
    figure.savefig(path)


def is_hard(level):
    return level > GUIDES and compose_levels.role(level) == "hard"


def table(players):
    careful = players["careful"]
    others = [player for player in ("blind", "boosters") if player in players]
    percent = lambda rates, level: f"{rates[level]:.0f}%" if level in rates else "-"
    rows = ["| levels | hard level | careful | " + "".join(f"{player} | " for player in others) +
            "hardest of the rest | careful | easiest | careful |",
            "|---|---|---|" + "---|" * len(others) + "---|---|---|---|"]
    hard = []
    for start in range(GUIDES + 1, max(careful) + 1, BLOCK):
        block = [level for level in range(start, start + BLOCK) if level in careful]
        if not block:
            continue
        named = [level for level in block if is_hard(level)]
        rest = [level for level in block if level not in named] or block
        chosen = named[0] if named else min(block, key=lambda level: careful[level])
        hardest = min(rest, key=lambda level: careful[level])
        easiest = max(block, key=lambda level: careful[level])
        hard.append(chosen)
        cells = [f"{start}-{start + BLOCK - 1}", str(chosen), percent(careful, chosen)]
        cells += [percent(players[player], chosen) for player in others]
        cells += [str(hardest), percent(careful, hardest), str(easiest), percent(careful, easiest)]
        rows.append("| " + " | ".join(cells) + " |")

    rows += ["", "| band | " + " | ".join(players) + " |", "|---|" + "---|" * len(players)]
    for start in sorted(medians(careful)):
        cells = [band_name(start)] + [f"{medians(rates).get(start, float('nan')):.0f}%" for rates in players.values()]
        rows.append("| " + " | ".join(cells) + " |")
    # All the runs of a span, as one share: what the players win against each other.
    share = lambda rates, levels: statistics.mean(rates[level] for level in levels if level in rates)
    late = [level for level in careful if level > GUIDES]
    rows += ["", "| runs won | " + " | ".join(players) + " |", "|---|" + "---|" * len(players)]
    for name, levels in ((f"levels {GUIDES + 1}-{max(careful)}", late), ("the hard levels above", hard)):
        if levels:
            rows.append(f"| {name} | " + " | ".join(f"{share(rates, levels):.0f}%" for rates in players.values()) + " |")
    return "\n".join(rows)


def write_table(text):
    with open(DOC, encoding="utf-8") as doc:
        content = doc.read()
    before, found, rest = content.partition(TABLE_START)
    _, ended, after = rest.partition(TABLE_END)
    if not found or not ended:
        sys.exit(f"{DOC} lacks the markers of the table")
    with open(DOC, "w", encoding="utf-8") as doc:
        doc.write(f"{before}{TABLE_START}\n{text}\n{TABLE_END}{after}")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--run", metavar="BUILD_FOLDER", help="play the levels first, with the bot of that build")
    parser.add_argument("--players", nargs="+", choices=PLAYERS, default=list(PLAYERS), help="the players to run")
    parser.add_argument("--levels", nargs=2, type=int, default=[1, 200], metavar=("FIRST", "LAST"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    arguments = parser.parse_args()
    os.makedirs(DATA, exist_ok=True)
    if arguments.run:
        play(os.path.abspath(arguments.run), arguments.players, *arguments.levels, arguments.seeds, arguments.jobs)
    players = {}
    seeds = 0
    for player in PLAYERS:
        path = os.path.join(DATA, player + ".txt")
        if os.path.exists(path):
            players[player], seeds = read(path)
    if "careful" not in players:
        sys.exit(f"no output of the careful bot in {DATA}: run with --run BUILD_FOLDER")
    draw(players, seeds, os.path.join(DATA, "curve.png"))
    write_table(table(players))


if __name__ == "__main__":
    main()
