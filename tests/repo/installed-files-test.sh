#!/bin/env bash
# Installs the build as a packager does (its configured prefix under a private
# DESTDIR) and checks what landed: the file-system layout, the desktop entry and the AppStream
# entry through their own validators, the icon at every size the theme holds.
# Lists the installed tree.
#   tests/repo/installed-files-test.sh BUILD_DIR PREFIX
set -euo pipefail
build=$(cd "$1" && pwd)
prefix=${2%/}
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" >/dev/null
cd "$root${prefix}"
echo "Installed under DESTDIR, prefix $prefix:"
find . -mindepth 1 \( -type f -o -type l \) -printf '  %P\n' | sort

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
id=digital.orvel.Quorvane
for path in bin/quorvane bin/quorvane-camera libexec/quorvane/quorvane-camera-setup \
            lib/systemd/user/quorvane-camera.service share/quorvane/Info.json \
            share/quorvane/translations/quorvane_de.qm share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -f "$path" ]] || fail "$path is not installed"
done
# The program folder holds programs only.
for path in bin/*; do
  [[ -f "$path" && -x "$path" ]] || fail "$path in bin/ is not a program"
done
grep -qx "ExecStart=$prefix/bin/quorvane-camera" lib/systemd/user/quorvane-camera.service ||
  fail "the user unit does not start $prefix/bin/quorvane-camera"
grep -qx "Icon=$id" share/applications/$id.desktop || fail "the desktop entry names no icon $id"
for side in 16 24 32 48 64 128 256; do
  png=share/icons/hicolor/${side}x${side}/apps/$id.png
  if [[ ! -f "$png" ]]; then fail "$png is not installed"; continue; fi
  size=$(identify -format '%wx%h' "$png")
  [[ "$size" == "${side}x${side}" ]] || fail "$png is $size"
done

desktop-file-validate share/applications/$id.desktop || fail "desktop-file-validate refused the desktop entry"
appstreamcli validate --no-net share/metainfo/$id.metainfo.xml || fail "appstreamcli refused the AppStream entry"
exit "$failed"
