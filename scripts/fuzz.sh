#!/usr/bin/env bash
# Builds the fuzz targets with clang 14's libFuzzer, AddressSanitizer and UBSan into build-fuzz and
# runs each for SECONDS (default 60), starting from its committed corpus and dictionary. Inputs the
# fuzzer finds go to build-fuzz/corpus/<target>, failures to build-fuzz/findings/<target>/; add a
# failure's minimised input (-minimize_crash=1) to fuzz/corpus/<target> once it is fixed.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (targets: names of fuzz/fuzz_*.cpp without "fuzz_")
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --for-fuzz
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in fuzz/fuzz_*.cpp; do
        t=$(basename "$f" .cpp)
        targets+=("${t#fuzz_}")
    done
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DPROVALTO_FUZZ=ON -DPROVALTO_GUI=OFF -DPROVALTO_TESTS=OFF -DPROVALTO_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"
export QT_QPA_PLATFORM=offscreen
status=0
for t in "${targets[@]}"; do
    work=build-fuzz/corpus/$t
    findings=build-fuzz/findings/$t
    mkdir -p "$work" "$findings"
    echo "== fuzz_$t: ${seconds}s"
    build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -dict=fuzz/dict/"$t".dict -artifact_prefix="$findings/" -print_final_stats=1 \
        "$work" fuzz/corpus/"$t" || status=1
done
exit $status
