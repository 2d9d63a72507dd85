#!/usr/bin/env bash
# Builds the libFuzzer harnesses (fuzz/) with clang 14, AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs each one for a while.
#
#   tools/fuzz.sh [SECONDS] [HARNESS...]   default: 60 seconds, every harness
#
# Each harness starts from its seed corpus (fuzz/corpus/NAME, read only) and
# keeps what it finds in build-fuzz/fuzz-corpus/NAME, outside the repository;
# a crash, a leak or a sanitizer report is saved in build-fuzz/fuzz-artifacts/
# and makes the script fail. The last lines give, per harness, the executions
# per second and the coverage reached (libFuzzer's cov:), from its log in
# build-fuzz/fuzz-logs/.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_EACH="${1:-60}"
shift || true
BUILD="$ROOT/build-fuzz"
ALL=(loader profile font favourites queries title_order theme picture mail smtp)
# Every harness in fuzz/ is in the list: one left out would never run.
for source in "$ROOT"/fuzz/fuzz_*.cpp; do
  name="$(basename "$source" .cpp)"
  name="${name#fuzz_}"
  if [[ " ${ALL[*]} " != *" $name "* ]]; then
    echo "tools/fuzz.sh: the harness fuzz/fuzz_$name.cpp is missing from its list: it would be skipped" >&2
    exit 1
  fi
done
if [[ $# -eq 0 ]]; then HARNESSES=("${ALL[@]}"); else HARNESSES=("$@"); fi
for name in "${HARNESSES[@]}"; do
  if [[ " ${ALL[*]} " != *" $name "* ]]; then
    echo "tools/fuzz.sh: no harness named '$name' (harnesses: ${ALL[*]})" >&2
    exit 2
  fi
done

CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQL_FUZZ=ON -DQL_BUILD_TESTS=OFF -DQL_BUILD_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target fuzzers -j 2

mkdir -p "$BUILD/fuzz-artifacts" "$BUILD/fuzz-logs"
failed=0
summary=()
for name in "${HARNESSES[@]}"; do
  corpus="$BUILD/fuzz-corpus/$name"
  log="$BUILD/fuzz-logs/$name.log"
  mkdir -p "$corpus"
  echo "== $name: $SECONDS_EACH s"
  status=ok
  if [[ ! -x "$BUILD/fuzz/fuzz_$name" ]]; then
    # A harness that was not built is a failure, never a silent gap.
    failed=1
    summary+=("$(printf '%-12s %-6s  not built: SKIPPED' "$name" FAILED)")
    echo "   FAILED: $BUILD/fuzz/fuzz_$name was not built, the harness is SKIPPED" >&2
    continue
  fi
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       "$BUILD/fuzz/fuzz_$name" -max_total_time="$SECONDS_EACH" -max_len=4096 -timeout=20 \
         -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$BUILD/fuzz-artifacts/$name-" \
         "$corpus" "$ROOT/fuzz/corpus/$name" >"$log" 2>&1; then
    failed=1
    status=FAILED
    echo "   FAILED, see $log"
    grep -E "ERROR|SUMMARY|property broken|Test unit written" "$log" | head -5 | sed 's/^/   /'
  fi
  # The last status line: "#N ... cov: C ft: F corp: ... exec/s: E ..."
  last="$(grep -E '^#[0-9]+' "$log" | tail -1 || true)"
  cov="$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$last")"
  ft="$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$last")"
  execs="$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+)/\1/p' "$log" | tail -1)"
  rate="$(sed -nE 's/^stat::average_exec_per_sec: *([0-9]+)/\1/p' "$log" | tail -1)"
  if [[ "$status" == ok && ! "${execs:-0}" -gt 0 ]]; then
    # Ended without a failure and without running anything: skipped.
    failed=1
    status=FAILED
    echo "   FAILED: no input was run (see $log), the harness is SKIPPED" >&2
  fi
  summary+=("$(printf '%-12s %-6s %6s s  %10s runs  %7s exec/s  cov: %5s  ft: %6s' \
    "$name" "$status" "$SECONDS_EACH" "${execs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}")")
done
echo "== summary"
printf '%s\n' "${summary[@]}"
exit "$failed"
