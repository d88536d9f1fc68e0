#!/usr/bin/env python3
"""Checks that every file under src/ includes only its own layer and the layers that it is built on.

Usage: check_layers.py LAYER_TABLE SOURCE_DIR

The table is written by the build (plumfall_write_layer_table in cmake/layers.cmake): one line a layer, its folder,
the folders that it links and, after a "|", the libraries that it wraps. A layer may include what it links, directly
or through another layer, so the table that links the libraries is also the one that the includes are held to. The
headers of a wrapped library belong to the layer that wraps it alone. Exits with 1 and a line a breach.
"""
import re
import sys
from pathlib import Path

# Quotes and angle brackets alike: either spelling reaches the same header.
INCLUDE = re.compile(r'\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".inl"}

# How the headers of each library that a layer may wrap begin.
HEADERS_OF = {
    "nlohmann_json::nlohmann_json": ["nlohmann/"],
    "SQLite::SQLite3": ["sqlite3"],
    "OpenSSL::SSL": ["openssl/"],
    "OpenSSL::Crypto": ["openssl/"],
    "CURL::libcurl": ["curl/"],
    "Boost::headers": ["boost/"],
    "PkgConfig::SDL": ["SDL"],
    "box2d::box2d": ["box2d/"],
    "CLI11::CLI11": ["CLI/"],
}


def read_table(path):
    """Each layer with the layers that it links, and the wrapped header prefixes with the layer that owns each."""
    links, owners = {}, {}
    for line in Path(path).read_text().splitlines():
        if not line.strip():
            continue
        layers, _, wrapped = line.partition("|")
        folder, *lower = layers.split()
        links[folder] = lower
        for library in wrapped.split():
            if library not in HEADERS_OF:
                raise SystemExit(f"{path}: {folder} wraps {library}, whose headers this check does not know")
            for prefix in HEADERS_OF[library]:
                owners[prefix] = folder
    return links, owners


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


def breaches(file, root, allowed, owners):
    relative = file.relative_to(root).as_posix()
    source = layer_of(relative, allowed)
    if source is None:
        yield f"{relative}: lies in no layer"
        return
    for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        included = match[1] or match[2]
        owner = next((layer for prefix, layer in owners.items() if included.startswith(prefix)), source)
        if owner != source:
            yield f"{relative}:{number}: {source} includes {included}, which only {owner} may include"
            continue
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
    links, owners = read_table(argv[1])
    allowed = reachable(links)
    root = Path(argv[2])
    files = sorted(f for f in root.rglob("*") if f.suffix in SOURCE_SUFFIXES)
    found = [breach for file in files for breach in breaches(file, root, allowed, owners)]
    print(*found, f"{len(found)} layer breaches in {len(files)} files of {len(allowed)} layers", sep="\n")
    return 1 if found or not files else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
