#!/usr/bin/env bash
# Configures and builds into build/; ORVANE_WERROR=ON makes the product code's
# warnings errors (the CI build sets it); ORVANE_TESTES_EM_LOTES=ON compiles
# the test sources in batches, which a whole build does in far less time.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${ORVANE_BUILD_TYPE:-Release}" \
      -DORVANE_WERROR="${ORVANE_WERROR:-OFF}" \
      -DORVANE_TESTES_EM_LOTES="${ORVANE_TESTES_EM_LOTES:-OFF}" >/dev/null
cmake --build build -j"$(nproc)"
