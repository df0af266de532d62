#!/usr/bin/env bash
# Installs what is missing, builds three times (whole; without windows, so that no logic library can
# come to depend on Qt Widgets; whole again under UndefinedBehaviorSanitizer, so that no integer read
# from a file overflows unseen) and runs every test of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --for-tests
export QT_QPA_PLATFORM=offscreen
scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/build.sh build-nogui -DPROVALTO_GUI=OFF
ctest --test-dir build-nogui --output-on-failure -j"$(nproc)"
ubsan="-fsanitize=undefined -fno-sanitize-recover=undefined"
scripts/build.sh build-ubsan -DPROVALTO_BENCH=OFF -DCMAKE_CXX_FLAGS="$ubsan" \
    -DCMAKE_EXE_LINKER_FLAGS=-fsanitize=undefined -DCMAKE_SHARED_LINKER_FLAGS=-fsanitize=undefined
UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-ubsan --output-on-failure -j"$(nproc)"
