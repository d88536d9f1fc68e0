#!/usr/bin/env bash
# Fails, naming each place, when a tracked C++ file differs from the layout of .clang-format.
# Usage: tools/check_format.sh [--fix]   (--fix rewrites those files in place instead)
#
# The tree is laid out by clang-format 14, Debian 12's. Another major version lays some lines out otherwise, so it
# would fail files that are right or rewrite them; this refuses it instead.
set -euo pipefail
cd "$(dirname "$0")/.."

readonly major=14

formatter=
for candidate in "clang-format-$major" clang-format; do
  if command -v "$candidate" >/dev/null; then
    formatter=$candidate
    break
  fi
done
if [[ -z $formatter ]]; then
  echo "clang-format $major is missing: tools/install_packages.sh installs it." >&2
  exit 1
fi
found=$("$formatter" --version | sed -n 's/.*clang-format version \([0-9][0-9]*\)\..*/\1/p')
if [[ $found != "$major" ]]; then
  echo "$formatter is version ${found:-unknown}, and the tree is laid out by clang-format $major, whose layout" \
    "differs: install clang-format-$major (tools/install_packages.sh) and run this again." >&2
  exit 1
fi

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  "$formatter" -i "${files[@]}"
  exit 0
fi
if ! "$formatter" --dry-run --Werror "${files[@]}"; then
  echo "These files differ from .clang-format; tools/check_format.sh --fix rewrites them." >&2
  exit 1
fi
echo "Every tracked C++ file (${#files[@]}) keeps the layout of .clang-format, by clang-format $major."
