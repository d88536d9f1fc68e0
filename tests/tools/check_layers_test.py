#!/usr/bin/env python3
"""The layer check on a small tree of its own: what it lists, and what it lets pass."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CHECK = Path(__file__).resolve().parents[2] / "tools" / "check_layers.py"

TABLE = """base |
platform base | SQLite::SQLite3
kit platform |
"""

SOURCES = {
    "platform/store.cpp": '#include "sqlite3.h"\n#include <sqlite3.h>\n#include "base/log.h"\n',
    "kit/quoted.cpp": '#include "sqlite3.h"\n',
    "kit/angled.cpp": "#include <sqlite3.h>\n#include <string>\n",
    "kit/fine.cpp": '#include "platform/store.h"\n#include "kit/quoted.h"\n',
    "base/up.h": '#include "kit/fine.h"\n#include <kit/fine.h>\n',
    "base/relative.cpp": '#include "../kit/fine.h"\n',
}


class CheckLayers(unittest.TestCase):
    maxDiff = None

    def test_a_wrapped_library_and_a_higher_layer_are_breaches_in_either_spelling(self):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            (root / "layers.txt").write_text(TABLE)
            for name, text in SOURCES.items():
                (root / "src" / name).parent.mkdir(parents=True, exist_ok=True)
                (root / "src" / name).write_text(text)
            run = subprocess.run([sys.executable, CHECK, root / "layers.txt", root / "src"],
                                 capture_output=True, text=True)
        self.assertEqual(run.returncode, 1, run.stdout + run.stderr)
        self.assertEqual(run.stdout.splitlines(), [
            "base/relative.cpp:1: includes ../kit/fine.h by a relative path; write it from src/",
            "base/up.h:1: base includes kit/fine.h, but kit is not among the layers below it",
            "base/up.h:2: base includes kit/fine.h, but kit is not among the layers below it",
            "kit/angled.cpp:1: kit includes sqlite3.h, which only platform may include",
            "kit/quoted.cpp:1: kit includes sqlite3.h, which only platform may include",
            "5 layer breaches in 6 files of 3 layers",
        ])


if __name__ == "__main__":
    unittest.main()
