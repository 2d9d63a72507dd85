#!/usr/bin/env bash
# Takes the README's pictures: starts the built program under Xvfb on the
# starter collection, in a scratch working folder, and captures its window.
#
#   tools/screenshot.sh [OUTPUT.png [THEME.ini]]
#   tools/screenshot.sh --card OUTPUT.png [THEME.ini]
#
# The default output is screenshot.png at the top. With a theme file name (one
# of build/themes/), the program starts with the shipped themes beside it and
# that theme saved as the chosen one, as a user who picked it would see it.
# With --card, the picture is the joke's card as the program makes it: its
# "Copier en image" (Ctrl+Shift+C), read back from the X clipboard by xclip.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
MODE=window
if [[ "${1:-}" == "--card" ]]; then
  MODE=card
  shift
  [[ -n "${1:-}" ]] || { echo "usage: tools/screenshot.sh --card OUTPUT.png [THEME.ini]" >&2; exit 2; }
fi
OUT="$(realpath -m "${1:-$ROOT/screenshot.png}")"   # the program runs elsewhere
THEME="${2:-}"
BUILD="$ROOT/build"

need=()
command -v xvfb-run >/dev/null || need+=(xvfb xauth)
command -v xwininfo >/dev/null || need+=(x11-utils)
command -v import >/dev/null || need+=(imagemagick)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xclip >/dev/null || need+=(xclip)
if ((${#need[@]})); then
  sudo=(); [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
[[ -x "$BUILD/QuolibracLite" ]] || { cmake -S "$ROOT" -B "$BUILD" >/dev/null && cmake --build "$BUILD" -j "$(nproc)"; }

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
cp "$BUILD/QuolibracLite.qlb" "$WORK/"
if [[ -n "$THEME" ]]; then
  [[ -f "$BUILD/themes/$THEME" ]] || { echo "no theme $BUILD/themes/$THEME" >&2; exit 1; }
  cp -r "$BUILD/themes" "$WORK/"
  # The settings file is in the program's single-byte code page.
  printf '[Theme]\nDefaultTheme=%s\n' "$THEME" | iconv -f UTF-8 -t CP1252 > "$WORK/QuolibracLite.ini"
fi
cd "$WORK"
export HOME="$WORK" XDG_CONFIG_HOME="$WORK/.config"

xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash -c '
  "$0" &
  pid=$!
  for _ in $(seq 50); do
    id=$(xwininfo -root -tree 2>/dev/null | awk "/\"QuolibracLite 1.0\"/ {print \$1; exit}")
    [[ -n "$id" ]] && break
    sleep 0.2
  done
  sleep 2   # let it paint (and fade in)
  # Show the first joke of the list, with the search text marked.
  xdotool mousemove --window "$id" 120 118 click 1
  sleep 1
  if [[ "$2" == card ]]; then
    # The first joke shown also starts the speech engine: give it time.
    sleep 2
    xdotool key ctrl+shift+c
    sleep 1
    xclip -selection clipboard -t image/png -o > "$1"
  else
    import -window "$id" "$1"
  fi
  kill $pid
' "$BUILD/QuolibracLite" "$OUT" "$MODE"
echo "wrote $OUT"
