#!/bin/bash
# The format check itself: in a scratch repository with this project's
# .clang-format, it passes on a file written in the house style and fails,
# naming the file, once a misformatted one is tracked too; it fails on a text
# whose bytes are written as escapes, unless the line says they are byte data.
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

# Texts written as escapes of their bytes: refused, file and line named; byte
# data that says so on its line passes.
git rm -q --cached Bad.cpp && rm Bad.cpp
cat > Texts.cpp <<'CPP'
#include "base/Cp1252Literal.h"

const char* Loaded() { return QL_CP1252("Fichier chargé"); }
const char* Escaped() { return "Fichier charg\xE9"; }
CPP
git add Texts.cpp
if out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
  echo "FAIL: the check passed a text written as escapes:"; echo "$out"; exit 1
fi
grep -q "Texts.cpp:4:const char\* Escaped" <<<"$out" || { echo "FAIL: the check did not name Texts.cpp:4:"; echo "$out"; exit 1; }
grep -q "Texts.cpp:3:" <<<"$out" && { echo "FAIL: the check named the readable text:"; echo "$out"; exit 1; }
echo "ok: hexadecimal escape of a text fails, named"
printf 'const char* Octal() { return "charg\\351"; }\n' > Octal.cpp
sed -i 's|^const char\* Escaped.*$|const char* Signature() { return "\\x89PNG"; } // raw bytes: a PNG signature|' Texts.cpp
git add Octal.cpp Texts.cpp
if out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
  echo "FAIL: the check passed an octal escape:"; echo "$out"; exit 1
fi
grep -q "Octal.cpp:1:const char\* Octal" <<<"$out" || { echo "FAIL: the check did not name Octal.cpp:1:"; echo "$out"; exit 1; }
grep -q "Texts.cpp" <<<"$out" && { echo "FAIL: the check named byte data marked as such:"; echo "$out"; exit 1; }
echo "ok: octal escape fails, marked byte data passes"
git rm -q --cached Octal.cpp && rm Octal.cpp
if ! out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
  echo "FAIL: the check refused readable texts and marked byte data:"; echo "$out"; exit 1
fi
echo "ok: readable texts and marked byte data pass"
