#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display or sound device.
# Usage: ./test.sh [release|debug|sanitize|threads] [ctest options]
set -euo pipefail
cd "$(dirname "$0")"

preset=release
if [[ $# -gt 0 && $1 != -* ]]; then
  preset=$1
  shift
fi

tools/install_packages.sh
echo "Building and testing in build/$preset"
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
