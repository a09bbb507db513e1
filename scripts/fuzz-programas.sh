#!/usr/bin/env bash
# Builds the end-to-end driver with AddressSanitizer and UndefinedBehavior-
# Sanitizer (the flags of scripts/test-sanitizers.sh, into build-asan/) and
# runs the mutation fuzzer on the golden and example programs for a while:
#   bash scripts/fuzz-programas.sh [--minutes N] [--seed S] [--saida DIR]
# Not part of CI: run it by hand or nightly. Exit status 1 when a run ended
# with a sanitizer report, a crash or a failure that names no message.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVANE_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=undefined,float-cast-overflow -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan -j"${FUZZ_JOBS:-4}" --target kvc-run
exec python3 scripts/fuzz-programas.py "$@"
