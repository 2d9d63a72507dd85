#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop gets:
# the file set, the desktop entry and the AppStream file through their
# validators, and the installed program itself, moved to another prefix and
# started from an empty read-only folder: it must load its data file from the
# prefix (the saved favourites only survive a run that loaded the jokes) and
# keep its settings in the configuration folder. Then started from the home
# folder, as a menu starts it: nothing is written there, an earlier version's
# ~/QuolibracLite.ini gives the start values and stays as it was, the settings
# come back from the configuration folder at the next start, and the command
# line reads them without writing anything.
#
#   check_install.sh BUILD_DIR          cmake --install into a scratch prefix
#   check_install.sh BUILD_DIR deb      cpack -G DEB, its control fields, and
#                                       the package unpacked into a scratch root
set -euo pipefail

BUILD="$1"
MODE="${2:-install}"
APP_ID=org.example.QuolibracLite
SCRATCH="$(mktemp -d)"
cleanup() { chmod -R u+w "$SCRATCH" 2>/dev/null || true; rm -rf "$SCRATCH"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

if [[ "$MODE" == deb ]]; then
  (cd "$BUILD" && cpack -G DEB -B "$SCRATCH/pkg" >/dev/null)
  deb=("$SCRATCH"/pkg/quolibraclite_*_*.deb)
  [[ -f "${deb[0]}" ]] || fail "no package made"
  info="$(dpkg-deb -I "${deb[0]}")"
  echo "$info"
  depends="$(dpkg-deb -f "${deb[0]}" Depends)"
  # The libraries the program links, as dpkg-shlibdeps found them, and what
  # it loads without linking.
  for dep in libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libsqlite3-0 libpocofoundation80 libc6 \
             qt6-qpa-plugins qt6-translations-l10n; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
  done
  recommends="$(dpkg-deb -f "${deb[0]}" Recommends)"
  for dep in qt6-speech-speechd-plugin speech-dispatcher-espeak-ng; do
    grep -Eq "(^|, )$dep( |,|$)" <<<"$recommends" || fail "Recommends lacks $dep: $recommends"
  done
  [[ "$(dpkg-deb -f "${deb[0]}" Package)" == quolibraclite ]] || fail "package name"
  # Every file under /usr; unpacked into a scratch root, /usr is the prefix.
  if dpkg-deb -c "${deb[0]}" | awk '{print $6}' | grep -v '^\./usr/' | grep -q .; then
    fail "files outside /usr"
  fi
  dpkg-deb -x "${deb[0]}" "$SCRATCH/root"
  mv "$SCRATCH/root/usr" "$SCRATCH/prefix"
else
  cmake --install "$BUILD" --prefix "$SCRATCH/prefix" >/dev/null
fi

# The file set, exactly.
expected=(
  bin/QuolibracLite
  share/applications/$APP_ID.desktop
  share/icons/hicolor/scalable/apps/$APP_ID.svg
  share/metainfo/$APP_ID.metainfo.xml
  share/quolibraclite/QuolibracLite.qlb
)
# The theme files and pictures the build laid out (its themes/ folder also
# holds the themes library's build files, which stay out).
if [[ -d "$BUILD/themes" ]]; then
  while IFS= read -r f; do expected+=("share/quolibraclite/themes/$f"); done \
    < <(cd "$BUILD/themes" && find . \( -name CMakeFiles -o -name '*_autogen' \) -prune -o -type f \
          -regextype posix-extended -iregex '.*\.(ini|png|jpe?g|bmp|gif)' -printf '%P\n')
fi
diff -u <(printf '%s\n' "${expected[@]}" | sort) <(cd "$SCRATCH/prefix" && find . -type f -printf '%P\n' | sort) \
  || fail "installed file set differs"
[[ -x "$SCRATCH/prefix/bin/QuolibracLite" ]] || fail "program not executable"
if [[ "$MODE" != deb ]]; then
  cmp -s "$BUILD/QuolibracLite" "$SCRATCH/prefix/bin/QuolibracLite" || fail "program differs"
fi
cmp -s "$BUILD/QuolibracLite.qlb" "$SCRATCH/prefix/share/quolibraclite/QuolibracLite.qlb" || fail "data file differs"

desktop-file-validate "$SCRATCH/prefix/share/applications/$APP_ID.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$SCRATCH/prefix/share/metainfo/$APP_ID.metainfo.xml" || fail "appstreamcli validate"
grep -q '^Name\[fr\]=' "$SCRATCH/prefix/share/applications/$APP_ID.desktop" || fail "no French name"
grep -q '^Comment\[fr\]=' "$SCRATCH/prefix/share/applications/$APP_ID.desktop" || fail "no French comment"

# A prefix moved elsewhere still works: the program finds its share folder
# from its own location.
mv "$SCRATCH/prefix" "$SCRATCH/moved"
PREFIX="$SCRATCH/moved"

work="$SCRATCH/work"
config="$SCRATCH/config"
mkdir -p "$work" "$config/QuolibracLite" "$SCRATCH/home"
printf '[General]\r\nLastSearch=chien\r\nPrefered=2,5\r\n' > "$config/QuolibracLite/QuolibracLite.ini"
chmod 555 "$work"

# Root writes anywhere: run the program without the capabilities that let it
# do so, so that the folder is read-only for it as for a user.
runner=()
if [[ $(id -u) -eq 0 ]]; then
  runner=(setpriv --inh-caps=-all --bounding-set=-all --no-new-privs)
  if "${runner[@]}" touch "$work/probe" 2>/dev/null; then fail "cannot make a read-only folder"; fi
fi

# run_window FOLDER HOME CONFIG: the installed program started in FOLDER,
# asked to end after 3 s as a logout does; it must close by itself.
run_window() {
  (cd "$1" && exec env QT_QPA_PLATFORM=offscreen HOME="$2" XDG_CONFIG_HOME="$3" XDG_CACHE_HOME="$SCRATCH/cache" \
      QT_LOGGING_RULES='qt.qpa.*=false' "${runner[@]}" "$PREFIX/bin/QuolibracLite") &
  local pid=$!
  sleep 3
  kill -TERM "$pid" 2>/dev/null || fail "program ended on its own (in $1)"
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid"
    fail "program did not close in $1 (a box over the window: data file not found?)"
  fi
  wait "$pid" || fail "program ended with status $? (in $1)"
}
mkdir -p "$SCRATCH/cache"
run_window "$work" "$SCRATCH/home" "$config"

[[ -z "$(ls -A "$work")" ]] || fail "files written in the read-only working folder: $(ls -A "$work")"
ini="$config/QuolibracLite/QuolibracLite.ini"
grep -q '^LastSearch=chien' "$ini" || fail "last search not kept: $(cat "$ini")"
# Ids 2 and 5 are jokes of the shipped collection: they come back only when
# it was loaded.
grep -q '^Prefered=2,5' "$ini" || fail "favourites lost (data file not loaded?): $(cat "$ini")"

# The window started with the home folder as its working folder, twice.
home="$SCRATCH/userhome"
config2="$SCRATCH/config2"
mkdir -p "$home"
old=$'[General]\r\nLastSearch=chien\r\nPrefered=2,5\r\n'
printf '%s' "$old" > "$home/QuolibracLite.ini"
cp "$home/QuolibracLite.ini" "$SCRATCH/old.ini"
run_window "$home" "$home" "$config2"
ini2="$config2/QuolibracLite/QuolibracLite.ini"
[[ "$(ls -A "$home")" == QuolibracLite.ini ]] || fail "files written in the home folder: $(ls -A "$home")"
cmp -s "$home/QuolibracLite.ini" "$SCRATCH/old.ini" || fail "the earlier version's settings were changed"
grep -q '^LastSearch=chien' "$ini2" || fail "start values not taken from ~/QuolibracLite.ini: $(cat "$ini2")"
grep -q '^Prefered=2,5' "$ini2" || fail "favourites not taken from ~/QuolibracLite.ini: $(cat "$ini2")"
# Without the old file, the values come back from the configuration folder.
rm "$home/QuolibracLite.ini"
run_window "$home" "$home" "$config2"
[[ -z "$(ls -A "$home")" ]] || fail "files written in the home folder: $(ls -A "$home")"
grep -q '^LastSearch=chien' "$ini2" || fail "settings did not come back: $(cat "$ini2")"
grep -q '^Prefered=2,5' "$ini2" || fail "favourites did not come back: $(cat "$ini2")"
# The command line from the home folder: the same favourites, nothing written.
before="$(ls -lR --time-style=full-iso "$SCRATCH/config2" "$home")"
favourites="$(cd "$home" && env -u DISPLAY HOME="$home" XDG_CONFIG_HOME="$config2" XDG_CACHE_HOME="$SCRATCH/cache" \
    LC_ALL=C "$PREFIX/bin/QuolibracLite" --favoris)" || fail "--favoris failed"
[[ "$(wc -l <<<"$favourites")" -eq 2 ]] || fail "--favoris printed: $favourites"
(cd "$home" && env -u DISPLAY HOME="$home" XDG_CONFIG_HOME="$config2" LC_ALL=C \
    "$PREFIX/bin/QuolibracLite" --blague-du-jour >/dev/null) || fail "--blague-du-jour failed"
[[ "$before" == "$(ls -lR --time-style=full-iso "$SCRATCH/config2" "$home")" ]] || fail "the command line wrote files"
echo "$MODE check passed"
