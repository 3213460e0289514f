#!/usr/bin/env bash
# From a fresh clone: install what is missing, build, start the controller emulator and
# the program connected to it. Usage: bash scripts/demo.sh [STATE.json]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j2 --target DEzozi zvsim zvctl

state="${1:-tools/zvsim/demo/zv4.json}"
work="$(mktemp -d)"
build/release/tools/zvsim/zvsim --state "$state" --pace --control "$work/zvsim.sock" \
  >"$work/zvsim.out" &
sim=$!
trap 'kill $sim 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/zvsim.out" ] && break
  sleep 0.05
done
device="$(head -n 1 "$work/zvsim.out")"
echo "Emulated controller on $device (control socket $work/zvsim.sock)."
echo "Press the connection button (the port name) in the top bar to connect."
echo "While \"Dodaj\" waits for a remote, press one (twice: once to hear, once to confirm):"
echo "  build/release/tools/zvsim/zvsim --control $work/zvsim.sock --send \"press 7012345\""

run=(build/release/src/app/DEzozi /serw --port "$device")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a "${run[@]}"
else
  "${run[@]}"
fi
