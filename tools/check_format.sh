#!/bin/bash
# Fails when a tracked C/C++ file is not formatted as .clang-format says.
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
if ! clang-format-14 --dry-run -Werror "${files[@]}"; then
  echo "check_format: files above are not formatted; run clang-format-14 -i on them" >&2
  exit 1
fi
echo "check_format: ${#files[@]} files formatted"
