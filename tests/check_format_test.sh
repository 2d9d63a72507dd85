#!/bin/bash
# The format check itself: in a scratch repository with this project's
# .clang-format, it passes on a file written in the house style and fails,
# naming the file, once a misformatted one is tracked too.
#   tests/check_format_test.sh SOURCE_DIR
set -euo pipefail
SOURCE="$1"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK"
git init -q .
cp "$SOURCE/.clang-format" .
cat > Good.cpp <<'CPP'
#include "base/Text.h"

namespace {
// A counter, as the program writes one.
class Counter {
public:
    explicit Counter(int start)
        : m_value(start)
        , m_steps(0)
    {
    }
    int Next()
    {
        if (m_value > 100)
            return m_value;
        ++m_steps;
        return ++m_value;
    }

private:
    int m_value;
    int m_steps;
};
} // namespace
CPP
git add .clang-format Good.cpp
if ! out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
  echo "FAIL: the check refused a formatted file:"; echo "$out"; exit 1
fi
echo "ok: formatted file passes"
printf 'int Twice(int x){\n  return 2*x;}\n' > Bad.cpp
git add Bad.cpp
if out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
  echo "FAIL: the check passed a misformatted file:"; echo "$out"; exit 1
fi
grep -q "Bad.cpp" <<<"$out" || { echo "FAIL: the check did not name Bad.cpp:"; echo "$out"; exit 1; }
grep -q "Good.cpp" <<<"$out" && { echo "FAIL: the check named the formatted file:"; echo "$out"; exit 1; }
echo "ok: misformatted file fails, named"
