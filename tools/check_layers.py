#!/usr/bin/env python3
"""Checks that every file under src/ includes only its own layer and the layers that it is built on.

Usage: check_layers.py LAYER_TABLE SOURCE_DIR

The table is written by the build (plumfall_write_layer_table in cmake/layers.cmake): one line a layer, its folder
and then the folders that it links. A layer may include what it links, directly or through another layer, so the
table that links the libraries is also the one that the includes are held to. Exits with 1 and a line a breach.
"""
import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}


def read_table(path):
    rows = [line.split() for line in Path(path).read_text().splitlines() if line.strip()]
    return {row[0]: row[1:] for row in rows}


def reachable(table):
    """Each layer with the set of layers that it may include, itself among them."""
    below = {}

    def visit(layer):
        if layer not in below:
            below[layer] = {layer}
            for lower in table[layer]:
                below[layer] |= visit(lower)
        return below[layer]

    for layer in table:
        visit(layer)
    return below


def layer_of(path, layers):
    # The longest folder wins, so that game/play/... is not taken for a layer named game.
    matches = [layer for layer in layers if path == layer or path.startswith(layer + "/")]
    return max(matches, key=len, default=None)


def breaches(file, root, allowed):
    relative = file.relative_to(root).as_posix()
    source = layer_of(relative, allowed)
    if source is None:
        yield f"{relative}: lies in no layer"
        return
    for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        included = match[1]
        if included.startswith(".."):
            yield f"{relative}:{number}: includes {included} by a relative path; write it from src/"
            continue
        target = layer_of(included, allowed)
        if target and target not in allowed[source]:
            yield f"{relative}:{number}: {source} includes {included}, but {target} is not among the layers below it"


def main(argv):
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    allowed = reachable(read_table(argv[1]))
    root = Path(argv[2])
    files = sorted(f for f in root.rglob("*") if f.suffix in SOURCE_SUFFIXES)
    found = [breach for file in files for breach in breaches(file, root, allowed)]
    print(*found, f"{len(found)} layer breaches in {len(files)} files of {len(allowed)} layers", sep="\n")
    return 1 if found or not files else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
