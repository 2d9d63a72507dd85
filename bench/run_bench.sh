#!/usr/bin/env bash
# Builds the benchmarks in Release, in their own build folder, and runs the
# load benchmark. Arguments go to bench_load, e.g.
#   bash bench/run_bench.sh               sizes 1000, 10000 and 100000
#   bash bench/run_bench.sh 1000 10000    only these sizes
#   bash bench/run_bench.sh --runs 7      more repetitions a size
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
cd "$ROOT"

cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQL_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j "$JOBS" --target bench_load

echo
echo "Machine: $(nproc) CPU(s), $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
echo
exec ./build-bench/bench_load "$@"
