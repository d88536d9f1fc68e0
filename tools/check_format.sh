#!/usr/bin/env bash
# Fails, naming each place, when a tracked C++ file differs from the layout of .clang-format.
# Usage: tools/check_format.sh [--fix]   (--fix rewrites those files in place instead)
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "clang-format is missing: tools/install_packages.sh installs it." >&2
  exit 1
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "These files differ from .clang-format; tools/check_format.sh --fix rewrites them." >&2
  exit 1
fi
echo "Every tracked C++ file (${#files[@]}) keeps the layout of .clang-format."
