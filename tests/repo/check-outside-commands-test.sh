#!/usr/bin/env bash
# Runs tests/repo/check-outside-commands.sh on small trees made here, one per case,
# each with a stand-in install-deps.sh that names a chosen list of packages: a
# program from a listed package passes, one from an unlisted or no package fails,
# and words that are not commands (quoted data, documents, arrays) are left alone.
# Needs xdotool and python3-imageio installed (install-deps.sh --test has them).
set -euo pipefail
checker=$(cd "$(dirname "$0")" && pwd)/check-outside-commands.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# shellcheck source=planted-tree.sh
source "$(dirname "$0")/planted-tree.sh"

# expect NAME pass|fail "TEST PACKAGES" "FUZZ PACKAGES" MESSAGE FILE=TEXT...
expect() {
  local name=$1 want=$2 listed=$3 fuzz=$4 message=$5
  shift 5
  local tree="$work/$name"
  mkdir -p "$tree/scripts"
  cat >"$tree/scripts/install-deps.sh" <<STUB
#!/usr/bin/env bash
list="$listed"
for a in "\$@"; do [[ "\$a" == --fuzz ]] && list="\$list $fuzz"; done
printf '%s\n' \$list
STUB
  chmod +x "$tree/scripts/install-deps.sh"
  plant "$tree" "$@"
  judge "$name" "$want" "$message" "$tree"
}

passed="all from packages install-deps.sh installs"
unlisted="xdotool (/usr/bin/xdotool) comes from xdotool, which scripts/install-deps.sh does not install"

expect listed pass "cmake xdotool" "" "$passed" \
  'tests/peer.sh=xdotool key a'
expect unlisted fail "cmake" "" "tests/peer.sh:2: $unlisted" \
  'tests/peer.sh=#!/usr/bin/env bash' 'tests/peer.sh=xdotool key a'
expect not-installed fail "cmake" "" "qv-no-such-program is not installed here" \
  'scripts/run.sh=qv-no-such-program --version'
expect sourced-functions pass "cmake" "" "$passed" \
  'tests/lib.sh=helper_from_lib() { echo hi; }' \
  'tests/use.sh=source "$(dirname "$0")/lib.sh"' 'tests/use.sh=helper_from_lib'
expect unsourced-functions fail "cmake" "" "helper_from_lib is not installed here" \
  'tests/lib.sh=helper_from_lib() { echo hi; }' 'tests/use.sh=helper_from_lib'
expect not-commands pass "cmake" "" "$passed" \
  'scripts/a.sh=helper() { echo hi; }' 'scripts/a.sh=helper' \
  'scripts/a.sh=packages=(xdotool ffmpeg)' 'scripts/a.sh=more+=(xdotool)' \
  'scripts/a.sh="$tool" --flag' 'scripts/a.sh=cat <<DOC' 'scripts/a.sh=xdotool inside a document' \
  'scripts/a.sh=DOC' 'scripts/a.sh=case "$1" in' 'scripts/a.sh=  xdotool) echo picked ;;' \
  'scripts/a.sh=esac' 'scripts/a.sh=# xdotool in a comment' 'scripts/a.sh=echo "xdotool; x | y" >&2' \
  "scripts/a.sh=grep -q 'xdotool' /dev/null || true" 'scripts/a.sh=((count > 1)) && sort -u'
n=0
for form in 'bash -c '"'"'xdotool key a'"'" 'id=$(xdotool getactivewindow)' 'timeout 5 xdotool key a' \
            'command -v xdotool >/dev/null' 'FOO=1 \
  xdotool key a' 'echo "$(xdotool getactivewindow)"' 'trap '"'"'xdotool key a'"'"' EXIT' \
            'true && xdotool key a' 'if ! xdotool key a; then exit 1; fi'; do
  expect "shell-form-$((++n))" fail "cmake" "" "$unlisted" "tests/form.sh=$form"
done
expect cpp-program fail "cmake" "" "tests/x/Peer.cpp:1: $unlisted" \
  'tests/x/Peer.cpp=ASSERT_TRUE(run("xdotool", {"key", "a"}));'
expect cpp-qstring-program fail "cmake" "" "$unlisted" \
  'tests/x/Peer.cpp=process.start(QStringLiteral("xdotool"), args);'
expect cpp-exec fail "cmake" "" "bench/Peer.cpp:2: $unlisted" \
  'bench/Peer.cpp=if (fork() == 0) {' 'bench/Peer.cpp=  execlp("xdotool", "xdotool", "key", "a", nullptr);'
expect cpp-find-executable fail "cmake" "" "$unlisted" \
  'tests/x/Peer.cpp=const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));'
expect cpp-not-a-program pass "cmake" "" "$passed" \
  'tests/x/Mic.cpp=ASSERT_EQ(source.start(QStringLiteral("xdotool")), std::nullopt);' \
  'tests/x/Run.sh=cmake --version'
expect system-file-unlisted fail "cmake" "" "comes from python3-imageio" \
  'tests/x/Picture.cpp=const std::string path = "/usr/lib/python3/dist-packages/imageio/resources/images/astronaut.png";'
expect system-file-listed pass "cmake python3-imageio" "" "$passed" \
  'tests/x/Picture.cpp=const std::string path = "/usr/lib/python3/dist-packages/imageio/resources/images/astronaut.png";'
expect fuzz-only-for-fuzz-script pass "cmake" "xdotool" "$passed" \
  'scripts/fuzz.sh=xdotool key a'
expect fuzz-only-elsewhere fail "cmake" "xdotool" "scripts/test.sh:1: $unlisted" \
  'scripts/fuzz.sh=xdotool key a' 'scripts/test.sh=xdotool key a'

if ((failed > 0)); then
  echo "$failed outside-command cases failed"
  exit 1
fi
