#!/usr/bin/env bash
# Builds the benchmarks in Release, in their own build folder, and runs them.
#   bash bench/run_bench.sh                  both, sizes 1000, 10000 and 100000
#   bash bench/run_bench.sh 1000 10000       both, only these sizes
#   bash bench/run_bench.sh load --runs 7    the load benchmark alone, more repetitions
#   bash bench/run_bench.sh search 100000    the search benchmark alone, one size
# The arguments after the optional benchmark name go to each benchmark run:
# [--runs N] [SIZE...]; the search benchmark also takes --only nothing|cap|some|hard,
# --cap N, --shipped FILE, --fts5 on|off and --path auto|lists|direct.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
cd "$ROOT"

WHICH=all
case "${1:-}" in
    load|search|all) WHICH="$1"; shift ;;
esac
case "$WHICH" in
    load) TARGETS=(bench_load) ;;
    search) TARGETS=(bench_search) ;;
    *) TARGETS=(bench_load bench_search) ;;
esac

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQL_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j "$JOBS" --target "${TARGETS[@]}"

echo
echo "Machine: $(nproc) CPU(s), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo "Load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for target in "${TARGETS[@]}"; do
    echo
    ./build-bench/"$target" "$@"
done
