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
# passes WHAT: the check passes on the scratch repository as it is now.
passes() {
  if ! out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
    echo "FAIL: the check refused $1:"; echo "$out"; exit 1
  fi
  echo "ok: $1 passes"
}
# fails WHAT NAMED [NOT_NAMED]: the check fails, naming NAMED and not NOT_NAMED.
fails() {
  if out="$(bash "$SOURCE/tools/check_format.sh" "$WORK" 2>&1)"; then
    echo "FAIL: the check passed $1:"; echo "$out"; exit 1
  fi
  grep -q -- "$2" <<<"$out" || { echo "FAIL: the check did not name $2 for $1:"; echo "$out"; exit 1; }
  if [[ -n "${3:-}" ]] && grep -q -- "$3" <<<"$out"; then
    echo "FAIL: the check named $3 for $1:"; echo "$out"; exit 1
  fi
  echo "ok: $1 fails, named"
}

git add .clang-format Good.cpp
passes "a formatted file"
printf 'int Twice(int x){\n  return 2*x;}\n' > Bad.cpp
git add Bad.cpp
fails "a misformatted file" "Bad.cpp" "Good.cpp"

# Texts written as escapes of their bytes: refused, file and line named; byte
# data that says so on its line passes.
git rm -q --cached Bad.cpp && rm Bad.cpp
cat > Texts.cpp <<'CPP'
#include "base/Cp1252Literal.h"

const char* Loaded() { return QL_CP1252("Fichier chargé"); }
const char* Escaped() { return "Fichier charg\xE9"; }
CPP
git add Texts.cpp
fails "a text written as hexadecimal escapes" "Texts.cpp:4:const char\* Escaped" "Texts.cpp:3:"
printf 'const char* Octal() { return "charg\\351"; }\n' > Octal.cpp
sed -i 's|^const char\* Escaped.*$|const char* Signature() { return "\\x89PNG"; } // raw bytes: a PNG signature|' Texts.cpp
git add Octal.cpp Texts.cpp
fails "a text written as octal escapes" "Octal.cpp:1:const char\* Octal" "Texts.cpp"
git rm -q --cached Octal.cpp && rm Octal.cpp
passes "readable texts and marked byte data"
