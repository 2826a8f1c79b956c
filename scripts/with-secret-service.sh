#!/usr/bin/env bash
# Runs its arguments against a private Secret Service: a fresh HOME and XDG folders,
# a D-Bus session bus of its own and an unlocked gnome-keyring-daemon on it. The
# user's own keyring and session are never touched; everything goes when it ends.
#
#   scripts/with-secret-service.sh ./build/test_platform_keychain --gtest_brief=1
#
# The program sees QV_SECRET_SERVICE_SANDBOX (the temporary folder), so a test can
# refuse to run against a real keyring, and QV_SECRET_SERVICE_PASSWORD, the throwaway
# keyring's password, so a test that locks the keyring can unlock it again.
set -euo pipefail

if [[ "${1:-}" != "--inside-session" ]]; then
  if (($# == 0)); then
    echo "usage: $0 program [arguments...]" >&2
    exit 2
  fi
  sandbox=$(mktemp -d)
  trap 'rm -rf "$sandbox"' EXIT
  mkdir -m 700 "$sandbox/home" "$sandbox/run" "$sandbox/data" "$sandbox/config" "$sandbox/cache"
  export HOME="$sandbox/home" XDG_RUNTIME_DIR="$sandbox/run" XDG_DATA_HOME="$sandbox/data" \
         XDG_CONFIG_HOME="$sandbox/config" XDG_CACHE_HOME="$sandbox/cache" \
         QV_SECRET_SERVICE_SANDBOX="$sandbox"
  # No display: a locked keyring must fail at once, never open an unlock prompt.
  # No KDE variables: they would send QtKeychain to KWallet.
  unset DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
        KDE_SESSION_VERSION DBUS_SESSION_BUS_ADDRESS GNOME_KEYRING_CONTROL
  status=0
  dbus-run-session -- "$0" --inside-session "$@" || status=$?
  exit "$status"
fi
shift

# A non-empty password: gnome-keyring stores a keyring without one unencrypted.
password=$(head -c 18 /dev/urandom | base64)
export QV_SECRET_SERVICE_PASSWORD="$password"
printf '%s' "$password" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
daemon=$!
trap 'kill "$daemon" 2>/dev/null || true; wait "$daemon" 2>/dev/null || true' EXIT

has_owner() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}
for _ in $(seq 500); do
  has_owner && break
  kill -0 "$daemon" 2>/dev/null || { echo "gnome-keyring-daemon did not start" >&2; exit 1; }
  sleep 0.01
done
has_owner || { echo "no Secret Service on the session bus after 5 s" >&2; exit 1; }

status=0
"$@" || status=$?
exit "$status"
