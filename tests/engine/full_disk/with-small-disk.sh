#!/usr/bin/env bash
# Runs the program in a mount namespace of its own (inside a user namespace of
# its own unless run as root, so no privilege is needed) where QV_SMALL_DISK is a fresh 16 MB tmpfs
# that the tests may fill to the last byte without touching the machine's disks.
set -euo pipefail
if (($# == 0)); then
  echo "usage: $0 program [arguments...]" >&2
  exit 2
fi
disk=$(mktemp -d)
trap 'rmdir "$disk" 2>/dev/null || true' EXIT
status=0
# Root needs no user namespace, and may have none to get (a chroot refuses one).
userns=(--map-root-user)
((EUID == 0)) && userns=()
# A chroot has no mount of its own at "/" to make private: nothing to run on there.
if ! unshare "${userns[@]}" --mount --propagation private true 2>/dev/null; then
  echo "skipped: no private mount namespace can be made here (a chroot, or user namespaces disabled)" >&2
  exit 77
fi
QV_SMALL_DISK="$disk" unshare "${userns[@]}" --mount --propagation private \
  bash -c 'mount -t tmpfs -o size=16m,mode=0700 quorvane-small-disk "$QV_SMALL_DISK" && exec "$@"' _ "$@" || status=$?
exit "$status"
