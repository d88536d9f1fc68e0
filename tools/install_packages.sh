#!/usr/bin/env bash
# Installs those of the packages in packages.txt, and of any named as arguments, that are missing.
set -euo pipefail

mapfile -t wanted < <(grep -v '^#' "$(dirname "$0")/packages.txt")
if ! command -v dpkg-query >/dev/null; then
  echo "This is not a Debian system: see tools/packages.txt for what the build needs." >&2
  exit 0
fi

missing=()
for package in "${wanted[@]}" "$@"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
done
((${#missing[@]} > 0)) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "These packages are missing: ${missing[*]}. Install them as root, or install sudo, and run this again." >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing missing packages: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
