#!/usr/bin/env bash
# Reads the running program over AT-SPI as a screen reader does: the program under Xvfb with
# a private D-Bus session and the accessibility bus, connected to the emulator.
# Usage: screen_reader_test.sh DEZOZI ZVSIM STATE.json READER.py
# SHOTS=DIR keeps the tree read (tree.txt) and a screenshot of each page there.
# Exits 77 (skipped) with the reason when Xvfb, D-Bus or the accessibility bus is missing.
set -u
skip() {
  echo "SKIPPED: $*"
  exit 77
}

if [ "${1:-}" != "--inside-session" ]; then
  command -v Xvfb >/dev/null || skip "Xvfb is not installed (package xvfb)"
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (package dbus)"
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    skip "python3-pyatspi is not installed"
  exec dbus-run-session -- bash "$0" --inside-session "$@"
fi
shift
dezozi=$1 zvsim=$2 state=$3 reader=$4

launcher=""
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$candidate" ] && launcher=$candidate
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed (package at-spi2-core)"

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A display number of our own: the first one without a lock file.
display=90
while [ -e "/tmp/.X$display-lock" ] || [ -e "/tmp/.X11-unix/X$display" ]; do
  display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  [ -e "/tmp/.X11-unix/X$display" ] && break
  sleep 0.1
done
[ -e "/tmp/.X11-unix/X$display" ] || skip "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$display"

"$launcher" --launch-immediately >"$work/a11y.log" 2>&1 &
pids+=($!)
bus=""
for _ in $(seq 300); do
  bus="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')"
  [ -n "$bus" ] && break
  sleep 0.1
done
[ -n "$bus" ] || skip "the accessibility bus did not start: $(cat "$work/a11y.log")"

"$zvsim" --state "$state" --pace >"$work/zvsim.out" 2>"$work/zvsim.err" &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$work/zvsim.out" ] && break
  sleep 0.05
done
device="$(head -n 1 "$work/zvsim.out")"
[ -n "$device" ] || { echo "the emulator did not start: $(cat "$work/zvsim.err")"; exit 1; }

# A first start of its own: settings, data and the single-instance lock in the work folder.
mkdir -m 700 "$work/run"
HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  "$dezozi" --port "$device" >"$work/dezozi.log" 2>&1 &
pids+=($!)

/usr/bin/python3 "$reader" "${device#/dev/}" "${SHOTS:-}"
status=$?
[ $status -eq 0 ] || { echo "--- program output"; cat "$work/dezozi.log"; }
exit $status
