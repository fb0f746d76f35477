#!/usr/bin/env bash
# Installs what building and testing need, from Debian's packages;
# with --list, only names them.
set -euo pipefail
packages=(cmake make g++ clang libclang-rt-14-dev clang-format git qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev fonts-liberation)
if [ "${1:-}" = "--list" ]; then
  echo "${packages[@]}"
  exit 0
fi
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
