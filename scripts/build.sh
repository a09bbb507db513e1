#!/usr/bin/env bash
# Configures and builds into build/; ORVANE_WERROR=ON makes the product code's
# warnings errors (the CI build sets it).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${ORVANE_BUILD_TYPE:-Release}" \
      -DORVANE_WERROR="${ORVANE_WERROR:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
