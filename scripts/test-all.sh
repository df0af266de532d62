#!/usr/bin/env bash
# Installs what is missing, builds twice (whole, and without windows so that no logic library can
# come to depend on Qt Widgets) and runs every test of both builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --for-tests
export QT_QPA_PLATFORM=offscreen
scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$(nproc)"
scripts/build.sh build-nogui -DPROVALTO_GUI=OFF
ctest --test-dir build-nogui --output-on-failure -j"$(nproc)"
