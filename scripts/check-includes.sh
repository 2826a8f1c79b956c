#!/usr/bin/env bash
# Fails when a folder under Quorvane/ (or CameraExtension/) includes a header from a
# folder it may not depend on. Dependencies point down: platform at the bottom,
# the views (app) at the top. Includes are read as "folder/File.h" from the
# Quorvane/ include root, or relative to the including file.
# The table lists only the arrows in use, so a new arrow is a decision made
# here, not an accident; --used prints the arrows the sources draw today, and
# --stale the table's arrows that none draws (failing when there is any).
#   scripts/check-includes.sh [--used | --stale] [SOURCE_ROOT]
set -euo pipefail
print_used=0
print_stale=0
if [[ "${1:-}" == --used ]]; then print_used=1; shift; fi
if [[ "${1:-}" == --stale ]]; then print_stale=1; shift; fi
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)

# folder: the folders it may include besides itself: the arrows in use, each
# below the folder (a folder may use less than everything below it). A row may
# only name rows above it, so the arrows can never close a loop.
# A folder missing here is an error: a new folder needs its place in this table.
# Inside app/ the views have rows of their own: the controls at the ground, then
# the shell, the commands, the stage and the small pickers, and so up to the
# root view; the app's own files (and main.cpp) sit on top of them all.
table='
platform:
imaging: platform
model: platform
pelmora: platform
drovik: platform
media: platform imaging
vision: platform imaging
compositor: platform imaging model media
capture: platform imaging model media vision
capture/picker: platform
takes: platform imaging model media compositor
outputs: platform imaging model media
editor: platform imaging model media capture compositor takes pelmora
engine: platform imaging model media capture compositor takes outputs
presenter: platform model engine
reelyard: platform model takes engine drovik
inspector: platform model capture
app/controls: platform imaging model media inspector
app/shell: platform model capture outputs app/controls
app/commands: platform model engine app/controls app/shell
app/stage: platform imaging model media compositor capture takes outputs engine inspector app/controls app/shell
app/pickers: platform imaging model compositor capture engine inspector app/controls
app/scenes: platform model takes engine app/controls app/commands
app/golive: platform model outputs engine app/controls app/pickers
app/dock: platform model outputs engine app/controls app/golive
app/drovik: platform model drovik media engine app/controls app/stage
app/presenter: platform model engine presenter app/controls app/scenes
app/inspector: platform model media capture outputs engine presenter inspector app/controls app/stage app/pickers app/scenes
app/settings: platform model pelmora drovik capture takes outputs editor engine app/controls app/shell app/commands app/pickers app/golive app/drovik app/inspector
app/reelyard: platform drovik media capture takes engine reelyard app/controls app/shell app/stage app/drovik app/settings
app/library: platform media capture takes engine app/controls app/stage app/reelyard
app/editorui: platform imaging model pelmora capture takes editor engine inspector app/controls app/stage app/pickers app/scenes app/inspector app/settings
app/studio: platform model outputs engine app/controls app/stage app/pickers app/scenes app/golive app/dock app/inspector app/settings
app/root: platform drovik capture outputs editor engine app/controls app/drovik app/settings app/library app/editorui app/studio
app: platform imaging pelmora media capture capture/picker editor engine presenter app/controls app/shell app/commands app/stage app/scenes app/presenter app/settings app/studio app/root
CameraExtension: platform
'
# Single files allowed one include against the table, each with its reason
# ("file included-file" per line). None today.
exceptions='
'

declare -A allowed
table_faults=()
while read -r key rest; do
  [[ -z "$key" ]] && continue
  for to in $rest; do
    [[ -n "${allowed[$to]+set}" ]] || table_faults+=("the include table's row '${key%:}' names '$to', which is not a row above it")
  done
  allowed[${key%:}]=" ${key%:} $rest "
done <<<"$table"
if ((${#table_faults[@]} > 0)); then
  printf '%s\n' "${table_faults[@]}" >&2
  exit 1
fi

# Sets key to the table entry for a folder: "capture/picker" as itself, a folder
# inside app/ as "app/<its first part>", otherwise its first part; the Quorvane/
# root itself (main.cpp) counts as the app.
key_for() {
  local inner
  if [[ -z "$1" ]]; then key=app
  elif [[ -n "${allowed[$1]+set}" ]]; then key=$1
  elif [[ "$1" == app/* ]]; then inner=${1#app/}; key=app/${inner%%/*}
  else key=${1%%/*}
  fi
}

# Sets path to a/c for a/b/../c.
normalise() {
  local -a parts out=()
  local p
  IFS=/ read -ra parts <<<"$1"
  for p in "${parts[@]}"; do
    case "$p" in
      '' | .) ;;
      ..) ((${#out[@]} > 0)) && unset 'out[-1]' ;;
      *) out+=("$p") ;;
    esac
  done
  local IFS=/
  path="${out[*]}"
}

failures=0
files=0
declare -A used
fail() { echo "$1" >&2; failures=$((failures + 1)); }

# scan BASE PREFIX: the sources under BASE; PREFIX is how the table names BASE.
scan() {
  local base=$1 prefix=$2 file rel dir from to header number text key path
  local -A unknown
  [[ -d "$base" ]] || return 0
  files=$((files + $(find "$base" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) | wc -l)))
  while IFS=: read -r file number text; do
    rel=${file#"$base"/}
    dir=${rel%/*}
    [[ "$dir" == "$rel" ]] && dir=""
    dir=$prefix${dir:+${prefix:+/}$dir}
    key_for "$dir"; from=$key
    if [[ -z "${allowed[$from]+set}" ]]; then
      [[ -n "${unknown[$from]+set}" ]] || fail "$file: folder '$from' is not in the include table of scripts/check-includes.sh"
      unknown[$from]=1
      continue
    fi
    header=${text#*\"}
    header=${header%%\"*}
    [[ "$header" == */* ]] || continue  # beside the including file
    if [[ "$header" == ../* || "$header" == ./* ]]; then normalise "$dir/$header"; else path=$header; fi
    key_for "${path%/*}"; to=$key
    [[ -n "${allowed[$to]+set}" ]] || continue  # a library's header, not one of ours
    [[ "$to" != "$from" ]] && used["$from $to"]=1
    [[ "${allowed[$from]}" == *" $to "* ]] && continue
    [[ "$exceptions" == *$'\n'"${rel} ${path}"$'\n'* ]] && continue
    fail "$file:$number: '$from' may not include \"$header\" ('$to' is not below it)"
  done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' \
             '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$base" || true)
}

scan "$root/Quorvane" ""
scan "$root/CameraExtension" "CameraExtension"

if ((print_used)); then
  for pair in "${!used[@]}"; do echo "$pair"; done | sort
  exit 0
fi

if ((print_stale)); then
  stale=()
  for from in "${!allowed[@]}"; do
    for to in ${allowed[$from]}; do
      [[ "$to" == "$from" || -n "${used["$from $to"]+set}" ]] || stale+=("$from $to")
    done
  done
  ((${#stale[@]} == 0)) && exit 0
  printf '%s\n' "${stale[@]}" | sort
  exit 1
fi

if ((files == 0)); then
  echo "check-includes: no sources under $root/Quorvane" >&2
  exit 1
fi
if ((failures > 0)); then
  echo "check-includes: $failures includes against the direction of dependencies" >&2
  exit 1
fi
echo "check-includes: $files files, every include points down."
