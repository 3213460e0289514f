#!/usr/bin/env bash
# Regenerates translations/DEzozi_XX.ts from the texts in src/: new texts are added as
# unfinished, vanished ones dropped, translations made so far kept. Run it after adding or
# changing any text a window shows; commit the .ts files it changes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
out=${TRANSLATIONS_DIR:-$root/translations}
if [[ -z "${LUPDATE:-}" ]]; then
  LUPDATE="$(qmake6 -query QT_HOST_BINS 2>/dev/null || echo /usr/lib/qt6/bin)/lupdate"
fi

# Code of the language table and Qt's name of that language.
while read -r code locale; do
  "$LUPDATE" -silent -extensions cpp,h -locations none -no-obsolete \
    -source-language pl -target-language "$locale" \
    "$root/src" -ts "$out/DEzozi_$code.ts"
done <<'LANGUAGES'
EN en
UA uk
RU ru
DE de
SK sk
IT it
CZ cs
HU hu
NL nl
IE ga
NO nb
DK da
IS is
GR el
FR fr
ES es
PT pt_PT
FI fi
SI sl
SE sv
TR tr
RO ro
EE et
BG bg
LANGUAGES
echo "$out updated; unfinished texts per language:"
# grep -c exits 1 when no file has an unfinished text, which is the goal, not a failure.
{ grep -c 'type="unfinished"' "$out"/DEzozi_*.ts || true; } | sed 's|.*/DEzozi_||; s|\.ts:| |' | tr '\n' ' '
echo
