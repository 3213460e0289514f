#!/usr/bin/env bash
# From a fresh clone: install what is missing, build, run every test; then the clang
# build with ASan+UBSan and the fuzz targets, leaving out the slow real-time tests and
# the scripts that do not depend on the compiler.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

cmake --preset dev
cmake --build --preset dev -j2
ctest --preset dev -j2

cmake --preset asan
cmake --build --preset asan -j2
ctest --preset asan -j2
