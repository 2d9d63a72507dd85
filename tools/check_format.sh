#!/bin/bash
# Fails when a tracked C/C++ file is not formatted as .clang-format says, or
# writes a text's bytes above 0x7F as escapes.
#   tools/check_format.sh [FOLDER]   default: this repository
# Only what git tracks is read (the build folders are not), with Debian's
# clang-format-14; its messages name each file and line that would change.
set -euo pipefail
FOLDER="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$FOLDER"
command -v clang-format-14 >/dev/null || { echo "check_format: clang-format-14 is missing" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.cc' '*.hpp' '*.c')
if ((${#files[@]} == 0)); then
  echo "check_format: no C/C++ file tracked in $FOLDER"
  exit 0
fi
failed=0
if ! clang-format-14 --dry-run -Werror "${files[@]}"; then
  echo "check_format: files above are not formatted; run clang-format-14 -i on them" >&2
  failed=1
fi
# A text in the code is written as it reads, in UTF-8, and reaches the
# program's code page through QL_CP1252 (base/Cp1252Literal.h): a byte above
# 0x7F written as an escape (hexadecimal or octal) is refused, unless its line
# says it is byte data, not text, with a "// raw bytes" comment.
escapes="$(grep -nHP '\\x[89a-fA-F][0-9a-fA-F]|\\[23][0-7]{2}' -- "${files[@]}" | grep -v '// raw bytes' || true)"
if [[ -n "$escapes" ]]; then
  echo "$escapes" >&2
  echo "check_format: bytes above 0x7F written as escapes in the lines above; write the text as it reads" \
    "through QL_CP1252, or end a line of byte data with // raw bytes" >&2
  failed=1
fi
((failed == 0)) || exit 1
echo "check_format: ${#files[@]} files formatted, no text written as escapes"
