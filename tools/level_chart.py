#!/usr/bin/python3
"""Draws the adventure's difficulty curve from the level bot's output, and rewrites the tables of its figures.

    tools/level_chart.py --run build/release     plays levels 1 to 200 with the careful, blind and booster players,
                                                 keeps their output in docs/level_curve/, then writes and draws
    tools/level_chart.py                         writes and draws from the output kept there

The tables go into docs/levels.md between their markers, and say which seeds they were drawn from. The chart is
docs/level_curve/curve.png: the win rate of each merge level, the median of each band and the bands that the curve aims
for, and on each hard level what the booster player wins beside the careful one. The bands and blocks are those that the
bot's summary names; the composer names the hard levels and the breathers. The tables are written whatever else fails;
the chart needs python3-matplotlib, which tools/install_packages.sh installs. The exit status is 1 if a bot failed, a
level could not be played or the chart could not be drawn.
"""

import argparse
import math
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
SEEDS_REGION = "seeds"
FIGURES_REGION = "figures"

PLAYERS = {"careful": [], "blind": ["--blind"], "boosters": ["--boosters"]}
LEVEL_LINE = re.compile(r"^level\s+(\d+): (?:won\s+(\d+)/(\d+)|(failed)|(not a merge level))")
RUN_LINE = re.compile(r"^run (\d+) (\d+) (won|lost) (\d+) \S+(?: (\S+))?")
SPAN_LINE = re.compile(r"^(band|block) (\d+)-(\d+):(?: median (\d+)%)?")

# The median aimed for in each band after the guides, in their order, give or take ten points.
BAND_AIMS = [80, 70, 60, 50]
BAND_SLACK = 10
GUIDE_LEAST = 85
HARD = (15, 40)
# Of the hard levels, this many keep to HARD, and none leaves this wider band.
HARD_HELD = 16
HARD_OUTER = (10, 50)
# A hard level within this many points of its block's lowest counts as the lowest.
LOWEST_SLACK = 5
BREATHER = 80
FLOOR = 10
BLIND_SHARE = 0.5
BOOSTER_GAIN = 12
HARD_DROPS, OTHER_DROPS = 70, 60
LOSSES = {"line": "at the line", "moves": "out of moves", "time": "out of time", "stopped": "the bot gave up"}


class Output:
    """What one player's file of the bot's output says."""

    def __init__(self, path):
        self.rates, self.failed, self.runs, self.bands, self.blocks = {}, [], [], [], []
        self.seeds = 0
        with open(path, encoding="utf-8") as lines:
            for line in lines:
                if match := LEVEL_LINE.match(line):
                    level = int(match[1])
                    if match[2]:
                        self.seeds = int(match[3])
                        self.rates[level] = 100.0 * int(match[2]) / self.seeds
                    elif match[4]:
                        self.failed.append(level)
                elif match := RUN_LINE.match(line):
                    self.runs.append((int(match[1]), int(match[2]), match[3] == "won", int(match[4]), match[5]))
                elif match := SPAN_LINE.match(line):
                    span = (int(match[2]), int(match[3]))
                    if match[1] == "band":
                        self.bands.append((*span, int(match[4])))
                    else:
                        self.blocks.append(span)
        seeds = sorted({seed for _, seed, *_ in self.runs})
        # Output kept from before the runs were printed was always played from the first seed.
        self.first_seed, self.last_seed = (seeds[0], seeds[-1]) if seeds else (1, self.seeds)

    def median_won_drops(self, level):
        drops = [drops for played, _, won, drops, _ in self.runs if played == level and won]
        return statistics.median(drops) if drops else None


def play(build, players, first, last, seeds, first_seed, jobs):
    """Plays the levels with each player; returns what failed."""
    failures = []
    for player in players:
        command = [os.path.join(build, "plumfall-level-bot"), *PLAYERS[player], "--runs", "--jobs", str(jobs),
                   "--first-seed", str(first_seed), str(first), str(last), str(seeds)]
        started = time.monotonic()
        with open(os.path.join(DATA, player + ".txt"), "w", encoding="utf-8") as output:
            # 1 says that a level was never won, which the tables show; 2 is a run that could not be played, and the
            # bot names its level.
            code = subprocess.run(["nice", *command], cwd=build, stdout=output, check=False).returncode
        if code > 1 or code < 0:
            failures.append(f"the {player} bot " + (f"exited with {code}" if code > 0 else f"died of signal {-code}"))
        print(f"{player}: {time.monotonic() - started:.0f} s")
    return failures


def is_hard(level):
    return compose_levels.role(level) == "hard"


def is_breather(level):
    return compose_levels.role(level) == "breather"


def seed_span(outputs):
    spans = {(output.first_seed, output.last_seed) for output in outputs.values()}
    return " and ".join(f"{first}-{last}" for first, last in sorted(spans))


def precision(seeds):
    """What one level's rate on that many seeds is known to: the standard error at 30% and at 50%, in points."""
    return [100 * math.sqrt(p * (1 - p) / seeds) for p in (0.3, 0.5)]


def seeds_note(outputs):
    seeds = outputs["careful"].seeds
    at30, at50 = precision(seeds)
    return (f"Drawn from seeds {seed_span(outputs)}: each level played once on each of {seeds} seeds by each player. "
            f"With {seeds} seeds one level's rate is known to about {at30:.0f} points either way (one standard error, "
            f"{at30:.1f} points at a rate of 30% and {at50:.1f} at 50%), and to about {1.96 * at30:.0f} points at 95%; "
            "a band's median, or a share over many levels, is known much more closely.")


def guides_end(careful):
    return next((last for first, last, _ in careful.bands if first == 1), 0)


def after_guide_blocks(careful):
    end = guides_end(careful)
    return [(first, last) for first, last in careful.blocks if first > end]


def band_aim(first):
    """The median aimed for in the band that starts at that level after the guides."""
    index = (first - 1) // compose_levels.SPANS["band_levels"]
    return BAND_AIMS[index] if index < len(BAND_AIMS) else None


def percent(rates, level):
    return f"{rates[level]:.0f}%" if level in rates else "-"


def figures(outputs):
    """The tables of docs/levels.md: each block, each band, what the players win over spans, how the hard levels are
    lost, and the aims against what was measured."""
    careful = outputs["careful"].rates
    rows = []
    others = [player for player in ("blind", "boosters") if player in outputs]
    rows += ["| levels | hard level | careful | " + "".join(f"{player} | " for player in others) +
             "lowest of the block? | breathers, careful | median won drops: hard level | most of the rest |",
             "|---|---|---|" + "---|" * len(others) + "---|---|---|---|"]
    hard, breathers_held, lowest_held, shown = [], 0, 0, 0
    for first, last in after_guide_blocks(outputs["careful"]):
        named = [level for level in range(first, last + 1) if is_hard(level)]
        if not named:
            continue
        chosen = named[0]
        shown += 1
        rest = [level for level in range(first, last + 1) if level in careful and level != chosen]
        lowest = min(rest, key=lambda level: careful[level], default=None)
        if chosen not in careful:
            standing = "no: not measured"
        elif lowest is None or careful[chosen] <= careful[lowest]:
            standing = "lowest"
        elif careful[chosen] - careful[lowest] <= LOWEST_SLACK:
            standing = f"within {careful[chosen] - careful[lowest]:.0f} of {lowest}"
        else:
            standing = f"no: {lowest} at {careful[lowest]:.0f}%"
        lowest_held += not standing.startswith("no")
        hard += [chosen] if chosen in careful else []
        breathers = [level for level in rest if is_breather(level)]
        breathers_held += any(careful[level] >= BREATHER for level in breathers)
        drops = outputs["careful"].median_won_drops
        rest_drops = {level: drops(level) for level in rest if drops(level) is not None}
        longest = max(rest_drops, key=rest_drops.get, default=None)
        cells = [f"{first}-{last}", str(chosen), percent(careful, chosen)]
        cells += [percent(outputs[player].rates, chosen) for player in others]
        cells += [standing, ", ".join(f"{level} {percent(careful, level)}" for level in breathers) or "-",
                  f"{drops(chosen):.0f}" if drops(chosen) is not None else "-",
                  f"{longest}: {rest_drops[longest]:.0f}" if longest else "-"]
        rows.append("| " + " | ".join(cells) + " |")

    rows += ["", "| band | aimed for | " + " | ".join(outputs) + " |", "|---|---|" + "---|" * len(outputs)]
    medians = {player: {(first, last): median for first, last, median in output.bands}
               for player, output in outputs.items()}
    for first, last, _ in outputs["careful"].bands:
        aim = f"{GUIDE_LEAST}% or more each" if first == 1 else f"{band_aim(first)}% ± {BAND_SLACK}"
        cells = [f"{first}-{last}", aim] + [f"{medians[player].get((first, last), '-')}%" for player in outputs]
        rows.append("| " + " | ".join(cells) + " |")

    # All the runs of a span, as one share: what the players win against each other.
    def share(player, levels):
        rates = outputs[player].rates
        levels = [level for level in levels if level in rates]
        return statistics.mean(rates[level] for level in levels) if levels else float("nan")

    late = [level for level in careful if level > guides_end(outputs["careful"])]
    spans = [(f"levels {min(late)}-{max(late)}", late)] if late else []
    spans += [("the hard levels above", hard)] if hard else []
    rows += ["", "| runs won | " + " | ".join(outputs) + " |", "|---|" + "---|" * len(outputs)]
    for name, levels in spans:
        rows.append(f"| {name} | " + " | ".join(f"{share(player, levels):.0f}%" for player in outputs) + " |")

    rows += ["", "| lost runs of the hard levels | " + " | ".join(outputs) + " |", "|---|" + "---|" * len(outputs)]
    endings = {player: [loss for level, _, won, _, loss in output.runs if level in hard and not won]
               for player, output in outputs.items()}
    for loss, name in LOSSES.items():
        if loss == "stopped" and not any(loss in found for found in endings.values()):
            continue
        cells = [f"{100 * found.count(loss) / len(found):.0f}%" if found else "-" for found in endings.values()]
        rows.append(f"| {name} | " + " | ".join(cells) + " |")

    rows += ["", "| aim | measured |", "|---|---|"]
    for aim, measured in checks(outputs, hard, late, shown, breathers_held, lowest_held, share):
        rows.append(f"| {aim} | {measured} |")
    failed = {player: output.failed for player, output in outputs.items() if output.failed}
    if failed:
        rows += ["", "Not measured, as the bot failed on them: " +
                 "; ".join(f"{player} {', '.join(map(str, levels))}" for player, levels in failed.items()) + "."]
    return "\n".join(rows)


def checks(outputs, hard, late, blocks, breathers_held, lowest_held, share):
    """Each aim of the curve beside what was measured: `blocks` is the number of blocks tabulated, in how many of them
    a breather and the hard level held."""
    careful = outputs["careful"]
    rates = careful.rates
    named = lambda levels: ", ".join(f"{level} ({rates[level]:.0f}%)" for level in levels) or "none"
    guides = [level for level in rates if level <= guides_end(careful)]
    if guides:
        least = min(guides, key=rates.get)
        yield f"each guide at {GUIDE_LEAST}% or more", f"the least {least} at {rates[least]:.0f}%"
    if hard:
        held = [level for level in hard if HARD[0] <= rates[level] <= HARD[1]]
        outside = [level for level in hard if not HARD_OUTER[0] <= rates[level] <= HARD_OUTER[1]]
        yield (f"the hard levels at {HARD[0]}-{HARD[1]}%, at least {HARD_HELD} of {blocks}, none outside "
               f"{HARD_OUTER[0]}-{HARD_OUTER[1]}%"), f"{len(held)} of {blocks}; outside: {named(outside)}"
        yield (f"the hard level the lowest of its block, or within {LOWEST_SLACK} points",
               f"{lowest_held} of {blocks}")
        yield f"a breather at {BREATHER}% or more in each block", f"{breathers_held} of {blocks} blocks"
    yield f"no merge level under {FLOOR}%", named(sorted(level for level in rates if rates[level] < FLOOR))
    if late and "blind" in outputs:
        ratio = share("blind", late) / share("careful", late) if share("careful", late) else float("nan")
        yield (f"over {min(late)}-{max(late)} the blind player wins at most {BLIND_SHARE:g} of what the careful one "
               "wins", f"{ratio:.2f} ({share('blind', late):.0f}% against {share('careful', late):.0f}%)")
    if hard and "boosters" in outputs:
        boosters = outputs["boosters"].rates
        gains = {level: boosters[level] - rates[level] for level in hard if level in boosters}
        least = min(gains, key=gains.get, default=None)
        yield (f"on the hard levels together the booster player wins {BOOSTER_GAIN} points or more above the careful "
               "one, and on no hard level less",
               f"{share('boosters', hard) - share('careful', hard):+.0f} points together; the least "
               + (f"{least} at {gains[least]:+.0f}" if least else "-"))
    drops = {level: careful.median_won_drops(level) for level in rates if level > guides_end(careful)}
    drops = {level: value for level, value in drops.items() if value is not None}
    for name, most, chosen in (("hard level", HARD_DROPS, [level for level in drops if level in hard]),
                               ("other level", OTHER_DROPS, [level for level in drops if level not in hard])):
        if chosen:
            longest = max(chosen, key=drops.get)
            over = sum(drops[level] > most for level in chosen)
            yield (f"the careful player's median won run on each {name} at most {most} drops",
                   f"the most {drops[longest]:.0f} on {longest}; {over} over")


def write_region(name, text):
    """Puts the text between the two markers of that name in docs/levels.md."""
    start, end = f"<!-- {name}: written by tools/level_chart.py -->", f"<!-- end of {name} -->"
    with open(DOC, encoding="utf-8") as doc:
        content = doc.read()
    before, found, rest = content.partition(start)
    _, ended, after = rest.partition(end)
    if not found or not ended:
        sys.exit(f"{DOC} lacks the markers {start} and {end}")
    with open(DOC, "w", encoding="utf-8") as doc:
        doc.write(f"{before}{start}\n{text}\n{end}{after}")


def draw(outputs, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plot

    careful = outputs["careful"]
    figure, axes = plot.subplots(figsize=(14, 7.4), dpi=100)
    last = max(max(output.rates) for output in outputs.values() if output.rates)
    guides = guides_end(careful)
    shade = dict(alpha=0.45, lw=0, zorder=0)
    axes.add_patch(plot.Rectangle((0.5, GUIDE_LEAST), guides, 100 - GUIDE_LEAST, color="#9cc7e8",
                                  label=f"guides: {GUIDE_LEAST}% or more", **shade))
    aimed = [(first, end, band_aim(first)) for first, end, _ in careful.bands if first != 1 and band_aim(first)]
    for first, end, aim in aimed:
        axes.add_patch(plot.Rectangle((first - 0.5, aim - BAND_SLACK), end - first + 1, 2 * BAND_SLACK,
                                      color="#b8dca0", label="band median aimed for" if first == aimed[0][0] else None,
                                      **shade))
    axes.add_patch(plot.Rectangle((guides + 0.5, HARD[0]), last - guides, HARD[1] - HARD[0], color="#e8b4a0",
                                  label=f"one hard level a block: {HARD[0]}-{HARD[1]}%", **shade))
    axes.axhline(BREATHER, xmin=0, xmax=1, color="#2f6f9f", lw=1, ls=":", label=f"breather: {BREATHER}% or more")
    axes.axhline(FLOOR, color="#a03020", lw=1, ls=":", label=f"least for any level: {FLOOR}%")
    # The yardstick last, so that it lies on top.
    styles = {"blind": ("#8a8a8a", 1.0, ".", 1), "boosters": ("#2f8f3a", 1.0, ".", 2), "careful": ("#4a2511", 1.8, "o", 3)}
    for player in sorted(outputs, key=lambda name: styles[name][3]):
        rates = outputs[player].rates
        colour, width, marker, layer = styles[player]
        levels = sorted(rates)
        # The other players as points alone, so that the yardstick's line stays easy to follow.
        axes.plot(levels, [rates[level] for level in levels], color=colour, lw=width, marker=marker,
                  ms=3 if player == "careful" else 5, ls="-" if player == "careful" else "none",
                  alpha=1 if player == "careful" else 0.8, zorder=layer, label=f"{player}: each level")
        for first, end, median in outputs[player].bands:
            axes.hlines(median, first - 0.5, end + 0.5, color=colour, lw=4 if player == "careful" else 2.5,
                        ls="-" if player == "careful" else "--", zorder=layer + 3,
                        label=f"{player}: band median" if first == 1 else None)
    # What a clear and a bomb win on the hard levels, where the pile reaches the line.
    if "boosters" in outputs:
        boosters = outputs["boosters"].rates
        hard = [level for level in careful.rates if level > guides and is_hard(level) and level in boosters]
        axes.vlines(hard, [careful.rates[level] for level in hard], [boosters[level] for level in hard],
                    color=styles["boosters"][0], lw=3, zorder=5, label="a hard level: careful to boosters")
        axes.plot(hard, [boosters[level] for level in hard], color=styles["boosters"][0], marker="^", ms=7,
                  ls="none", zorder=5)
    band_edges = {end for _, end, _ in careful.bands}
    for _, end in careful.blocks:
        if end < last:
            axes.axvline(end + 0.5, color="#000000", alpha=0.3 if end in band_edges else 0.07, lw=1, zorder=0)
    axes.set_xlim(0.5, last + 0.5)
    axes.set_ylim(0, 104)
    axes.set_xticks([1] + [end for _, end in careful.blocks if end <= last])
    axes.set_xlabel("level")
    axes.set_ylabel("won, % of runs")
    at30, _ = precision(careful.seeds)
    axes.set_title(f"Adventure difficulty: each merge level played on seeds {seed_span(outputs)} ({careful.seeds} a "
                   f"level); one level's rate is known to about ±{at30:.0f} points (one standard error at 30%)")
    axes.legend(loc="upper center", bbox_to_anchor=(0.5, -0.1), fontsize=9, ncol=5, frameon=False)
    figure.tight_layout()
    figure.savefig(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--run", metavar="BUILD_FOLDER", help="play the levels first, with the bot of that build")
    parser.add_argument("--players", nargs="+", choices=PLAYERS, default=list(PLAYERS), help="the players to run")
    parser.add_argument("--levels", nargs=2, type=int, default=[1, 200], metavar=("FIRST", "LAST"))
    parser.add_argument("--seeds", type=int, default=20, help="how many seeds each level is played on")
    parser.add_argument("--first-seed", type=int, default=1, help="the first of the seeds")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 2))
    arguments = parser.parse_args()
    os.makedirs(DATA, exist_ok=True)
    failures = []
    if arguments.run:
        failures += play(os.path.abspath(arguments.run), arguments.players, *arguments.levels, arguments.seeds,
                         arguments.first_seed, arguments.jobs)
    outputs = {player: Output(os.path.join(DATA, player + ".txt")) for player in PLAYERS
               if os.path.exists(os.path.join(DATA, player + ".txt"))}
    if "careful" not in outputs or not outputs["careful"].rates:
        sys.exit("\n".join(failures + [f"no output of the careful bot in {DATA}: run with --run BUILD_FOLDER"]))
    failures += [f"the {player} bot failed on level {level}" for player, output in outputs.items()
                 for level in output.failed]
    write_region(SEEDS_REGION, seeds_note(outputs))
    write_region(FIGURES_REGION, figures(outputs))
    try:
        draw(outputs, os.path.join(DATA, "curve.png"))
    except ImportError:
        failures.append("the chart needs python3-matplotlib (tools/install_packages.sh installs it): the tables are "
                        "written, but docs/level_curve/curve.png still shows the figures it was last drawn from")
    if failures:
        sys.exit("\n".join(failures))


if __name__ == "__main__":
    main()
