#!/usr/bin/env bash
# Builds the end-to-end driver kvc-run alone with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-asan-e2e/ and runs every end-to-end
# program (tests/data/kvc-run, examples/; ctest's label e2e) through it with
# the same comparison as scripts/test.sh: a differing output or status, or
# any sanitizer report (memory error, leak, undefined behaviour, a float cast
# out of range), fails. CI runs it after scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# -O1 keeps the runs quick enough for CI; line tables (-g1) and the frame
# pointers keep the reports' stacks whole and the build small.
cmake -S . -B build-asan-e2e -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVANE_BENCH=OFF \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
      -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
cmake --build build-asan-e2e -j"${ORVANE_JOBS:-$(nproc)}" --target kvc-run
cd build-asan-e2e
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest -L e2e --output-on-failure -j"${ORVANE_JOBS:-$(nproc)}"
