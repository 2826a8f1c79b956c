# Prints the simple commands of a bash script, one per line as "LINE<TAB>TEXT", so a
# caller can look at each command's first word. Understands quoting, comments,
# line continuations, $( ) and ` ` nesting, ${ } expansions, (( )) arithmetic,
# here-documents, array literals and case patterns. Single-quoted text is opaque
# (it is data to the command that receives it), except the script of "bash -c"
# and "trap". Functions defined in the script
# are printed as "FUNC<TAB>name".
function flush() {
  if (seg[depth] ~ /[^ \t]/) print segline[depth] "\t" seg[depth]
  seg[depth] = ""
  segline[depth] = line
}
function push(kind) {
  depth++
  ctx[depth] = kind
  seg[depth] = ""
  segline[depth] = line
}
function pop() {
  if (ctx[depth] == "code" || ctx[depth] == "bq" || ctx[depth] == "sqcode") flush()
  depth--
}
{ text = text $0 "\n" }
END {
  n = length(text)
  depth = 0; ctx[0] = "code"; seg[0] = ""; line = 1; segline[0] = 1
  heredoc = ""
  for (i = 1; i <= n; i++) {
    c = substr(text, i, 1)
    nx = substr(text, i + 1, 1)
    k = ctx[depth]
    if (c == "\n") line++
    if (k == "sq") {
      if (c == "'") depth--
      continue
    }
    if (k == "arith") {
      if (c == ")" && nx == ")") { depth--; i++ }
      continue
    }
    if (k == "array") {
      if (c == "'") push("sq")
      else if (c == ")") depth--
      continue
    }
    if (c == "\\") {
      if (nx == "\n") line++
      else if (k != "dq") seg[depth] = seg[depth] nx
      i++
      continue
    }
    if (c == "$" && nx == "(" && substr(text, i + 2, 1) == "(") { push("arith"); i += 2; continue }
    if (c == "$" && nx == "(") { seg[depth] = seg[depth] "$"; push("code"); i++; continue }
    if (c == "$" && nx == "{") { seg[depth] = seg[depth] "$"; push("brace"); i++; continue }
    if (c == "`") {
      if (k == "bq") { pop(); continue }
      push("bq"); continue
    }
    if (k == "dq") {
      if (c == "\"") depth--
      continue
    }
    if (k == "brace") {
      if (c == "}") depth--
      else if (c == "\"") push("dq")
      else if (c == "'") push("sq")
      continue
    }
    # code or backquoted code
    if (c == "\"") { seg[depth] = seg[depth] "\""; push("dq"); continue }
    if (c == "'" && k == "sqcode") { pop(); continue }
    if (c == "'") {
      seg[depth] = seg[depth] "'"
      # The script given to "bash -c" or "trap" is code too.
      if (seg[depth] ~ /(^|[ \t])(ba)?sh[ \t]+(-[a-z]+[ \t]+)*-c[ \t]+'$/ || seg[depth] ~ /(^|[ \t])trap[ \t]+'$/) push("sqcode")
      else push("sq")
      continue
    }
    if (c == "#" && (seg[depth] == "" || seg[depth] ~ /[ \t]$/)) {
      while (i < n && substr(text, i + 1, 1) != "\n") i++
      continue
    }
    if (c == "<" && nx == "<" && substr(text, i + 2, 1) != "<") {
      rest = substr(text, i + 2)
      if (match(rest, /^-?[ \t]*['"]?[A-Za-z_][A-Za-z0-9_]*/)) {
        tag = substr(rest, 1, RLENGTH)
        strip = (tag ~ /^-/)
        gsub(/^-?[ \t]*['"]?/, "", tag)
        heredoc = tag
        i += 1 + RLENGTH
        if (substr(text, i + 1, 1) ~ /['"]/) i++
        continue
      }
    }
    if (c == "\n" && heredoc != "") {
      flush()
      # Skip the document's lines up to its closing tag.
      while (i < n) {
        j = index(substr(text, i + 1), "\n")
        body = (j ? substr(text, i + 1, j - 1) : substr(text, i + 1))
        i += (j ? j : n)
        line++
        if (strip) sub(/^\t+/, "", body)
        if (body == heredoc) break
      }
      heredoc = ""
      continue
    }
    if (c == "(") {
      if (nx == "(") { push("arith"); i++; continue }
      if (seg[depth] ~ /[A-Za-z0-9_]=$/ || seg[depth] ~ /[A-Za-z0-9_]\+=$/) { seg[depth] = seg[depth] "()"; push("array"); continue }
      if (seg[depth] ~ /^[ \t]*(function[ \t]+)?[A-Za-z_][A-Za-z0-9_:.-]*[ \t]*$/ && nx == ")") {
        name = seg[depth]
        gsub(/^[ \t]*(function[ \t]+)?|[ \t]*$/, "", name)
        print "FUNC\t" name
        seg[depth] = ""
        i++
        continue
      }
      push("code")
      continue
    }
    if (c == ")") {
      if (depth == 0) { seg[0] = ""; continue }  # a case pattern
      pop()
      continue
    }
    if (c == "&" && (nx == ">" || substr(seg[depth], length(seg[depth])) ~ /[<>]/)) {
      seg[depth] = seg[depth] c
      continue
    }
    if (c == ";" || c == "|" || c == "&" || c == "\n" || c == "{" || c == "}") {
      if (c == ";" && nx == ";") i++
      flush()
      continue
    }
    seg[depth] = seg[depth] c
  }
  while (depth > 0) pop()
  flush()
}
