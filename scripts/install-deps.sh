#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build and run, and (with --test)
# the extra programs its tests start. Safe to run again: apt skips what is there.
set -euo pipefail

build_pkgs=(
  build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  libqt6svg6-dev qt6-image-formats-plugins libgl-dev
  nlohmann-json3-dev qtkeychain-qt6-dev libsecret-1-0
  libopencv-dev libflatbuffers-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libxcb1-dev libxcb-shm0-dev libxcb-composite0-dev libxcb-randr0-dev libxcb-xfixes0-dev
  libxcb-damage0-dev libxcb-xinput-dev libxcb-keysyms1-dev libxcursor-dev adwaita-icon-theme
  libpulse-dev libv4l-dev libudev-dev
)
test_pkgs=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils x11-xserver-utils xdotool dbus
  pulseaudio pulseaudio-utils sox espeak-ng
  gnome-keyring libsecret-tools
  imagemagick
  ffmpeg
  python3-imageio
)

want=("${build_pkgs[@]}")
if [[ "${1:-}" == "--test" ]]; then
  want+=("${test_pkgs[@]}")
fi

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
install_models() {
  # The background effects need the vision models; the application runs without
  # them, but the tests must not: with --test a failed download is an error.
  if [[ "${1:-}" == "--test" ]]; then
    "$(dirname "$0")/install-models.sh"
  else
    "$(dirname "$0")/install-models.sh" || echo "Vision models not installed: background effects will be unavailable." >&2
  fi
}

if ((${#missing[@]} == 0)); then
  echo "All packages present."
  install_models "${1:-}"
  exit 0
fi

SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
install_models "${1:-}"
