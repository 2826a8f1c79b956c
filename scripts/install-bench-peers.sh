#!/usr/bin/env bash
# Installs the runtime bench/vision_bench compares our vision networks with: the
# TensorFlow Lite 2.9.0 C library (with its XNNPACK delegate) that the npm package
# tfjs-tflite-node@0.0.2 ships prebuilt. Only the benchmark uses it, and it runs
# without it; this is not part of setting up a machine. The package tarball comes
# from the npm registry as a plain file (its dependencies and build scripts are
# not needed), is checked against the registry's sha512 integrity and the library
# against its sha256, and is kept in a cache folder. Safe to run again.
#   QV_BENCH_PEERS_DIR   where the library goes (default ~/.cache/Quorvane/bench-peers)
#   QV_NPM_REGISTRY      registry to fetch from (default https://registry.npmjs.org)
set -euo pipefail

peers_dir=${QV_BENCH_PEERS_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/Quorvane/bench-peers}
registry=${QV_NPM_REGISTRY:-https://registry.npmjs.org}
registry=${registry%/}

package=tfjs-tflite-node
version=0.0.2
integrity="Zed9biOz9lkWsekvPwdEmxXnsjXJnZO8iOV0s2Y20QU15cwiPedzFEBYiGbK7smYpkJpQNNY9SukoKmUi9bk9w=="
library=package/cc_deps/linux_amd64/libtensorflowlite_c.so
library_sha256=dc89b4cd86d956516570bd483668e6dd98907f49901d0567dedc69a29a56b7f7
target=$peers_dir/tflite-2.9.0/libtensorflowlite_c.so
tarball=$peers_dir/$package-$version.tgz

fail() { echo "install-bench-peers: $*" >&2; exit 1; }

if [[ -f "$target" && $(sha256sum "$target" | cut -d' ' -f1) == "$library_sha256" ]]; then
  echo "TensorFlow Lite 2.9.0 already in $target"
  exit 0
fi

mkdir -p "$peers_dir/tflite-2.9.0"
# The integrity is base64 of the raw sha512; compare it as hex with sha512sum's.
expected_sha512=$(echo "$integrity" | base64 -d | od -An -v -tx1 | tr -d ' \n')
if [[ ! -f "$tarball" || $(sha512sum "$tarball" | cut -d' ' -f1) != "$expected_sha512" ]]; then
  echo "Fetching $package@$version"
  curl -fsSL --retry 3 -o "$tarball.part" "$registry/$package/-/$package-$version.tgz" || fail "download failed"
  [[ $(sha512sum "$tarball.part" | cut -d' ' -f1) == "$expected_sha512" ]] || fail "$package@$version: integrity differs"
  mv "$tarball.part" "$tarball"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tar -xzf "$tarball" -C "$work" "$library" || fail "$library missing from the package"
[[ $(sha256sum "$work/$library" | cut -d' ' -f1) == "$library_sha256" ]] || fail "$library: sha256 differs"
install -m 0644 "$work/$library" "$target"
echo "TensorFlow Lite 2.9.0 installed in $target"
