#!/usr/bin/env bash
# Installs what is missing, builds and starts the desktop program:
#   bash scripts/run.sh [PROGRAM.kvc]
set -euo pipefail
raiz="$(cd "$(dirname "$0")/.." && pwd)"
if [ "$(id -u)" = 0 ]; then
  bash "$raiz/scripts/install-deps.sh"
fi
export CCACHE_BASEDIR="$raiz" CCACHE_NOHASHDIR=true
cmake -S "$raiz" -B "$raiz/build" -G Ninja -DCMAKE_BUILD_TYPE="${ORVANE_BUILD_TYPE:-Release}" >/dev/null
cmake --build "$raiz/build" -j"$(nproc)" --target orvane_programa

# The examples' macro files go into the MACRO folder of the installation the
# program uses (the one its INI names, else the one its first start makes);
# a macro file already there is kept.
ini="${ORVANE_WINDOWS_DIR:-${XDG_CONFIG_HOME:-$HOME/.config}/orvane}/ORVANET.INI"
instalacao="${XDG_DATA_HOME:-$HOME/.local/share}/orvane"
if [ -f "$ini" ]; then
  drive="$(sed -n 's/^[[:space:]]*DRIVE[[:space:]]*=[[:space:]]*\([^;]*\).*/\1/Ip' "$ini" | head -1 | sed 's/[[:space:]]*$//')"
  pasta="$(sed -n 's/^[[:space:]]*ORVANE[[:space:]]*=[[:space:]]*\([^;]*\).*/\1/Ip' "$ini" | head -1 | sed 's/[[:space:]]*$//')"
  [ -n "$pasta" ] && instalacao="$drive$pasta"
fi
if [ -d "$(dirname "$instalacao")" ] || mkdir -p "$instalacao"; then
  mkdir -p "$instalacao/Sarpel/MACRO"
  for macro in "$raiz"/examples/*.macro/*; do
    [ -f "$macro" ] && cp -n "$macro" "$instalacao/Sarpel/MACRO/" || true
  done
fi

programa=()
if [ $# -gt 0 ]; then
  programa=("$(realpath -m "$1")")
fi
exec "$raiz/build/orvane" "${programa[@]}"
