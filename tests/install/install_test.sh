#!/usr/bin/env bash
# Installs a build into a temporary DESTDIR and checks what a user gets: the desktop entry
# and AppStream data pass their validators, icons and manual pages are where the entry and
# the programs need them, and the program started through its bin/ link finds its real
# folder and starts in the language chosen in its settings.
# Usage: install_test.sh CMAKE BUILD_DIR VERSION LRELEASE
set -euo pipefail
cmake="$1" build="$2" version="$3" lrelease="$4"
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
root="$work/root"
fail() { echo "FAIL: $*" >&2; exit 1; }

DESTDIR="$root" "$cmake" --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
private="$(realpath "$usr/lib/dezozi")"

desktop="$(ls "$usr"/share/applications/*.desktop)"
metainfo="$(ls "$usr"/share/metainfo/*.metainfo.xml)"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo" >/dev/null || appstreamcli validate --no-net "$metainfo"

# The entry starts a program on the path and names an icon of the hicolor theme.
exec_name="$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")"
[ -x "$usr/bin/$exec_name" ] || fail "Exec=$exec_name is not installed in bin/"
icon="$(sed -n 's/^Icon=//p' "$desktop")"
for size in 16 24 32 48 64 128 256; do
  [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}px icon $icon"
done
[ "$(basename "$desktop" .desktop)" = "$icon" ] || fail "icon and entry ids differ"

# Every program on the path has a manual page that formats without a warning.
for program in dezozi zvctl dezozi-sim; do
  [ -x "$usr/bin/$program" ] || fail "bin/$program missing"
  page="$usr/share/man/man1/$program.1.gz"
  [ -f "$page" ] || fail "no manual page for $program"
  warnings="$(zcat "$page" | groff -man -ww -z -Tutf8 2>&1)"
  [ -z "$warnings" ] || fail "$program.1: $warnings"
done

# One version everywhere.
[ "$("$usr/bin/dezozi" --version)" = "DEzozi $version" ] || fail "dezozi --version"
[ "$("$usr/bin/zvctl" --version)" = "zvctl $version" ] || fail "zvctl --version"
[ "$("$usr/bin/dezozi-sim" --version)" = "dezozi-sim $version" ] || fail "dezozi-sim --version"
grep -q "release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"

# The shipped English file (complete).
language="$private/DEzozi.EN"
[ -f "$language" ] || fail "DEzozi.EN is not installed"
code="${language##*.}"

# The settings of this installation (its group is the digest of the real folder) choose it.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen DEZOZI_START_CHECK=1
mkdir -p "$HOME" "$XDG_CONFIG_HOME/Voren" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
group="$(printf '%s/' "$private" | md5sum | cut -c1-32)"
data="$work/projects"
printf '[%s]\nLangResFile=%s\nDataFilePath=%s\n' "$group" "$language" "$data" \
  >"$XDG_CONFIG_HOME/Voren/DEzozi.conf"

report="$(timeout 120 "$usr/bin/dezozi")"
echo "$report"
grep -qx "program: $private/DEzozi" <<<"$report" || fail "the program did not see its real file"
grep -qx "language file: $language" <<<"$report" || fail "the language file was not taken"
grep -qx "language: $code" <<<"$report" || fail "the program does not speak $code"
grep -qx "data folder: $data/" <<<"$report" || fail "the program did not take its data folder"
"$usr/bin/dezozi" --help | grep -q "Serial port for this run only." ||
  fail "the help does not speak $code"
# zvctl, linked from bin/ like the program, keeps the program's installation: its settings
# name the data folder its search reads.
[ "$(realpath "$usr/bin/zvctl")" = "$private/zvctl" ] || fail "bin/zvctl is not the program's zvctl"
printf 'position,serial,name,key1,key2,key3,key4,key5,key6,key7,key8\n0,5001,Brama,1,,,,,,,\n' \
  >"$work/one.csv"
"$usr/bin/zvctl" import-csv "$work/one.csv" --into "$data/brama.zv" >/dev/null
"$usr/bin/zvctl" find 5001 | grep -q "^$data/brama.zv | " ||
  fail "zvctl does not search the program's data folder"
echo "installed layout checked"
