#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the renderer need,
# when any is missing. Safe to run again: it installs nothing when all are there.
#
#   scripts/setup.sh --flightgear   FlightGear instead, and what it needs to run
#                                   headless, for the tests of the FlightGear feed
#                                   (ctest -L flightgear; docs/flightgear.md). It
#                                   is large, so it is left out otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libcairo2-dev libsdl2-dev libfontconfig-dev libpng-dev
  fonts-dseg fonts-liberation2 fonts-dejavu-core
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  g++-multilib clang python3
  zlib1g-dev xvfb xdotool libx11-dev
  libavformat-dev libavcodec-dev libswresample-dev libavutil-dev ffmpeg
)
if [ "${1:-}" = "--flightgear" ]; then
  packages=(
    flightgear          # fgfs and its data: the c172p, the Bay area's scenery
    xvfb xauth          # the virtual X server it draws on, and xvfb-run's key
    dbus-daemon         # dbus-run-session: FlightGear asks for a session bus
    libgl1-mesa-dri     # OpenGL in software on the virtual display
  )
elif [ $# -gt 0 ]; then
  echo "usage: scripts/setup.sh [--flightgear]" >&2
  exit 2
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup: run as root or install sudo to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
