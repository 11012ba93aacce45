#!/usr/bin/env bash
# Installs with apt-get only the Debian packages the build needs that are missing.
set -euo pipefail
pkgs=(cmake g++ make ninja-build lld qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
      qt6-qpa-plugins fonts-liberation fonts-dejavu-core
      # the player of the program's sounds (aplay)
      alsa-utils
      libgtest-dev googletest libbenchmark-dev
      # the end-to-end paths: a real X server, a window manager, real input, the
      # accessibility bus and its reader, screenshots
      xvfb openbox xdotool x11-utils x11-apps dbus-daemon at-spi2-core python3 python3-gi gir1.2-atspi-2.0)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
