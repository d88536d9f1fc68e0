#!/usr/bin/env python3
"""Adds texts to every language file, or replaces them.

Give one text per line on standard input: the key, the English, then the other languages in alphabetical order of their
codes, all separated by "|". Write a line break as \\n. A key alone removes that text.

    tools/add_text.py <<'END'
    level_x | Level {0} | Level {0} | Nivel {0} | Niveau {0} | Nível {0} | Màn {0}
    END
"""
import json
import sys
from pathlib import Path

FOLDER = Path(__file__).resolve().parent.parent / "assets" / "Langs"
# Always written last, so that every other line ends in a comma and two branches' additions merge as a union.
LAST_KEY = "language_name"


def write(path, table):
    ordered = dict(sorted(table.items(), key=lambda entry: (entry[0] == LAST_KEY, entry[0])))
    path.write_text(json.dumps(ordered, ensure_ascii=False, indent=2) + "\n", encoding="utf-8")


def main():
    paths = sorted(FOLDER.glob("*.json"), key=lambda path: (path.stem != "default", path.stem))
    columns = " | ".join(["key"] + [path.stem for path in paths])
    if len(sys.argv) > 1 or sys.stdin.isatty():
        sys.exit(f"{__doc__}\nColumns: {columns}")

    tables = [json.loads(path.read_text(encoding="utf-8")) for path in paths]
    for line in filter(str.strip, sys.stdin):
        key, *texts = (cell.strip().replace("\\n", "\n") for cell in line.split("|"))
        if not texts:
            for table in tables:
                table.pop(key, None)
            continue
        if len(texts) != len(tables) or not all(texts):
            sys.exit(f'"{key}" needs the columns {columns}; nothing was written')
        for table, text in zip(tables, texts):
            table[key] = text
    for path, table in zip(paths, tables):
        write(path, table)


if __name__ == "__main__":
    main()
