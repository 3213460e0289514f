#!/usr/bin/env bash
# Fails when translations/ misses a text of the sources or keeps one they no longer have.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$root"/translations/DEzozi_*.ts "$tmp/"
TRANSLATIONS_DIR=$tmp bash "$root/scripts/update-translations.sh" >/dev/null
if ! diff -r -q "$root/translations" "$tmp" -x CMakeLists.txt -x '*.md' >/dev/null; then
  echo "translations/*.ts do not match the texts in src/: run scripts/update-translations.sh"
  diff -r -u "$root/translations" "$tmp" -x CMakeLists.txt -x '*.md' | head -60
  exit 1
fi
