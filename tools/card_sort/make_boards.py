#!/usr/bin/env python3
"""Deals the card-sort boards and keeps each one only when a search can win it.

    tools/card_sort/make_boards.py            writes assets/Levels/CardSort/Board<level>.json

The deal is seeded by the level, so the same boards come out every time. The game's own solver, in the tests, proves
each written board again against the rules as the game plays them.
"""
import heapq
import itertools
import json
import random
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
OUT = ROOT / "assets" / "Levels" / "CardSort"

NONE, BOMB, JAIL, KEY, BOX = range(5)

# level: animals, cards per animal, areas, slots per area, extra areas, bombs, jails, blind boxes
PLAN = {
    7: (2, 3, 3, 3, 0, 0, 0, 0),
    17: (3, 3, 4, 4, 1, 0, 0, 0),
    27: (3, 4, 4, 4, 1, 1, 0, 0),
    37: (4, 4, 5, 4, 1, 1, 0, 0),
    47: (4, 4, 5, 4, 1, 0, 0, 2),
    57: (5, 4, 6, 4, 1, 1, 0, 2),
    67: (5, 4, 6, 4, 1, 0, 1, 0),
    77: (5, 4, 6, 4, 1, 1, 1, 0),
    87: (5, 4, 6, 4, 2, 0, 1, 2),
    97: (6, 4, 7, 4, 2, 1, 1, 1),
    107: (6, 4, 7, 4, 2, 2, 0, 2),
    117: (6, 4, 7, 4, 2, 1, 2, 1),
    127: (7, 4, 8, 4, 2, 1, 1, 2),
    137: (7, 4, 8, 4, 2, 2, 1, 2),
    147: (7, 4, 8, 4, 2, 1, 2, 2),
    157: (8, 4, 9, 4, 2, 2, 1, 2),
    167: (8, 4, 9, 4, 2, 2, 2, 2),
    177: (8, 4, 9, 4, 2, 2, 2, 3),
    187: (8, 4, 10, 4, 2, 3, 2, 3),
    197: (8, 4, 10, 4, 2, 3, 2, 4),
}


class Card:
    __slots__ = ("animal", "trap", "turns", "code", "ident")

    def __init__(self, animal, ident):
        self.animal, self.trap, self.turns, self.code, self.ident = animal, NONE, 0, 0, ident



def solve(areas, capacity, cards, max_nodes=400000):
    """Best-first search over moves; gives the list of (from, to) moves of a win, or None."""
    total = {}
    for c in cards.values():
        total[c.animal] = total.get(c.animal, 0) + 1
    start_stacks = tuple(tuple(a) for a in areas)
    start_bombs = {c.ident: c.turns for c in cards.values() if c.trap == BOMB}
    start_unlocked = frozenset()

    def locked(ident, unlocked):
        c = cards[ident]
        return c.trap in (JAIL, BOX) and ident not in unlocked

    def run_of(stack, unlocked):
        if not stack:
            return []
        top = stack[-1]
        if cards[top].trap == JAIL and top not in unlocked:
            return None
        run = [top]
        for ident in reversed(stack[:-1]):
            if cards[ident].animal != cards[top].animal or locked(ident, unlocked):
                break
            run.append(ident)
        return run

    def clear_check(stacks, i, unlocked, keys_out):
        s = stacks[i]
        if not s:
            return False
        animal = cards[s[0]].animal
        if total[animal] != len(s) or any(cards[x].animal != animal for x in s):
            return False
        if any(locked(x, unlocked) for x in s):
            return False
        for x in s:
            if cards[x].trap == KEY:
                keys_out.append(cards[x].code)
        stacks[i] = ()
        return True

    def play(state, a, b):
        stacks, bombs, unlocked = state
        stacks = list(stacks)
        run = run_of(stacks[a], unlocked)
        if not run:
            return None
        target = stacks[b]
        if target and cards[target[-1]].animal != cards[run[0]].animal:
            return None
        if capacity[b] - len(target) < len(run):
            return None
        stacks[a] = stacks[a][: len(stacks[a]) - len(run)]
        stacks[b] = target + tuple(run)
        unlocked = set(unlocked)
        source = stacks[a]
        # A box opens when the card above it has gone, unless it stands in the highest slot.
        if source:
            i = len(source) - 1
            top = source[-1]
            if cards[top].trap == BOX and top not in unlocked and i + 1 < capacity[a]:
                unlocked.add(top)
        bombs = dict(bombs)
        for ident in list(bombs):
            bombs[ident] -= 1
            if bombs[ident] < 1:
                return None
        keys = []
        clear_check(stacks, b, unlocked, keys)
        while keys:
            code = keys.pop()
            for i, s in enumerate(stacks):
                for x in s:
                    if cards[x].trap == JAIL and cards[x].code == code and x not in unlocked:
                        unlocked.add(x)
                        clear_check(stacks, i, unlocked, keys)
        gone = {x for x in bombs if not any(x in s for s in stacks)}
        for x in gone:
            del bombs[x]
        return tuple(stacks), tuple(sorted(bombs.items())), frozenset(unlocked)

    def score(state):
        stacks = state[0]
        mixed = 0
        for s in stacks:
            for x, y in zip(s, s[1:]):
                if cards[x].animal != cards[y].animal:
                    mixed += 1
        return mixed + sum(1 for s in stacks if s)

    start = (start_stacks, tuple(sorted(start_bombs.items())), start_unlocked)
    counter = itertools.count()
    frontier = [(score(start), 0, next(counter), start, [])]
    seen = {start}
    while frontier and len(seen) < max_nodes:
        _, depth, _, state, path = heapq.heappop(frontier)
        if all(not s for s in state[0]):
            return path
        n = len(state[0])
        for a in range(n):
            if not state[0][a]:
                continue
            for b in range(n):
                if a == b:
                    continue
                nxt = play(state, a, b)
                if nxt is None or nxt in seen:
                    continue
                seen.add(nxt)
                heapq.heappush(frontier, (score(nxt) + (depth + 1) * 0.3, depth + 1, next(counter), nxt, path + [(a, b)]))
    return None


def deal(level, rng):
    animals_n, per, areas_n, cap, extras, bombs_n, jails_n, boxes_n = PLAN[level]
    animals = rng.sample(range(15), animals_n) if level > 7 else [0, 1]
    cards = {}
    pile = []
    ident = 0
    for a in animals:
        for _ in range(per):
            cards[ident] = Card(a, ident)
            pile.append(ident)
            ident += 1
    rng.shuffle(pile)
    empties = max(1, areas_n - (len(pile) + cap - 1) // cap)
    filled = areas_n - empties
    areas = [[] for _ in range(areas_n)]
    # Spread the cards over the filled areas, leaving some room at the top of each.
    for i, x in enumerate(pile):
        areas[i % filled].append(x)
    capacity = [cap] * areas_n
    return cards, areas, capacity, extras


def complete_at_start(areas, cards, per):
    for s in areas:
        if s and len(s) == per and len({cards[x].animal for x in s}) == 1:
            return True
    return False


def place_obstacles(level, rng, cards, areas, capacity):
    _, per, _, _, _, bombs_n, jails_n, boxes_n = PLAN[level]
    positions = [(i, j) for i, s in enumerate(areas) for j in range(len(s))]
    rng.shuffle(positions)
    used = set()

    def free(pred):
        for p in positions:
            if p in used:
                continue
            i, j = p
            if pred(i, j):
                used.add(p)
                return cards[areas[i][j]]
        return None

    for code in range(1, jails_n + 1):
        jailed = free(lambda i, j: True)
        if jailed is None:
            return False
        jailed.trap, jailed.code = JAIL, code
        key = free(lambda i, j: cards[areas[i][j]].animal != jailed.animal)
        if key is None:
            return False
        key.trap, key.code = KEY, code
    for _ in range(boxes_n):
        # Never on top, and so never in the highest slot either.
        box = free(lambda i, j: j < len(areas[i]) - 1)
        if box is None:
            return False
        box.trap = BOX
    for _ in range(bombs_n):
        bomb = free(lambda i, j: True)
        if bomb is None:
            return False
        bomb.trap, bomb.turns = BOMB, 99
    return True


def clear_move(cards, areas, capacity, moves, ident):
    """The number of the move after which the card has left the board."""
    for n in range(1, len(moves) + 1):
        if not any(ident in s for s in replay(cards, areas, capacity, moves[:n])):
            return n
    return len(moves)


def replay(cards, areas, capacity, moves):
    total = {}
    for c in cards.values():
        total[c.animal] = total.get(c.animal, 0) + 1
    stacks = [list(s) for s in areas]
    unlocked = set()

    def locked(x):
        return cards[x].trap in (JAIL, BOX) and x not in unlocked

    def check(i, keys):
        s = stacks[i]
        if not s:
            return
        animal = cards[s[0]].animal
        if total[animal] != len(s) or any(cards[x].animal != animal for x in s) or any(locked(x) for x in s):
            return
        keys.extend(cards[x].code for x in s if cards[x].trap == KEY)
        stacks[i] = []

    for a, b in moves:
        s = stacks[a]
        top = s[-1]
        run = [top]
        for x in reversed(s[:-1]):
            if cards[x].animal != cards[top].animal or locked(x):
                break
            run.append(x)
        del s[len(s) - len(run):]
        stacks[b].extend(run)
        if s and cards[s[-1]].trap == BOX and len(s) < capacity[a]:
            unlocked.add(s[-1])
        keys = []
        check(b, keys)
        while keys:
            code = keys.pop()
            for i, t in enumerate(stacks):
                for x in t:
                    if cards[x].trap == JAIL and cards[x].code == code:
                        unlocked.add(x)
                        check(i, keys)
    return stacks


def tutorial_steps(cards, areas, capacity, moves):
    steps = []
    stacks = [list(s) for s in areas]
    origin = {x: (i, j) for i, s in enumerate(areas) for j, x in enumerate(s)}
    previous_run = set()
    for a, b in moves:
        s = stacks[a]
        top = s[-1]
        run = [top]
        for x in reversed(s[:-1]):
            if cards[x].animal != cards[top].animal:
                break
            run.append(x)
        if top in previous_run:
            return None
        fa, fs = origin[top]
        steps.append({"fromArea": fa, "fromSlot": fs, "toArea": b, "toSlot": len(stacks[b])})
        del s[len(s) - len(run):]
        stacks[b].extend(run)
        previous_run = set(run)
        animal = cards[stacks[b][0]].animal
        if len(stacks[b]) == sum(1 for c in cards.values() if c.animal == animal) and all(
            cards[x].animal == animal for x in stacks[b]
        ):
            stacks[b] = []
    return steps


def board_json(cards, areas, capacity, extras, steps):
    half = (len(areas) + 1) // 2
    out = {"areas": [], "extraAreas": [], "tutorial": steps or []}
    for i, s in enumerate(areas):
        left = i < half
        entries = []
        for x in s:
            c = cards[x]
            entry = {"animal": c.animal}
            if c.trap != NONE:
                entry["trap"] = c.trap
            if c.trap == BOMB:
                entry["turns"] = c.turns
            if c.trap in (JAIL, KEY):
                entry["code"] = c.code
            entries.append(entry)
        out["areas"].append({"left": left, "slots": capacity[i], "cards": entries})
    for e in range(extras):
        out["extraAreas"].append({"left": e % 2 == 1, "slots": capacity[0]})
    return out


def make(level):
    rng = random.Random(level * 7919)
    for attempt in range(400):
        cards, areas, capacity, extras = deal(level, rng)
        per = PLAN[level][1]
        if complete_at_start(areas, cards, per):
            continue
        if not place_obstacles(level, rng, cards, areas, capacity):
            continue
        moves = solve(areas, capacity, cards)
        if moves is None:
            continue
        bombs = [c for c in cards.values() if c.trap == BOMB]
        for bomb in bombs:
            # Tight enough to matter, with a little room for a detour.
            bomb.turns = clear_move(cards, areas, capacity, moves, bomb.ident) + 1 + rng.randint(1, 3)
        if bombs and solve(areas, capacity, cards) is None:
            continue
        steps = None
        if level == 7:
            if len(moves) < 3:
                continue
            steps = tutorial_steps(cards, areas, capacity, moves)
            if steps is None:
                continue
        return board_json(cards, areas, capacity, extras, steps), len(moves)
    raise SystemExit(f"no winnable board for level {level}")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for level in PLAN:
        board, length = make(level)
        (OUT / f"Board{level:05}.json").write_text(json.dumps(board, indent=1) + "\n")
        print(level, "moves", length, "areas", len(board["areas"]))


if __name__ == "__main__":
    main()
