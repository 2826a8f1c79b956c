#!/usr/bin/env bash
# Every outside program the scripts, tests and benchmarks start, and every system
# file the tests read, must come from a package that scripts/install-deps.sh
# installs (--test; --fuzz too for scripts/fuzz.sh), from a package those depend
# on, or from Debian's essential/required base that every installation has.
# Otherwise the README's commands fail on a fresh machine.
#   tests/repo/check-outside-commands.sh [SOURCE_ROOT]   (QV_VERBOSE=1 lists each use)
# Programs are found by reading the sources: the simple commands of every shell
# script (tests/repo/shell-commands.awk), and in C++ the literal program names
# given to QProcess-style calls (start, execute, run, runTool, execlp ...), Qt's own
# tools under QLibraryInfo's folders and literal /usr/... file paths.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "${1:-$here/../..}" && pwd)
cd "$root"

# The packages a fresh machine ends up with: the base (essential and required
# packages) plus what install-deps.sh lists, and everything they depend on
# (recommends are not installed). Read from dpkg's database in one pass.
packages=$(dpkg-query -W -f='${Package}\t${Status}\t${Essential}\t${Priority}\t${Pre-Depends}, ${Depends}\t${Provides}\n')
closure_of() {
  awk -F'\t' -v start="$*" '
    function clean(name) { gsub(/\([^)]*\)|:[a-z0-9]+|[ \t]/, "", name); return name }
    $2 ~ / installed$/ {
      installed[$1] = 1; deps[$1] = $5
      if ($3 == "yes" || $4 == "required") base[$1] = 1
      m = split($6, provided, ",")
      for (j = 1; j <= m; j++) providers[clean(provided[j])] = providers[clean(provided[j])] " " $1
    }
    function add(name,   k, list, c) {
      if (installed[name] && !seen[name]) { seen[name] = 1; queue[++tail] = name }
      c = split(providers[name], list, " ")
      for (k = 1; k <= c; k++) if (!seen[list[k]]) { seen[list[k]] = 1; queue[++tail] = list[k] }
    }
    END {
      n = split(start, wanted, " ")
      for (i = 1; i <= n; i++) add(wanted[i])
      for (p in base) add(p)
      for (head = 1; head <= tail; head++) {
        g = split(deps[queue[head]], groups, ",")
        for (i = 1; i <= g; i++) {
          a = split(groups[i], alternatives, "|")
          for (j = 1; j <= a; j++) if (clean(alternatives[j]) != "") add(clean(alternatives[j]))
        }
      }
      for (p in seen) print p
    }' <<<"$packages" | sort -u
}
listed_test=$(scripts/install-deps.sh --list --test)
listed_fuzz=$(scripts/install-deps.sh --list --test --fuzz)
# shellcheck disable=SC2086
not_installed=$(dpkg-query -W -f='${Package} ${Status}\n' $listed_test 2>&1 | grep -v ' install ok installed$' || true)
if [[ -n "$not_installed" ]]; then
  echo "check-outside-commands: packages named by install-deps.sh --test are not installed here (run it first):" >&2
  echo "$not_installed" >&2
  exit 1
fi
# shellcheck disable=SC2086  # package names never hold spaces
allowed_test=$(closure_of $listed_test)
fuzz_only=$(grep -vxF -f <(echo "$listed_test") <<<"$listed_fuzz" || true)
# shellcheck disable=SC2086
allowed_fuzz=$(sort -u <(echo "$allowed_test") <([[ -z "$fuzz_only" ]] || closure_of $fuzz_only))
declare -A ok_test ok_fuzz
for p in $allowed_test; do ok_test[$p]=1; done
for p in $allowed_fuzz; do ok_fuzz[$p]=1; done

builtins=" $(compgen -b | tr '\n' ' ') $(compgen -k | tr '\n' ' ') "
failures=0
checked=0
report() { echo "$1: $2" >&2; failures=$((failures + 1)); }

# Sets owners to the packages that own a path, one per line; merged /usr means dpkg may know the
# file under /bin or /usr/bin, and alternatives resolve to the real file.
declare -A owner_cache
# One pass over dpkg's file lists for every program folder: most lookups are programs.
while IFS=: read -r list path; do
  p=${list##*/}
  p=${p%.list}
  p=${p%%:*}
  owner_cache[$path]+="${owner_cache[$path]:+$'\n'}$p"
done < <(grep -H -E '^(/usr)?/s?bin/[^/]+$' /var/lib/dpkg/info/*.list)
owners_of() {
  local path=$1 real candidates=() c
  if [[ -z "${owner_cache[$path]+set}" ]]; then
    real=$(readlink -f "$path")
    for c in "$path" "$real"; do
      candidates+=("$c")
      case "$c" in
        /usr/bin/* | /usr/sbin/* | /usr/lib/*) candidates+=("${c#/usr}") ;;
        /bin/* | /sbin/* | /lib/*) candidates+=("/usr$c") ;;
      esac
    done
    for c in "${candidates[@]}"; do
      if [[ -n "${owner_cache[$c]+set}" ]]; then owner_cache[$path]=${owner_cache[$c]}; break; fi
    done
  fi
  if [[ -z "${owner_cache[$path]+set}" ]]; then
    owner_cache[$path]=$(grep -lxF "${candidates[@]/#/-e}" /var/lib/dpkg/info/*.list 2>/dev/null |
      sed 's|.*/||; s|\.list$||; s|:.*||' | sort -u || true)
  fi
  owners=${owner_cache[$path]}
}

# Checks that FILE (an absolute path) comes from an allowed package.
check_file() {
  local where=$1 what=$2 path=$3 allowed=$4 owners p
  owners_of "$path"
  if [[ -z "$owners" ]]; then
    report "$where" "$what ($path) belongs to no Debian package"
    return
  fi
  for p in $owners; do
    if [[ "$allowed" == test && -n "${ok_test[$p]:-}" || "$allowed" == fuzz && -n "${ok_fuzz[$p]:-}" ]]; then
      checked=$((checked + 1))
      if [[ -n "${QV_VERBOSE:-}" ]]; then echo "$where: $what from $p"; fi
      return
    fi
  done
  report "$where" "$what ($path) comes from $(echo $owners | tr ' ' ','), which scripts/install-deps.sh does not install"
}

declare -A path_cache
# Checks that NAME resolves to a program from an allowed package. Every match on
# PATH counts: a local wrapper earlier on PATH may hide the packaged program.
check_command() {
  local where=$1 name=$2 allowed=$3 path paths=()
  [[ "$builtins" == *" $name "* ]] && return
  [[ -n "${path_cache[$name]+set}" ]] || path_cache[$name]=$(type -ap -- "$name" 2>/dev/null || true)
  mapfile -t paths <<<"${path_cache[$name]}"
  [[ -n "${paths[0]}" ]] || paths=()
  if ((${#paths[@]} == 0)); then
    report "$where" "$name is not installed here (no package provides it?)"
    return
  fi
  local owners
  for path in "${paths[@]}"; do
    owners_of "$path"
    if [[ -n "$owners" ]]; then
      check_file "$where" "$name" "$path" "$allowed"
      return
    fi
  done
  report "$where" "$name (${paths[0]}) belongs to no Debian package"
}

# Sets word to the first word of a simple command, after assignments and prefixes
# that run the next word (exec, command -v, timeout ...); empty when it is not a
# plain name (a quoted or expanded word: a program chosen at run time).
first_word() {
  local -a words
  read -ra words <<<"$1"
  local i=0 w
  while ((i < ${#words[@]})); do
    w=${words[i]}
    if [[ "$w" =~ ^[A-Za-z_][A-Za-z0-9_]*(\[[^]]*\])?\+?= ]]; then i=$((i + 1)); continue; fi
    case "$w" in
      '!' | then | do | else | elif | if | while | until | time | exec | nohup | sudo)
        i=$((i + 1)) ;;
      command)
        i=$((i + 1))
        [[ "${words[i]:-}" == -v || "${words[i]:-}" == -V ]] && i=$((i + 1)) ;;
      timeout)
        i=$((i + 1))
        while [[ "${words[i]:-}" =~ ^(-|[0-9]) ]]; do i=$((i + 1)); done ;;
      *) break ;;
    esac
  done
  w=${words[i]:-}
  word=""
  if [[ "$w" =~ ^[A-Za-z0-9_][A-Za-z0-9_.+-]*$ ]]; then word=$w; fi
}

# Shell scripts: every simple command's first word.
mapfile -t shell_files < <({ find scripts tests bench -name '*.sh' -type f; ls .ci/run 2>/dev/null; } | sort)
for file in "${shell_files[@]}"; do
  allowed=test
  [[ "$file" == scripts/fuzz.sh ]] && allowed=fuzz
  functions=" "
  # Functions of a sibling file it sources ("source "$(dirname "$0")/lib.sh"") count as its own.
  while read -r sibling; do
    while IFS=$'\t' read -r line text; do
      [[ "$line" == FUNC ]] && functions+="$text "
    done < <(awk -f "$here/shell-commands.awk" "$(dirname "$file")/$sibling" 2>/dev/null)
  done < <(sed -nE 's@^[[:space:]]*(source|\.)[[:space:]]+"\$\(dirname "\$0"\)/([^"]+)".*@\2@p' "$file")
  commands=$(awk -f "$here/shell-commands.awk" "$file") || { report "$file" "cannot read its commands"; continue; }
  # A function may be called above its definition: the script runs after all are read.
  while IFS=$'\t' read -r line text; do
    [[ "$line" == FUNC ]] && functions+="$text "
  done <<<"$commands"
  while IFS=$'\t' read -r line text; do
    [[ "$line" == FUNC ]] && continue
    first_word "$text"
    [[ -z "$word" || "$functions" == *" $word "* ]] && continue
    check_command "$file:$line" "$word" "$allowed"
  done <<<"$commands"
done

# C++: program names handed to process calls, Qt's tools, system files.
mapfile -t cpp_files < <(find tests bench -name '*.cpp' -o -name '*.h' | sort)
if ((${#cpp_files[@]} > 0)); then
  # A program name followed by its arguments, or handed to setProgram, exec*p or
  # QStandardPaths::findExecutable.
  literal='(QStringLiteral\()?"[A-Za-z0-9_.+-]+"'
  call="((start|startDetached|execute|run|runTool)\\($literal\\)?,|(setProgram|findExecutable|execlp|execvp|execvpe)\\($literal)"
  while IFS=: read -r file line match; do
    name=$(sed -E 's/^[^"]*"([^"]+)".*$/\1/' <<<"$match")
    check_command "$file:$line" "$name" test
  done < <(grep -HnoE "$call" "${cpp_files[@]}" || true)

  qt_tool='QLibraryInfo::(BinariesPath|LibraryExecutablesPath)\) *\+ *(QStringLiteral\()?"/[A-Za-z0-9_.+-]+"'
  while IFS=: read -r file line match; do
    name=$(sed -E 's/.*"\/([^"]+)"$/\1/' <<<"$match")
    path=""
    for dir in /usr/lib/qt6/bin /usr/lib/qt6/libexec; do
      [[ -x "$dir/$name" ]] && { path="$dir/$name"; break; }
    done
    if [[ -z "$path" ]]; then report "$file:$line" "Qt tool $name is not installed here"; continue; fi
    check_file "$file:$line" "$name" "$path" test
  done < <(grep -HnoE "$qt_tool" "${cpp_files[@]}" || true)

  while IFS=: read -r file line match; do
    path=${match//\"/}
    if [[ ! -e "$path" ]]; then report "$file:$line" "$path is not on this machine"; continue; fi
    check_file "$file:$line" "system file" "$path" test
  done < <(grep -HnoE '"/usr/(share|lib)/[^" ]+"' "${cpp_files[@]}" || true)
fi

if ((failures > 0)); then
  echo "check-outside-commands: $failures outside programs or files are not installed by scripts/install-deps.sh" >&2
  exit 1
fi
if ((checked == 0)); then
  echo "check-outside-commands: found no outside program under $root (is it the source tree?)" >&2
  exit 1
fi
echo "check-outside-commands: $checked uses of outside programs and files, all from packages install-deps.sh installs."
