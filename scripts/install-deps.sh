#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need (only what is missing);
# gdb prints the stacks of a test that hangs; D-Bus, at-spi2-core and pyatspi let a test read
# the window as a screen reader does.
set -euo pipefail
packages=(build-essential clang clang-14 libclang-rt-14-dev cmake ninja-build
  qt6-base-dev qt6-serialport-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libssl-dev libgtest-dev xvfb fonts-crosextra-carlito x11-apps imagemagick poppler-utils
  dpkg-dev desktop-file-utils appstream groff-base gdb dbus at-spi2-core python3 python3-pyatspi)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}"
fi
