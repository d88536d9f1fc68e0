#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install_packages.sh"
echo "Building Plumfall in build/release"
(cd "$root" && cmake --preset release --log-level=WARNING >/dev/null && cmake --build --preset release --target plumfall)
exec "$root/build/release/plumfall" "$@"
