#!/bin/bash
# Runs a test program on a real X server (Xvfb) of the given screen size,
# under a real window manager (openbox), optionally with the accessibility
# bus that screen readers read. Usage:
#   run_x11.sh WIDTHxHEIGHT [--atspi] PROGRAM [ARGS...]
set -u
inner() {
  openbox --sm-disable >/dev/null 2>&1 &
  local wm=$!
  # The window manager owns the screen before the window maps: on a busy
  # machine openbox can take seconds to start, and a window mapped before it
  # is never maximised or resized by it.
  local ready=0
  for _ in $(seq 300); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
      ready=1
      break
    fi
    sleep 0.1
  done
  if [ "$ready" != 1 ]; then
    echo "run_x11.sh: the window manager (openbox) did not start within 30 s" >&2
    kill "$wm" 2>/dev/null
    return 1
  fi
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
if [ "$atspi" = 1 ]; then
  exec xvfb-run -a -s "-screen 0 ${screen}x24" dbus-run-session -- bash "$self" --inner 1 "$@"
fi
exec xvfb-run -a -s "-screen 0 ${screen}x24" bash "$self" --inner 0 "$@"
