#!/usr/bin/env bash
# QuolibracLite developer entry point, for a fresh Debian 12 machine.
#
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, check the format, build, run the whole test suite
#                       (a normal build, then one with AddressSanitizer and
#                       UndefinedBehaviorSanitizer, then the fuzz harnesses
#                       built with clang and given a short run each)
#   tools/dev.sh deb    install what is missing, build, make the Debian package
#                       build/quolibraclite_<version>_<arch>.deb
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev libqt6svg6 qt6-qpa-plugins
  libsqlite3-dev libpoco-dev qtkeychain-qt6-dev zlib1g-dev
  xvfb xauth fonts-dejavu-core
  python3-aiosmtpd openssl xclip
  qt6-translations-l10n
  desktop-file-utils appstream dpkg-dev
  clang-14 libclang-rt-14-dev clang-format-14
  # Reading aloud: Qt TextToSpeech, its speech-dispatcher plugin, the
  # dispatcher with its espeak-ng voices (libao: the null output the speech
  # test uses). Debian 12's qt6-speech-dev does not pull in the QML
  # integration package its CMake files require: qt6-declarative-dev.
  qt6-speech-dev qt6-speech-speechd-plugin qt6-declarative-dev
  speech-dispatcher speech-dispatcher-espeak-ng espeak-ng libao4
  # The login notification's test: a private session bus and a small
  # notification service of our own in Python.
  dbus python3-dbus python3-gi
  # The program run as a process under Xvfb, its window found and typed
  # into by xdotool (the speech process test).
  xdotool
  # The window under a real window manager (resizing, size hints) and read
  # through the accessibility bus, as a screen reader does.
  openbox x11-utils at-spi2-core python3-pyatspi
)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then sudo=(sudo); fi
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

build() { # build DIR [cmake options...]
  local dir="$1"; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$JOBS"
}

case "${1:-}" in
  run)
    install_missing
    build "$ROOT/build"
    cd "$ROOT/build"   # the program works in its working folder
    if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
      echo "No display: starting under Xvfb."
      exec xvfb-run -a -s "-screen 0 1280x1024x24" ./QuolibracLite
    fi
    exec ./QuolibracLite
    ;;
  test)
    install_missing
    echo "== the format of the C/C++ files (.clang-format) =="
    bash "$ROOT/tools/check_format.sh" "$ROOT"
    build "$ROOT/build"
    (cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS")
    echo "== again with AddressSanitizer and UndefinedBehaviorSanitizer =="
    build "$ROOT/build-asan" -DQL_SANITIZE=ON -DQL_BUILD_BENCH=OFF
    (cd "$ROOT/build-asan" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
       ctest --output-on-failure -j "$JOBS")
    echo "== the fuzz harnesses (clang, libFuzzer): a short run of each =="
    CC=clang-14 CXX=clang++-14 cmake -S "$ROOT" -B "$ROOT/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DQL_FUZZ=ON -DQL_BUILD_TESTS=OFF -DQL_BUILD_BENCH=OFF >/dev/null
    cmake --build "$ROOT/build-fuzz" --target fuzzers -j "$JOBS"
    (cd "$ROOT/build-fuzz" && ctest --output-on-failure -j "$JOBS")
    ;;
  deb)
    install_missing
    build "$ROOT/build" -DQL_BUILD_BENCH=OFF
    (cd "$ROOT/build" && cpack -G DEB)
    ls "$ROOT"/build/quolibraclite_*.deb
    ;;
  *)
    echo "usage: tools/dev.sh run|test|deb" >&2
    exit 2
    ;;
esac
