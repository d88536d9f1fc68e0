#!/usr/bin/python3
"""Composes the adventure levels that are not laid out by hand, and writes the three tables that lead to every level.

A level introducing something, and the first twenty, are laid out by hand and never overwritten. The others are drawn
from a few deliberate patterns (a floor row, a pyramid, fruits in ice, rocks, cups, bugs, a chain, water, a mover,
rotators), each only once the player has met its pieces, with goals counted from what is placed, and drawn again while
their board looks like another level's or its layout serves three levels already (see `apart`). From level 21 each
level has a win rate to aim at: the curve falls slowly, each block of ten has a hard level, and every fifth level is a
breather. The limits (moves or seconds) come from the pace that `tools/level_pace.csv` records: what the careful level
bot needed on each seed with the limits lifted, so that the limit lets that share of its attempts through, but never
more than half again the drops of the median win it lets through. That holds for the hand-laid levels from 21 too,
whose layout and goals stay as they are. The hard levels are laid out by hand, each round an idea of its own; their
board sets the share, and their moves only end an attempt that is dragged out. The order table keeps any row of
another level type, so levels made by another mode stay theirs, and those numbers get no merge file and no limits row.
Run from the checkout:
tools/compose_levels.py [--seed N] [--open]
"""

import argparse
import csv
import hashlib
import json
import math
import random
import statistics
import sys
from pathlib import Path

LEVELS = Path("assets/Levels")
# The sizes of the guides, the blocks and the breathers' spacing, which the level bot's summary and the chart count by.
SPANS = json.loads((Path(__file__).parent / "level_spans.json").read_text())
BLOCK, BREATHER_EVERY = SPANS["block_levels"], SPANS["breather_every"]
MERGE_TYPE = 1
LAST_LEVEL = 200

FLOOR = -3.38
BOX, ROCK, ROTATOR, ICE, CUP, LADYBIRD, BEE, CHAIN, LAYERED_BOX, MOVER = range(1, 11)
FRUIT_GOAL, OBJECT_GOAL, CUP_GOAL = 0, 1, 3
# The first level at which the player has met each piece.
MET = {"box": 3, "rotator": 5, "mover": 9, "chain": 11, "water": 13, "ice": 18, "rock": 25, "cup": 32, "bug": 40,
       "layered": 46}
# Room left between two pieces, so that a fruit can fall between them.
GAP = 0.15
ICE_HALF = 0.75
# A level file's members, in the order of the level record's fields.
KEY_ORDER = ["gamemode", "level", "hasMoveCount", "moveAmount", "missionRequires", "items", "cups", "movingItems",
             "fruits", "chainData", "timeCount", "timeRemaining", "hasScoreCount", "scoreRemaining", "hasWater"]
# The members that a level's pace is measured without.
LIMIT_KEYS = ["timeCount", "timeRemaining", "hasMoveCount", "moveAmount"]
PACE = Path("tools/level_pace.csv")
# From this level on the limits follow the curve; the guides before it have their own.
FIRST_PACED = SPANS["guide_levels"] + 1
# The hand-laid levels from the first paced one are limited by moves: a first guess, until their pace is measured.
HAND_LIMITS = {25: 40, 32: 70, 40: 50, 46: 60}
BREATHER_AIM = 0.95
# A plain level lets through at least this much more of the measured attempts than the hard level of its block, so
# that on seeds its limits were not chosen on the hard level still comes out the hardest of the block: one level's
# share is known to some seven points there.
PLAIN_OVER_HARD = 0.18
# The fruit that a breather asks for, one of size 5, or of the next size whose id no other goal of it takes.
BREATHER_FRUITS = [6, 7, 5]
# A hard level's moves: this many times the drops of its median win with no limit, so that a pile that reaches the
# line ends most attempts that are lost.
HARD_MOVES_PER_MEDIAN = 1.35
# No limit lets through more than this many times the drops of the median win that it lets through, so that an
# attempt fits a sitting: a player who is far off the pace is better served by the next attempt.
MOVES_PER_MEDIAN_AT_MOST = 1.5
# With no limit the bot goes on dropping while the last merges and the flights of their goals end: the moves a win
# needs are about this many fewer than the drops it counts.
DROPS_AFTER_THE_WIN = 3
# The bot drops as soon as it may, some 0.8 seconds apart; a person aims for two or so.
PERSON_PER_BOT_SECOND = 2.5
# A clock beside the moves never gives a person more than this many seconds a move.
SECONDS_PER_MOVE_AT_MOST = 3
# Two boards nearer than this, in world units, look alike (see `apart`); and one layout serves at most this many levels.
NEAR = 0.5
SAME_LAYOUT_AT_MOST = 3
# Draws of one level before the composer gives up.
DRAWS = 500


def at(x, y):
    return {"x": round(x, 2), "y": round(y, 2), "z": 0}


def item(kind, x, y, ice=False):
    return {"itemID": kind, "itemType": 1, "position": at(x, y), "inIce": ice}


def on_floor(half_height, ice):
    return FLOOR + (0.75 if ice else half_height)


def role(number):
    """Each block has its hard level just before a breather: the one before the last or the first breather, by
    turns (the ninth or the fourth of ten)."""
    if number % BREATHER_EVERY == 0:
        return "breather"
    block = (number - 1) // BLOCK
    return "hard" if number == BLOCK * block + (BLOCK if block % 2 == 0 else BREATHER_EVERY) - 1 else "plain"


def aim(number):
    """The share of the careful player's attempts that the level lets through: falling from 82% to 44% over the
    levels, with a little play around it, and well apart for the hard levels and the breathers."""
    kind = role(number)
    progress = (number - FIRST_PACED) / (LAST_LEVEL - FIRST_PACED)
    if kind == "breather":
        return BREATHER_AIM
    if kind == "hard":
        return 0.3 - 0.06 * progress
    return 0.82 - 0.38 * progress + random.Random(number).uniform(-0.08, 0.08)


HARD_LEVELS = {n for n in range(FIRST_PACED, LAST_LEVEL + 1) if role(n) == "hard"}
HAND_LAID = set(range(1, FIRST_PACED)) | {25, 32, 40, 46} | HARD_LEVELS


class Composer:
    def __init__(self, number, rng):
        self.n, self.rng = number, rng
        self.tier = min(9, (number - 1) // 20)
        self.breather = role(number) == "breather"
        self.level = {"gamemode": 0, "level": number, "missionRequires": []}
        self.counts = {}
        self.taken = []

    def met(self, piece):
        return self.n >= MET[piece]

    def add(self, key, entry, half_width, below, above=None):
        """Places the piece unless it would overlap one already placed; says whether it did."""
        x, y = entry["position"]["x"], entry["position"]["y"]
        rect = (x - half_width, y - below, x + half_width, y + (below if above is None else above))
        if any(rect[0] < r[2] + GAP and r[0] < rect[2] + GAP and rect[1] < r[3] + GAP and r[1] < rect[3] + GAP
               for r in self.taken):
            return False
        self.taken.append(rect)
        self.level.setdefault(key, []).append(entry)
        return True

    def count(self, goal, amount=1):
        self.counts[goal] = self.counts.get(goal, 0) + amount

    def slots(self, amount, half):
        """That many x positions for pieces of that half width, spread over the whole floor or over one side of it,
        with some play."""
        width = self.rng.choice([6.0, 6.0, 4.8])
        centre = self.rng.uniform(-1, 1) * (6.0 - width) / 2
        gap = width / amount
        edge = 3.45 - half
        return [max(-edge, min(edge, centre - width / 2 + gap * (i + 0.5) + self.rng.uniform(-0.3, 0.3)))
                for i in range(amount)]

    def layered(self):
        return self.met("layered")

    def ice_chance(self):
        return 0 if not self.met("ice") else min(0.5, 0.1 + 0.05 * self.tier)

    # Patterns. Each places pieces and counts what can be cleared.
    def floor_row(self, y_lift=0.0):
        kinds = [BOX] + ([LAYERED_BOX] if self.layered() else []) + ([LADYBIRD, BEE] if self.met("bug") else [])
        kind = self.rng.choice(kinds)
        for x in self.slots(self.rng.randint(3, 4 + (self.tier > 3)), ICE_HALF):
            ice = kind != LAYERED_BOX and self.rng.random() < self.ice_chance()
            half = ICE_HALF if ice else 0.42 if kind in (LADYBIRD, BEE) else 0.5
            if not self.add("items", item(kind, x, on_floor(half, ice) + y_lift, ice), half, half):
                continue
            self.count((kind, OBJECT_GOAL))
            if ice:
                self.count((ICE, OBJECT_GOAL))

    def pyramid(self):
        kind = LAYERED_BOX if self.layered() and self.rng.random() < 0.5 else BOX
        stance = self.rng.choice([1.0, 1.1, 1.2])
        shift = round(self.rng.uniform(-1, 1) * (2.9 - 2 * stance), 1)
        for x in (-2 * stance, 0, 2 * stance):
            if self.add("items", item(kind, x + shift, -2.88), 0.5, 0.5):
                self.count((kind, OBJECT_GOAL))
        for x in (-stance, stance):
            if self.add("items", item(BOX, x + shift, -1.6), 0.5, 0.5):
                self.count((BOX, OBJECT_GOAL))
        # Now and then a box on top.
        if self.rng.random() < 0.4 and self.add("items", item(BOX, shift, -0.32), 0.5, 0.5):
            self.count((BOX, OBJECT_GOAL))

    def ice_fruits(self):
        for x in self.slots(self.rng.randint(2, 4), ICE_HALF):
            fruit = {"devozType": self.rng.randint(1, 4), "position": at(x, on_floor(0, True)), "inIce": True}
            if self.add("fruits", fruit, ICE_HALF, ICE_HALF):
                self.count((ICE, OBJECT_GOAL))

    def rocks(self):
        if self.rng.random() < 0.6:
            spread = self.rng.uniform(1.2, 2.0)
            shift = self.rng.uniform(-1, 1) * (2.8 - spread)
            xs = [shift - spread, shift + spread]
        else:
            xs = [self.rng.uniform(-1.8, 1.8)]
        for x in xs:
            if self.add("items", item(ROCK, x, -2.83), 0.55, 0.55):
                self.count((ROCK, OBJECT_GOAL), 5)

    def cups(self):
        for x in self.slots(self.rng.randint(2, 3 + (self.tier > 3)), ICE_HALF):
            ice = self.rng.random() < self.ice_chance() / 2
            cup = {"itemID": CUP, "devozType": self.rng.randint(2, 4 + (self.tier > 4)),
                   "position": at(x, -2.72 + (0.09 if ice else 0)), "inIce": ice}
            if not self.add("cups", cup, ICE_HALF if ice else 0.65, 0.66, 0.5):
                continue
            self.count((CUP, CUP_GOAL))
            if ice:
                self.count((ICE, OBJECT_GOAL))

    def hanging_bugs(self):
        amount = self.rng.randint(2, 3)
        y = self.rng.uniform(-1.7, -0.7)
        for x in self.slots(amount, 0.42):
            kind = self.rng.choice([LADYBIRD, BEE])
            if self.add("items", item(kind, x, y + self.rng.uniform(-0.3, 0.3)), 0.42, 0.42):
                self.count((kind, OBJECT_GOAL))

    def chain(self):
        # The chain spans the box, and its lock hangs below it.
        y = self.rng.choice([0, 0.15, 0.3, 0.45, 0.6])
        if not self.add("chainPieces", {"position": at(0, y)}, 3.5, 1.6, 0.2):
            return
        self.level["chainData"] = {"hasChain": True, "itemID": CHAIN, "devozType": self.rng.randint(3, 5),
                                   "position": at(0, y)}

    def mover(self):
        # Its path keeps 1.5 from the walls.
        x = round(self.rng.uniform(-0.5, 0.5), 1)
        reach = min(1.4, 2.0 - abs(x))
        self.add("movingItems", {"itemID": MOVER, "position": at(x, self.rng.uniform(0.4, 1.1)),
                                 "startPos": at(-reach, 0), "endPos": at(reach, 0),
                                 "speed": round(0.8 + 0.1 * self.tier, 2)}, reach + 0.9, 0.3)

    def rotators(self):
        y = self.rng.uniform(0.6, 1.3)
        if self.rng.random() < 0.3:
            self.add("items", item(ROTATOR, self.rng.uniform(-1, 1), y), 1.2, 1.2)
            return
        spread = self.rng.uniform(1.4, 1.9)
        for x in (-spread, spread):
            self.add("items", item(ROTATOR, x, y), 1.2, 1.2)

    def compose(self):
        rng = self.rng
        # Skill should tell. Random drops fill cups, merge in water and play round rotators about as well as aimed
        # ones, and miss rocks, chains and layered boxes: so water is rare and never in a breather, cups come to few
        # levels and never alone, and rocks twice as often as the rest.
        water = self.met("water") and rng.random() < 0.05 and not self.breather
        if water:
            self.level["hasWater"] = True
            # Fruits float: what lies near the floor is out of reach, so only cups, which catch what sinks onto them,
            # and a row at the surface are used.
            surface_row = lambda: self.floor_row(y_lift=2.1)
            chosen = [self.cups, surface_row] if self.met("cup") else [surface_row]
        else:
            pieces = [self.floor_row, self.pyramid]
            pieces += [self.ice_fruits] * self.met("ice") + [self.rocks] * 2 * self.met("rock")
            # Bugs in the air wait for the pile to reach them, which would spread a breather's wins wide.
            pieces += [self.hanging_bugs] * (self.met("bug") and not self.breather)
            cups = self.met("cup") and rng.random() < 0.1
            chosen = [self.cups] if cups else []
            # One pattern or two, so that the layouts vary in what they combine as well as where.
            patterns = 1 if self.breather or self.tier < 2 else rng.choice([1, 2, 2])
            while len(chosen) < patterns + cups:
                piece = rng.choice(pieces)
                if piece not in chosen:
                    chosen.append(piece)
        for piece in chosen:
            placed = len(self.taken)
            piece()
            # A pattern that found no room, as cups and a floor row may, would leave a board of the others alone.
            if len(self.taken) == placed:
                return None
        # Over water the pile floats high, and a shelf above it would leave no room to play.
        obstacle = rng.random()
        if self.breather or water:
            obstacle = 1
        if obstacle < 0.25:
            self.chain()
        elif obstacle < 0.45 and not self.level.get("cups"):
            self.mover()
        elif obstacle < 0.55:
            self.rotators()
        self.goals()
        self.limits()
        return {k: self.level[k] for k in KEY_ORDER if k in self.level}

    def goals(self):
        """Goals light enough that a won attempt fits a sitting: the limits, not the load, make the later levels hard.
        A breather's goals come at a steady pace, a score, a share of one pattern and one middling fruit, so that its
        wins lie close together and its loose limit stays within half again of their median."""
        share = 0.7 if self.breather else min(0.85, 0.7 + 0.03 * self.tier)
        used_ids = set()
        for (kind, goal_type), placed in sorted(self.counts.items()):
            if len(self.level["missionRequires"]) == 3:
                break
            self.level["missionRequires"].append(
                {"itemID": kind, "itemType": goal_type, "requireAmount": max(1, round(placed * share))})
            used_ids.add(kind)
        if self.breather:
            # Even a breather asks for one fruit, which wants aim, and a score.
            size = next(s for s in BREATHER_FRUITS if s not in used_ids)
            self.level["missionRequires"].append({"itemID": size, "itemType": FRUIT_GOAL, "requireAmount": 1})
            self.level["hasScoreCount"], self.level["scoreRemaining"] = True, 100 * (6 + self.tier // 2)
            return
        # A fruit to make asks for aim, where random drops hit the items and fill the cups as well as aimed ones.
        sizes = [s for s in ([5, 6, 6, 7] if self.tier > 2 else [5, 6]) if s not in used_ids]
        size = self.rng.choice(sizes or [s for s in (5, 6, 7, 8) if s not in used_ids])
        amount = 1 if size >= 7 else self.rng.randint(1, 2) if size == 6 else self.rng.randint(2, 3)
        self.level["missionRequires"].append({"itemID": size, "itemType": FRUIT_GOAL, "requireAmount": amount})
        if self.rng.random() < 0.3:
            self.level["hasScoreCount"], self.level["scoreRemaining"] = True, 200 * (3 + min(self.tier, 3))

    def limits(self):
        """Every composed level has moves, so that a player who does not aim runs out of them, and some breathers a
        clock besides, set for a person's pace, as the bot drops as soon as it may. The amounts are a first guess from
        the load of the goals, until the level's pace is measured."""
        load = sum(g["requireAmount"] * (3 if g["itemType"] == FRUIT_GOAL else 1) for g in self.level["missionRequires"])
        slack = 1.6 if self.breather else max(1.0, 1.45 - 0.05 * self.tier)
        # Three goals ask for work in several places at once.
        slack *= 1.25 if len(self.level["missionRequires"]) >= 3 else 1
        self.level["hasMoveCount"], self.level["moveAmount"] = True, int(round((30 + 3 * load) * slack, -1))
        if self.breather and self.rng.random() >= 0.75:
            seconds = min(int(round((100 + 8 * load) * slack, -1)), self.level["moveAmount"] * SECONDS_PER_MOVE_AT_MOST)
            self.level["timeCount"], self.level["timeRemaining"] = True, seconds


def dump(level):
    """One member to a line, and one entry of a list to a line."""
    lines = []
    for key, value in level.items():
        if isinstance(value, list):
            entries = ",\n".join("    " + json.dumps(entry) for entry in value)
            lines.append(f'  "{key}": [\n{entries}\n  ]')
        else:
            lines.append(f'  "{key}": {json.dumps(value)}')
    return "{\n" + ",\n".join(lines) + "\n}\n"


def pieces(level):
    """The pieces on the board before the first drop, by kind, each as the (x, y) of its centre. A kind is an item's
    id, a cup, a fruit, a mover or the chain: a fruit's or a cup's type and the ice round a piece make no kind of their
    own, and a mover stands where its position puts it, whatever its path and speed."""
    kinds = {}
    for entry in level.get("items", []):
        kinds.setdefault(f"item {entry['itemID']}", []).append(entry["position"])
    for key, kind in (("cups", "cup"), ("fruits", "fruit"), ("movingItems", "mover")):
        for entry in level.get(key, []):
            kinds.setdefault(kind, []).append(entry["position"])
    if level.get("chainData", {}).get("hasChain"):
        kinds["chain"] = [level["chainData"]["position"]]
    return {kind: [(p["x"], p["y"]) for p in places] for kind, places in kinds.items()}


def layout(level):
    """The kinds of piece on the board and how many of each, and whether the box holds water."""
    return bool(level.get("hasWater")), tuple(sorted((kind, len(places)) for kind, places in pieces(level).items()))


def matched(one, other, within):
    """Whether every place of one can be given its own place of other no further than within."""
    partner = {}

    def seek(i, tried):
        for j, place in enumerate(other):
            if j not in tried and math.dist(one[i], place) <= within:
                tried.add(j)
                if j not in partner or seek(partner[j], tried):
                    partner[j] = i
                    return True
        return False

    return all(seek(i, set()) for i in range(len(one)))


def bottleneck(one, other):
    """The least distance within which the places of one can each be moved onto their own place of other."""
    steps = sorted({math.dist(a, b) for a in one for b in other})
    low, high = 0, len(steps) - 1
    while low < high:
        middle = (low + high) // 2
        low, high = (low, middle) if matched(one, other, steps[middle]) else (middle + 1, high)
    return steps[low]


def apart(level, other):
    """How far apart two boards look: the largest move of the best matching that turns one into the other, or into its
    mirror image, piece by piece of each kind. Boards of different layouts are never near: infinity."""
    if layout(level) != layout(other):
        return math.inf
    ours, theirs = pieces(level), pieces(other)
    if not ours:
        return 0.0
    mirror = {kind: [(-x, y) for x, y in places] for kind, places in theirs.items()}
    return min(max(bottleneck(ours[kind], side[kind]) for kind in ours) for side in (theirs, mirror))


def fits(level, boards):
    """Whether the level's board is far enough from each of the boards, and its layout not yet used up by them."""
    own = layout(level)
    alike = [board for board in boards if layout(board) == own]
    return len(alike) < SAME_LAYOUT_AT_MOST and all(apart(level, board) >= NEAR for board in alike)


def digest(level):
    """Names the level as it is measured: all but its limits."""
    unlimited = {k: v for k, v in level.items() if k not in LIMIT_KEYS}
    return hashlib.sha1(json.dumps(unlimited, sort_keys=True).encode()).hexdigest()[:12]


def read_pace():
    """Per level: the layout it was measured on, and on each seed the drops and seconds the careful player needed
    to win with no limit (None where it lost)."""
    if not PACE.exists():
        return {}
    needed = lambda text: [None if v == "-" else float(v) for v in text.split()]
    with PACE.open() as rows:
        return {int(r["level"]): (r["layout"], needed(r["drops"]), needed(r["seconds"])) for r in csv.DictReader(rows)}


def quantile(values, share):
    """The amount that lets the share of the measured attempts through nearest to that one, as many attempts need
    the same; None if fewer were won."""
    won = sorted(v for v in values if v is not None)
    if len(won) < share * len(values):
        return None
    return min(won, key=lambda amount: (abs(through(values, amount) - share), amount))


def through(values, amount):
    """The share of the measured attempts that the amount lets through."""
    return sum(v is not None and v <= amount for v in values) / len(values)


def median(values):
    return statistics.median(values) if values else None


def pace_limits(number, level, pace):
    """Sets the level's moves, and its clock if it has one, from its measured pace; says what it could not do."""
    measured = pace.get(number)
    if not measured or measured[0] != digest(level):
        return f"level {number}: its pace is not measured for this layout; the limit is a guess"
    _, drops, seconds = measured
    drops = moves_needed(drops)
    won = [v for v in drops if v is not None]
    if not won:
        return f"level {number}: never won with no limit; the limit is a guess"
    if role(number) == "hard":
        # Its board sets its share: the moves only end an attempt that a player drags out.
        level["hasMoveCount"], level["moveAmount"] = True, hard_moves(won)
        return None
    hard = hard_share(number, pace) if role(number) == "plain" else None
    least = 0 if hard is None else hard + PLAIN_OVER_HARD
    wanted = max(aim(number), least)
    moves = quantile(drops, wanted)
    if moves is not None and through(drops, moves) < least:
        # Nearest the aim is too near the hard level: the fewest moves that keep clear of it.
        moves = min((v for v in won if through(drops, v) >= least), default=None)
        wanted = through(drops, moves) if moves is not None else least
    clock = quantile(seconds, wanted)
    warning = None
    if moves is None:
        moves, clock = max(won), max(v for v in seconds if v is not None)
        warning = f"level {number}: the careful player wins it less often than {wanted:.0%} even with no limit"
    # A breather, too, gets only the moves that its aim asks for: its wins lie close together, so that a few more
    # would let a player through who drops without aiming.
    moves = sitting(won, int(moves))
    level["hasMoveCount"], level["moveAmount"] = True, moves
    if level.get("timeCount"):
        person = int(5 * math.ceil(clock * PERSON_PER_BOT_SECOND / 5))
        level["timeRemaining"] = min(person, moves * SECONDS_PER_MOVE_AT_MOST)
    return warning


def moves_needed(drops):
    """The moves that each measured win needed, from the drops the bot counted (None where it lost)."""
    return [None if v is None else max(1, v - DROPS_AFTER_THE_WIN) for v in drops]


def hard_moves(won):
    """A hard level's moves, from the drops of its wins with no limit."""
    return int(math.ceil(median(won) * HARD_MOVES_PER_MEDIAN))


def hard_share(number, pace):
    """The share of the measured attempts that the hard level of the level's block lets through, or None where its
    pace is not measured for its layout."""
    first = (number - 1) // BLOCK * BLOCK + 1
    hard = next(n for n in range(first, first + BLOCK) if role(n) == "hard")
    measured = pace.get(hard)
    if not measured or measured[0] != digest(json.loads(level_file(hard).read_text())):
        return None
    drops = moves_needed(measured[1])
    won = [v for v in drops if v is not None]
    if not won:
        return 0.0
    return through(drops, hard_moves(won))


def sitting(won, most):
    """The most moves, up to most, that keep to a sitting: the largest m that is at most MOVES_PER_MEDIAN_AT_MOST times
    the median of the wins that m lets through."""
    return next(m for m in range(most, 0, -1)
                if m <= MOVES_PER_MEDIAN_AT_MOST * median([v for v in won if v <= m] or [m]))


def level_file(number):
    return LEVELS / f"Level_{MERGE_TYPE}" / f"Level{number:05d}.json"


ORDER = LEVELS / "ConfigLevelOrder.csv"


def other_modes():
    """The order table's rows of another level type, by level number."""
    kept = {}
    for row in ORDER.read_text().splitlines()[1:]:
        level, use, kind = row.split(",")
        if int(kind) != MERGE_TYPE:
            kept[int(level)] = row
    return kept


LIMITS_HEADER = "level,hasTime,requireTime,hasScore,requireScore,hasMove,requireMove"
# The limits by the player's level number, the default of the remote level statistics.
DEFAULT_LIMITS = Path("assets/DataLevel/ConfigLevelDefault.csv")


def other_limits(kept):
    """Each kept level's row of its own type's limits table, under the player's level number."""
    rows = {}
    for number, row in kept.items():
        _, use, kind = row.split(",")
        table = (LEVELS / f"ConfigLevel_{kind}.csv").read_text().splitlines()[1:]
        own = next((r for r in table if r.split(",")[0] == use), f"{use},false,0,false,0,false,0")
        rows[number] = f"{number}," + own.split(",", 1)[1]
    return rows


def write_tables(kept):
    order, limits, defaults = ["Level,LevelUse,LevelType"], [LIMITS_HEADER], [LIMITS_HEADER]
    others = other_limits(kept)
    for number in range(1, LAST_LEVEL + 1):
        if number in kept:
            order.append(kept[number])
            defaults.append(others[number])
            continue
        order.append(f"{number},{number},{MERGE_TYPE}")
        level = json.loads(level_file(number).read_text())
        flag = lambda key: "true" if level.get(key) else "false"
        row = (f"{number},{flag('timeCount')},{level.get('timeRemaining', 0)},{flag('hasScoreCount')},"
               f"{level.get('scoreRemaining', 0)},{flag('hasMoveCount')},{level.get('moveAmount', 0)}")
        limits.append(row)
        defaults.append(row)
    ORDER.write_text("\n".join(order) + "\n")
    (LEVELS / f"ConfigLevel_{MERGE_TYPE}.csv").write_text("\n".join(limits) + "\n")
    DEFAULT_LIMITS.write_text("\n".join(defaults) + "\n")


def compose(number, seed, boards):
    """The composed level from its first draw, drawn again from a further stream while its board is near one of the
    boards or its layout is used up."""
    draw = lambda attempt: Composer(number, random.Random(seed * 1000 + number + 1000003 * attempt)).compose()
    for attempt in range(DRAWS):
        level = draw(attempt)
        if level and fits(level, boards):
            return level
    sys.exit(f"level {number}: each of {DRAWS} draws is near another level's board or repeats a layout used up")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=20261228)
    parser.add_argument("--reformat", action="store_true", help="rewrite the hand-laid files in the common layout")
    parser.add_argument("--open", action="store_true",
                        help=f"lift the limits from level {FIRST_PACED} on, to measure the pace of a copy")
    arguments = parser.parse_args()
    kept = other_modes()
    pace = read_pace()
    hand_laid = {n: json.loads(level_file(n).read_text()) for n in sorted(HAND_LAID) if n not in kept}
    # A composed board keeps away from every hand-laid one, also those of later levels, and from the composed before.
    boards = list(hand_laid.values())
    for number in range(1, LAST_LEVEL + 1):
        if number in kept:
            level_file(number).unlink(missing_ok=True)
            continue
        if number in hand_laid:
            level = hand_laid[number]
            if number in HAND_LIMITS:
                level = {k: v for k, v in level.items() if k not in LIMIT_KEYS}
                level["hasMoveCount"], level["moveAmount"] = True, HAND_LIMITS[number]
        else:
            # Each level has its own stream, so changing one pattern leaves the other levels as they were.
            level = compose(number, arguments.seed, boards)
            boards.append(level)
        if number >= FIRST_PACED:
            if arguments.open:
                level = {k: v for k, v in level.items() if k not in LIMIT_KEYS}
            elif warning := pace_limits(number, level, pace):
                print(warning, file=sys.stderr)
        if number not in HAND_LAID or number >= FIRST_PACED or arguments.reformat:
            level_file(number).write_text(dump({k: level[k] for k in KEY_ORDER if k in level}))
    write_tables(kept)


if __name__ == "__main__":
    main()
