#!/usr/bin/env bash
# From a fresh clone: install what is missing, build the installed programs (optimised) and
# make the Debian package; the package's path is the one line printed on stdout, at the end.
# Usage: bash scripts/package.sh [BUILD_DIR]
# With BUILD_DIR, an existing configured build (such as build/dev) is packaged instead.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -gt 0 ]; then
  build="$1"
else
  bash scripts/install-deps.sh >&2
  cmake --preset package >&2
  build=build/package
fi
cmake --build "$build" -j2 >&2
(cd "$build" && rm -f dezozi_*.deb && cpack -G DEB) >&2
ls "$PWD/$build"/dezozi_*.deb
