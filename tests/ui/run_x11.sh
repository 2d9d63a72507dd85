#!/bin/bash
# Runs a test program on a real X server (Xvfb) of the given screen size,
# under a real window manager (openbox), optionally with the accessibility
# bus that screen readers read. Usage:
#   run_x11.sh WIDTHxHEIGHT [--atspi] PROGRAM [ARGS...]
set -u
inner() {
  local wmlog="$RUN_X11_TMP/openbox.log"
  # The window manager owns the screen before the window maps: on a busy
  # machine openbox can take seconds to start, and a window mapped before it
  # is never maximised or resized by it. Now and then openbox cannot open
  # the display although the server answers a moment later: it is started
  # again (its own cache folder keeps its log apart from other tests').
  local wm="" starts=0 ready=0
  for _ in $(seq 300); do
    if [ -z "$wm" ] || ! kill -0 "$wm" 2>/dev/null; then
      if [ "$starts" -lt 10 ] && xprop -root >/dev/null 2>&1; then
        [ -n "$wm" ] && wait "$wm" 2>/dev/null
        XDG_CACHE_HOME="$RUN_X11_TMP/cache" openbox --sm-disable >/dev/null 2>"$wmlog" &
        wm=$!
        starts=$((starts + 1))
      fi
    elif xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      ready=1
      break
    fi
    sleep 0.1
  done
  if [ "$ready" != 1 ]; then
    echo "run_x11.sh: the window manager (openbox) did not start within 30 s ($starts starts)" >&2
    xprop -root >/dev/null 2>&1 || echo "run_x11.sh: the X server on $DISPLAY does not answer" >&2
    if [ -n "$wm" ] && ! kill -0 "$wm" 2>/dev/null; then
      wait "$wm"
      echo "run_x11.sh: openbox ended with status $?; what it said:" >&2
      cat "$wmlog" >&2
    fi
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    return 1
  fi
  [ "$starts" -gt 1 ] && echo "run_x11.sh: openbox needed $starts starts" >&2
  local bus=""
  if [ "$atspi" = 1 ]; then
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    bus=$!
    # The accessibility bus is up once the launcher gives its address on the
    # session bus.
    ready=0
    for _ in $(seq 100); do
      if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | grep -q 'unix:'; then
        ready=1
        break
      fi
      sleep 0.1
    done
    if [ "$ready" != 1 ]; then
      echo "run_x11.sh: the accessibility bus (at-spi-bus-launcher) did not start within 10 s" >&2
      kill "$bus" "$wm" 2>/dev/null
      return 1
    fi
    # As in a session with a screen reader running: toolkits that ask the
    # bus whether to talk to it are told yes.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
      string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
  fi
  "$@"
  local rc=$?
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  kill "$wm" 2>/dev/null
  wait 2>/dev/null
  return $rc
}
if [ "${1:-}" = "--inner" ]; then
  shift
  atspi=$1
  shift
  inner "$@"
  exit $?
fi
screen=$1
shift
atspi=0
if [ "${1:-}" = "--atspi" ]; then
  atspi=1
  shift
fi
self=$(readlink -f "$0")
tmp=$(mktemp -d)
# Xvfb picks a free display itself and says which (-displayfd) once it
# accepts clients: tests started at the same moment never share a display,
# as two `xvfb-run -a` can when both see the same number free.
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb=$!
for _ in $(seq 300); do
  if [ "$(wc -l <"$tmp/display")" -ge 1 ] || ! kill -0 "$xvfb" 2>/dev/null; then
    break
  fi
  sleep 0.1
done
if [ "$(wc -l <"$tmp/display")" -lt 1 ]; then
  echo "run_x11.sh: the X server (Xvfb) did not start within 30 s" >&2
  cat "$tmp/xvfb.log" >&2
  kill "$xvfb" 2>/dev/null
  rm -rf "$tmp"
  exit 1
fi
export DISPLAY=":$(head -n 1 "$tmp/display")"
export RUN_X11_TMP="$tmp"
unset XAUTHORITY
if [ "$atspi" = 1 ]; then
  dbus-run-session -- bash "$self" --inner 1 "$@"
else
  bash "$self" --inner 0 "$@"
fi
rc=$?
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
rm -rf "$tmp"
exit $rc
