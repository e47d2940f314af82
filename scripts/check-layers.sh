#!/usr/bin/env bash
# Fails when a source file includes a header of a higher layer, or of
# another module of its own layer. The layers, lowest first (the order
# docs/architecture.md draws):
#
#   0  common
#   1  engine settings task
#   2  effects platform widgets
#   3  profiles
#   4  conversion
#   5  preview
#   6  tools prefs
#   7  app uninstall
#   8  assets
#   9  bench fuzz
#
# A quoted include is looked up by its path among the tree's headers; it is
# allowed when the including module has a header of that path itself, or
# when a module of a lower layer has one. Headers the tree does not hold
# (the system's, the build's generated ones) are not checked.
#
# The main window's header is the window set's alone: app/TForm1.*, the
# files that define TForm1's members, app/AppWindows.cpp, which makes the
# windows, and the test accessors under testing/ folders. Every other file
# gets a door struct of what it uses.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.c')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -print | sed 's#^\./##')
fi

{
  printf 'FILE %s\n' "${files[@]}"
  grep -l '^[A-Za-z].*[^A-Za-z_]TForm1::[A-Za-z0-9_~]*(' "${files[@]}" | sed 's/^/OWN /' || true
  grep -H '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "${files[@]}" || true
} | awk '
BEGIN {
  split("common", l0); split("engine settings task", l1)
  split("effects platform widgets", l2); split("profiles", l3)
  split("conversion", l4); split("preview", l5); split("tools prefs", l6)
  split("app uninstall", l7); split("assets", l8); split("bench fuzz", l9)
  for (i in l0) rank[l0[i]] = 0; for (i in l1) rank[l1[i]] = 1
  for (i in l2) rank[l2[i]] = 2; for (i in l3) rank[l3[i]] = 3
  for (i in l4) rank[l4[i]] = 4; for (i in l5) rank[l5[i]] = 5
  for (i in l6) rank[l6[i]] = 6; for (i in l7) rank[l7[i]] = 7
  for (i in l8) rank[l8[i]] = 8; for (i in l9) rank[l9[i]] = 9
  bad = 0
}
function moduleOf(path) { return substr(path, 1, index(path, "/") - 1) }
$1 == "FILE" {
  path = $2
  if (path ~ /\.(h|hpp)$/) headers[++count] = path
  next
}
$1 == "OWN" { windowSet[$2] = 1; next }
{
  colon = index($0, ":")
  from = substr($0, 1, colon - 1)
  line = substr($0, colon + 1)
  sub(/^[^"]*"/, "", line); sub(/".*$/, "", line)
  own = moduleOf(from)
  if (!(own in rank)) next
  if ((line == "TForm1.h" || line ~ /\/TForm1\.h$/) && !(from ~ /^app\/TForm1\./ || from == "app/AppWindows.cpp" \
      || from in windowSet || from ~ /(^|\/)testing\//)) {
    printf "%s includes \"%s\": only the window set and the test accessors (testing/) include the main window; give the file a door struct\n", from, line
    bad = 1
  }
  found = 0; allowed = 0; targets = ""
  for (i = 1; i <= count; ++i) {
    h = headers[i]
    if (h != line && substr(h, length(h) - length(line)) != "/" line) continue
    m = moduleOf(h)
    found = 1
    if (m == own || (m in rank && rank[m] < rank[own])) { allowed = 1; break }
    targets = targets " " h
  }
  if (found && !allowed) {
    printf "%s includes \"%s\" of a higher or sibling layer:%s\n", from, line, targets
    bad = 1
  }
}
END {
  if (bad) { print "Includes must run from a higher layer to a lower one, and only the window set includes TForm1.h (see scripts/check-layers.sh)."; exit 1 }
}'
echo "Every include runs to a lower layer."
