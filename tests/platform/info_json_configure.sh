#!/usr/bin/env bash
# Info.json as configure writes it: in a git checkout it names the commit, the
# branch and whether the working copy had changes (a JSON Boolean) and the build
# time (SOURCE_DATE_EPOCH when set, UTC, whole seconds); outside a checkout the
# version-control keys are absent. The update feed and backend keys are there,
# empty. A scratch project includes the build's own cmake/InfoJson.cmake.
#   info_json_configure.sh SOURCE_DIR
set -euo pipefail
source_dir=$(cd "$1" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

make_project() {
  mkdir -p "$1/cmake"
  cp "$source_dir/cmake/InfoJson.cmake" "$source_dir/cmake/Info.json.in" "$1/cmake/"
  cat >"$1/CMakeLists.txt" <<'CM'
cmake_minimum_required(VERSION 3.20)
project(InfoCheck VERSION 3.4.5 LANGUAGES NONE)
set(QV_BUILD_NUMBER "88")
include(cmake/InfoJson.cmake)
qv_write_info_json(${PROJECT_BINARY_DIR}/Info.json ${PROJECT_SOURCE_DIR} "${PROJECT_VERSION}")
CM
}

configure() {
  SOURCE_DATE_EPOCH=1772615100 cmake -S "$1" -B "$1/build" >/dev/null
}

check() {  # file python-expression message
  python3 - "$1" "$2" "$3" <<'PY'
import json, sys
info = json.load(open(sys.argv[1]))
if not eval(sys.argv[2], {"info": info}):
    print("FAILED:", sys.argv[3], "\n", json.dumps(info, indent=1))
    sys.exit(1)
PY
}

# Without .git.
plain="$scratch/plain"
make_project "$plain"
configure "$plain"
check "$plain/build/Info.json" '"QVGitCommit" not in info and "QVGitBranch" not in info and "QVGitDirty" not in info' \
  "no version-control keys outside a checkout"
check "$plain/build/Info.json" 'info["QVBuildDate"] == "2026-03-04T09:05:00Z"' "the build date from SOURCE_DATE_EPOCH"
check "$plain/build/Info.json" 'info["QVShortVersion"] == "3.4.5" and info["QVBuildNumber"] == "88"' "version and build"
check "$plain/build/Info.json" 'all(info[k] == "" for k in ("QVUpdateFeedURL", "QVBackendURL", "QVBackendAnonKey"))' \
  "empty feed and backend values"
check "$plain/build/Info.json" '"QVBuildDescription" not in info' "no stored description"

# A git checkout on branch "topic", clean, then with a change.
repo="$scratch/repo"
make_project "$repo"
git -C "$repo" init -q -b topic
git -C "$repo" -c user.name=t -c user.email=t@example.invalid add CMakeLists.txt cmake
git -C "$repo" -c user.name=t -c user.email=t@example.invalid commit -q -m first
commit=$(git -C "$repo" rev-parse --short=12 HEAD)
configure "$repo"
check "$repo/build/Info.json" "info['QVGitCommit'] == '$commit' and info['QVGitBranch'] == 'topic'" "commit and branch"
check "$repo/build/Info.json" 'info["QVGitDirty"] is False' "a clean checkout as a Boolean"
echo "# a change" >>"$repo/CMakeLists.txt"
configure "$repo"
check "$repo/build/Info.json" 'info["QVGitDirty"] is True' "a changed checkout is dirty"

# A detached head has no branch key.
git -C "$repo" checkout -q --detach
configure "$repo"
check "$repo/build/Info.json" "'QVGitBranch' not in info and info['QVGitCommit'] == '$commit'" "detached: no branch"
echo "Info.json checks passed"
