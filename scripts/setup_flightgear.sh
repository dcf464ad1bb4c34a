#!/usr/bin/env bash
# Installs FlightGear and what it needs to run headless, for the tests of the
# FlightGear feed (ctest -L flightgear; docs/flightgear.md). FlightGear is large,
# so scripts/setup.sh leaves it out. Safe to run again: it installs nothing
# when all are there.
set -euo pipefail

packages=(
  flightgear          # fgfs and its data: the c172p, the Bay area's scenery
  xvfb xauth          # the virtual X server it draws on, and xvfb-run's key
  dbus-daemon         # dbus-run-session: FlightGear asks for a session bus
  libgl1-mesa-dri     # OpenGL in software on the virtual display
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "setup_flightgear: run as root or install sudo to install ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
