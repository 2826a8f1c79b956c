#!/usr/bin/env bash
# Installs the Debian packages Quorvane needs to build and run, then the vision
# models (scripts/install-models.sh). Safe to run again: on a complete machine it
# installs nothing and needs no network.
#   scripts/install-deps.sh                build and run the application
#   scripts/install-deps.sh --test         also every program the tests start
#   scripts/install-deps.sh --test --fuzz  also clang, for scripts/fuzz.sh
#   scripts/install-deps.sh --list [...]   print the package names, install nothing
# Every name is a real package name (not a virtual one), so dpkg-query can tell
# whether it is installed.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

build_pkgs=(
  build-essential cmake ninja-build ccache pkg-config git
  # A faster linker for the many test programs.
  lld
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-svg-dev qt6-image-formats-plugins libgl-dev
  nlohmann-json3-dev qtkeychain-qt6-dev libsecret-1-0
  libopencv-dev libtbb-dev libicu-dev libflatbuffers-dev libxnnpack-dev libpthreadpool-dev
  libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
  libxcb1-dev libxcb-shm0-dev libxcb-render0-dev libxcb-composite0-dev libxcb-randr0-dev libxcb-xfixes0-dev
  libxcb-damage0-dev libxcb-xinput-dev libxcb-keysyms1-dev libxkbcommon-dev libxkbcommon-x11-dev
  libxcb-xkb-dev libxcb-shape0-dev libxcursor-dev adwaita-icon-theme
  libpulse-dev libv4l-dev libudev-dev
  # libpng: large PNG wallpapers are thumbnailed row by row.
  libpng-dev
  # libcurl: files are uploaded on a thread of their own.
  libcurl4-openssl-dev
  # The editor's voice clean-up filters and speech recognition with its US English model.
  libavfilter-dev libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us
  # xdg-open: "Show in Folder", the recordings and diagnostics folders, web pages.
  xdg-utils
  # install-models.sh fetches the model tarballs over HTTPS.
  curl ca-certificates
  # The build checks and compiles the translation catalogues (scripts/translations.py).
  python3
  # Japanese, Korean, Chinese (Noto CJK), Hindi (Lohit Devanagari) and Arabic
  # (DejaVu Sans has it) interfaces need their scripts' fonts. Not fonts-noto-core:
  # on Debian 12 it makes Noto Sans the sans-serif of every Latin text. Qt's own
  # catalogues translate its standard dialogs' buttons.
  fonts-noto-cjk fonts-lohit-deva fonts-dejavu-core qt6-translations-l10n
)
test_pkgs=(
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # zlib: a test writes a 30000 × 30000 PNG row by row.
  zlib1g-dev
  xvfb xauth x11-utils x11-xserver-utils xdotool xclip dbus
  # A window manager and the desktop's default sans-serif, for the window tests.
  openbox fonts-dejavu-core
  # A compositing manager, for the drawing window's see-through form.
  xcompmgr
  pulseaudio pulseaudio-utils sox espeak-ng
  # The recogniser's own command line, the yardstick of the speech tests.
  pocketsphinx
  gnome-keyring libsecret-tools
  imagemagick
  # GNOME's desktop-picture setting, written and read with gsettings on a key file.
  libglib2.0-bin gsettings-desktop-schemas
  # localedef and its character maps, for the tests that run under a German locale.
  locales
  ffmpeg
  # A local RTMP server with its TLS stream proxy, and the test CA, for the stream output.
  nginx libnginx-mod-rtmp libnginx-mod-stream openssl
  python3-imageio
  # Load for the tests that kill a recording at a random moment.
  stress-ng
  # The desktop's own checks of the installed desktop entry and AppStream entry.
  desktop-file-utils appstream
)
fuzz_pkgs=(clang)

with_test=0 with_fuzz=0 list_only=0
for arg in "$@"; do
  case "$arg" in
    --test) with_test=1 ;;
    --fuzz) with_fuzz=1 ;;
    --list) list_only=1 ;;
    *) echo "usage: $0 [--test] [--fuzz] [--list]" >&2; exit 2 ;;
  esac
done

want=("${build_pkgs[@]}")
((with_test)) && want+=("${test_pkgs[@]}")
((with_fuzz)) && want+=("${fuzz_pkgs[@]}")
if ((list_only)); then
  printf '%s\n' "${want[@]}"
  exit 0
fi

install_models() {
  # The background effects need the vision models; the application runs without
  # them, but the tests must not: with --test a failed download is an error.
  if ((with_test)); then
    "$here/install-models.sh"
  else
    "$here/install-models.sh" || echo "Vision models not installed: background effects will be unavailable." >&2
  fi
}

missing=()
for p in "${want[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]} > 0)); then
  echo "Installing ${#missing[@]} packages: ${missing[*]}"
  SUDO=()
  if [[ $(id -u) -ne 0 ]]; then
    command -v sudo >/dev/null || { echo "install-deps: run as root, or install sudo, to install: ${missing[*]}" >&2; exit 1; }
    SUDO=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -qq
  "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "All packages present."
fi
install_models
