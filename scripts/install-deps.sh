#!/usr/bin/env bash
# Installs the packages the build and the tests need (Debian 12, as root).
set -euo pipefail
pacotes=(build-essential cmake ninja-build pkg-config qt6-base-dev libqt6opengl6-dev libgl1-mesa-dev libglu1-mesa-dev qt6-svg-dev qt6-translations-l10n libzip-dev
          libgtest-dev libbenchmark-dev xvfb xauth libx11-dev libxfixes-dev ccache fonts-dejavu-core python3 python3-ezdxf ghostscript libdxflib-dev libpolyclipping-dev)
falta=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || falta+=("$p")
done
if [ ${#falta[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${falta[@]}"
fi
