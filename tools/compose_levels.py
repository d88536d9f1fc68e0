#!/usr/bin/python3
"""Composes the adventure levels that are not laid out by hand, and writes the two tables that lead to every level.

A level introducing something, and the first twenty, are laid out by hand and never overwritten. The others are drawn
from a few deliberate patterns (a floor row, a pyramid, fruits in ice, rocks, cups, bugs, a chain, water, a mover,
rotators), each only once the player has met its pieces, with goals counted from what is placed. Difficulty rises
by the level's tier, and every fifth level is a breather. The order table keeps any row of another level type, so
levels made by another mode stay theirs, and those numbers get no merge file and no limits row. Run from the checkout: tools/compose_levels.py [--seed N]
"""

import argparse
import json
import random
from pathlib import Path

LEVELS = Path("assets/Levels")
MERGE_TYPE = 1
LAST_LEVEL = 200
HAND_LAID = set(range(1, 21)) | {25, 32, 40, 46}

RADIUS = [.24, .32, .41, .5, .61, .75, .9, 1.08, 1.28, 1.5, 1.78]
FLOOR = -3.38
BOX, ROCK, ROTATOR, ICE, CUP, LADYBIRD, BEE, CHAIN, LAYERED_BOX, MOVER = range(1, 11)
FRUIT_GOAL, OBJECT_GOAL, CUP_GOAL = 0, 1, 3
# The first level at which the player has met each piece.
MET = {"box": 3, "rotator": 5, "mover": 9, "chain": 11, "water": 13, "ice": 18, "rock": 25, "cup": 32, "bug": 40,
       "layered": 46}
# Room left between two pieces, so that a fruit can fall between them.
GAP = 0.15
ICE_HALF = 0.75
KEY_ORDER = ["gamemode", "level", "missionRequires", "items", "cups", "movingItems", "fruits", "chainData",
             "hasWater", "timeCount", "timeRemaining", "hasScoreCount", "scoreRemaining", "hasMoveCount",
             "moveAmount"]


def at(x, y):
    return {"x": round(x, 2), "y": round(y, 2), "z": 0}


def item(kind, x, y, ice=False):
    return {"itemID": kind, "itemType": 1, "position": at(x, y), "inIce": ice}


def on_floor(half_height, ice):
    return FLOOR + (0.75 if ice else half_height)


class Composer:
    def __init__(self, number, rng):
        self.n, self.rng = number, rng
        self.tier = min(9, (number - 1) // 20)
        self.breather = number % 5 == 0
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

    def slots(self, amount):
        """That many x positions across the floor, evenly spread with a little play."""
        gap = 6.0 / amount
        return [-3 + gap * (i + 0.5) + self.rng.uniform(-0.1, 0.1) for i in range(amount)]

    def ice_chance(self):
        return 0 if not self.met("ice") else min(0.5, 0.1 + 0.05 * self.tier)

    # Patterns. Each places pieces and counts what can be cleared.
    def floor_row(self, y_lift=0.0):
        kinds = [BOX] + ([LAYERED_BOX] if self.met("layered") else []) + ([LADYBIRD, BEE] if self.met("bug") else [])
        kind = self.rng.choice(kinds)
        for x in self.slots(self.rng.randint(3, 4 + (self.tier > 3))):
            ice = kind != LAYERED_BOX and self.rng.random() < self.ice_chance()
            half = ICE_HALF if ice else 0.42 if kind in (LADYBIRD, BEE) else 0.5
            if not self.add("items", item(kind, x, on_floor(half, ice) + y_lift, ice), half, half):
                continue
            self.count((kind, OBJECT_GOAL))
            if ice:
                self.count((ICE, OBJECT_GOAL))

    def pyramid(self):
        kind = LAYERED_BOX if self.met("layered") and self.rng.random() < 0.5 else BOX
        for x in (-2.2, 0, 2.2):
            if self.add("items", item(kind, x, -2.88), 0.5, 0.5):
                self.count((kind, OBJECT_GOAL))
        for x in (-1.1, 1.1):
            if self.add("items", item(BOX, x, -1.6), 0.5, 0.5):
                self.count((BOX, OBJECT_GOAL))

    def ice_fruits(self):
        for x in self.slots(3):
            fruit = {"devozType": self.rng.randint(1, 4), "position": at(x, on_floor(0, True)), "inIce": True}
            if self.add("fruits", fruit, ICE_HALF, ICE_HALF):
                self.count((ICE, OBJECT_GOAL))

    def rocks(self):
        xs = [-1.6, 1.6] if self.rng.random() < 0.6 else [0]
        for x in xs:
            if self.add("items", item(ROCK, x, -2.83), 0.55, 0.55):
                self.count((ROCK, OBJECT_GOAL), 5)

    def cups(self):
        for x in self.slots(3):
            ice = self.rng.random() < self.ice_chance() / 2
            cup = {"itemID": CUP, "devozType": self.rng.randint(2, 4 + (self.tier > 4)),
                   "position": at(x, -2.72 + (0.09 if ice else 0)), "inIce": ice}
            if not self.add("cups", cup, ICE_HALF if ice else 0.65, 0.66, 0.5):
                continue
            self.count((CUP, CUP_GOAL))
            if ice:
                self.count((ICE, OBJECT_GOAL))

    def hanging_bugs(self):
        for x in (-1.4, 1.4):
            kind = self.rng.choice([LADYBIRD, BEE])
            if self.add("items", item(kind, x, -1.3), 0.42, 0.42):
                self.count((kind, OBJECT_GOAL))

    def chain(self):
        # The chain spans the box, and its lock hangs below it.
        if not self.add("chainPieces", {"position": at(0, 0.3)}, 3.5, 1.6, 0.2):
            return
        self.level["chainData"] = {"hasChain": True, "itemID": CHAIN, "devozType": self.rng.randint(3, 5),
                                   "position": at(0, 0.3)}

    def mover(self):
        self.add("movingItems", {"itemID": MOVER, "position": at(0, self.rng.choice([0.6, 0.9])),
                                 "startPos": at(-1.4, 0), "endPos": at(1.4, 0),
                                 "speed": round(0.8 + 0.1 * self.tier, 2)}, 2.3, 0.3)

    def rotators(self):
        for x in (-1.6, 1.6):
            self.add("items", item(ROTATOR, x, 0.8), 1.2, 1.2)

    def compose(self):
        rng = self.rng
        water = self.met("water") and rng.random() < 0.2
        if water:
            self.level["hasWater"] = True
            # Fruits float: what lies near the floor is out of reach, so only cups, which catch what sinks onto them,
            # and a row at the surface are used.
            pieces = [self.cups] * self.met("cup") + [lambda: self.floor_row(y_lift=2.1)]
            rng.choice(pieces)()
        else:
            pieces = [self.floor_row, self.pyramid]
            pieces += [self.ice_fruits] * self.met("ice") + [self.rocks] * self.met("rock")
            pieces += [self.cups] * self.met("cup") + [self.hanging_bugs] * self.met("bug")
            for piece in rng.sample(pieces, 1 if self.breather or self.tier < 2 else 2):
                piece()
        # Over water the pile floats high, and a shelf above it would leave no room to play.
        obstacle = rng.random()
        if self.breather or water:
            obstacle = 1
        if obstacle < 0.2:
            self.chain()
        elif obstacle < 0.4 and not self.level.get("cups"):
            self.mover()
        elif obstacle < 0.55:
            self.rotators()
        self.goals()
        self.limits()
        return {k: self.level[k] for k in KEY_ORDER if k in self.level}

    def goals(self):
        share = 0.7 if self.breather else min(1.0, 0.75 + 0.05 * self.tier)
        used_ids = set()
        for (kind, goal_type), placed in sorted(self.counts.items()):
            if len(self.level["missionRequires"]) == 3:
                break
            self.level["missionRequires"].append(
                {"itemID": kind, "itemType": goal_type, "requireAmount": max(1, round(placed * share))})
            used_ids.add(kind)
        if not self.level["missionRequires"] or self.rng.random() < 0.4:
            size = self.rng.randint(5 + (self.tier > 4), 6 + (self.tier > 2) + (self.tier > 5))
            while size in used_ids:
                size += 1
            amount = 1 if size >= 7 else self.rng.randint(1, 2 + (self.tier > 3))
            self.level["missionRequires"].append({"itemID": size, "itemType": FRUIT_GOAL, "requireAmount": amount})

    def limits(self):
        load = sum(g["requireAmount"] * (3 if g["itemType"] == FRUIT_GOAL else 1) for g in self.level["missionRequires"])
        slack = 1.6 if self.breather else max(1.0, 1.45 - 0.05 * self.tier)
        # Three goals ask for work in several places at once.
        slack *= 1.25 if len(self.level["missionRequires"]) >= 3 else 1
        kind = self.rng.choice(["moves", "time", "score", "none"] if self.n > 20 else ["moves", "none"])
        if self.breather and kind != "none":
            kind = self.rng.choice([kind, "none"])
        if kind == "moves":
            self.level["hasMoveCount"], self.level["moveAmount"] = True, int(round((30 + 3 * load) * slack, -1))
        elif kind == "time":
            self.level["timeCount"], self.level["timeRemaining"] = True, int(round((100 + 8 * load) * slack, -1))
        elif kind == "score":
            self.level["hasScoreCount"], self.level["scoreRemaining"] = True, 200 * (3 + self.tier)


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


def write_tables(kept):
    order, limits = ["Level,LevelUse,LevelType"], ["level,hasTime,requireTime,hasScore,requireScore,hasMove,requireMove"]
    for number in range(1, LAST_LEVEL + 1):
        if number in kept:
            order.append(kept[number])
            continue
        order.append(f"{number},{number},{MERGE_TYPE}")
        level = json.loads(level_file(number).read_text())
        flag = lambda key: "true" if level.get(key) else "false"
        limits.append(f"{number},{flag('timeCount')},{level.get('timeRemaining', 0)},{flag('hasScoreCount')},"
                      f"{level.get('scoreRemaining', 0)},{flag('hasMoveCount')},{level.get('moveAmount', 0)}")
    ORDER.write_text("\n".join(order) + "\n")
    (LEVELS / f"ConfigLevel_{MERGE_TYPE}.csv").write_text("\n".join(limits) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--seed", type=int, default=20261228)
    parser.add_argument("--reformat", action="store_true", help="rewrite the hand-laid files in the common layout")
    arguments = parser.parse_args()
    kept = other_modes()
    for number in range(1, LAST_LEVEL + 1):
        if number in kept:
            level_file(number).unlink(missing_ok=True)
            continue
        if number in HAND_LAID:
            if arguments.reformat:
                level_file(number).write_text(dump(json.loads(level_file(number).read_text())))
            continue
        # Each level has its own stream, so changing one pattern leaves the other levels as they were.
        level_file(number).write_text(dump(Composer(number, random.Random(arguments.seed * 1000 + number)).compose()))
    write_tables(kept)


if __name__ == "__main__":
    main()
