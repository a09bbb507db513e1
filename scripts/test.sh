#!/usr/bin/env bash
# Installs the dependencies, builds with warnings as errors, and runs all tests
# (window tests run on Qt's offscreen platform; OpenGL tests under xvfb-run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
ORVANE_WERROR=ON ORVANE_TESTES_EM_LOTES=ON bash scripts/build.sh
cd build
xvfb-run -a ctest --output-on-failure -j"$(nproc)"
