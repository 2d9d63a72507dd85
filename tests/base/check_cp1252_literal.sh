#!/bin/bash
# The compile-time conversion of French texts stops the build where it must:
# a file that uses it as the program does compiles without a warning, and each
# of the faults below fails to compile with the error that names it.
#   tests/base/check_cp1252_literal.sh COMPILER SOURCE_DIR QT_INCLUDE_DIRS(colon-separated)
set -euo pipefail
COMPILER="$1"
SOURCE="$2"
flags=(-std=c++17 -fPIC -fsyntax-only -Wall -Wextra -Werror -I"$SOURCE")
IFS=: read -r -a qt_dirs <<<"$3"
for dir in "${qt_dirs[@]}"; do
  [[ -n "$dir" ]] && flags+=(-isystem "$dir")
done
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failed=0

# write NAME BODY: a file whose function Use(out, size) holds BODY.
write() {
  printf '#include "base/Cp1252Literal.h"\n#include "base/Text.h"\nvoid Use(char* out, std::size_t size)\n{\n%s\n}\n' "$2" >"$WORK/$1.cpp"
}
# compiles NAME BODY: BODY (inside a function) must compile.
compiles() {
  write "$1" "$2"
  if out="$("$COMPILER" "${flags[@]}" "$WORK/$1.cpp" 2>&1)"; then
    echo "ok: $1 compiles"
  else
    echo "FAIL: $1 does not compile:"; echo "$out"; failed=1
  fi
}
# refused NAME EXPECTED BODY: BODY must fail to compile, with EXPECTED in the errors.
refused() {
  write "$1" "$3"
  if out="$("$COMPILER" "${flags[@]}" "$WORK/$1.cpp" 2>&1)"; then
    echo "FAIL: $1 compiled"; failed=1
  elif ! grep -qE -- "$2" <<<"$out"; then
    echo "FAIL: $1 failed without naming $2:"; echo "$out"; failed=1
  else
    echo "ok: $1 refused ($2)"
  fi
}

compiles "french-text" '    Text::SafeCopy(out, size, QL_CP1252("Blague envoyée à partir d’ici : « œuvre » … 12 €"));
    QL_SAFE_FORMAT_CP1252(out, size, "Fichier <%s> endommagé à la position %ld.", "a.qlb", 12L);'
refused "arrow" CharacterNotInWindows1252 '    Text::SafeCopy(out, size, QL_CP1252("de là → ici"));'
refused "narrow-no-break-space" CharacterNotInWindows1252 '    Text::SafeCopy(out, size, QL_CP1252("Quoi ?"));'
refused "emoji" CharacterNotInWindows1252 '    Text::SafeCopy(out, size, QL_CP1252("Bravo 😀"));'
refused "escaped-bytes" LiteralIsNotUtf8 '    Text::SafeCopy(out, size, QL_CP1252("charg\xE9"));'
refused "format-argument" 'Werror=format|Werror,-Wformat' '    QL_SAFE_FORMAT_CP1252(out, size, "%d blagues chargées", "trois");'
exit "$failed"
