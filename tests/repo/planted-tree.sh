# Shared by the repo checks' self-tests (sourced, not run): plants files in a
# small tree and judges a checker's verdict on it. The caller sets `checker`
# and `failed`.

# plant TREE FILE=LINE...: appends each LINE to TREE/FILE.
plant() {
  local tree=$1 entry file
  shift
  for entry in "$@"; do
    file=$tree/${entry%%=*}
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "${entry#*=}" >>"$file"
  done
}

# judge NAME pass|fail MESSAGE TREE: runs the checker on TREE; the verdict and
# a MESSAGE the output must hold are compared with what was expected.
judge() {
  local name=$1 want=$2 message=$3 tree=$4 status=0 out got=pass
  out=$("$checker" "$tree" 2>&1) || status=$?
  ((status == 0)) || got=fail
  if [[ "$got" != "$want" || "$out" != *"$message"* ]]; then
    echo "FAILED $name: expected $want with \"$message\", got $got (status $status):"
    echo "$out" | sed 's/^/    /'
    failed=$((failed + 1))
  else
    echo "ok     $name"
  fi
}
