#!/usr/bin/env bash
# Plants includes in temporary copies of the tree's sources and checks that
# scripts/check-layers.sh refuses the ones it should and lets the rest pass.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
work=$(mktemp -d "${TMPDIR:-/tmp}/check-layers-test.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The copies are no git work trees, so the check lists their files itself.
mkdir "$work/tree"
(
  cd "$root"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -co --exclude-standard -- '*.h' '*.hpp' '*.cpp' '*.c'
  else
    find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -print
  fi
) | tar -C "$root" -cf - -T - | tar -C "$work/tree" -xf -

# name | file planted in (made when missing) | first line | second line | pass, or what the refusal says
cases=(
  'the tree as it stands||||pass'
  'a collaborator including the main window|app/mainwindow/ToolWiring.cpp|#include "TForm1.h"||app/mainwindow/ToolWiring.cpp includes "TForm1.h": only the window set'
  'a path-qualified include of the main window|app/startup/ProgramEntry.cpp|#include "../TForm1.h"||app/startup/ProgramEntry.cpp includes "../TForm1.h": only the window set'
  'a test going past the accessor|app/mainwindow/tests/PreviewTest.cpp|#include "TForm1.h"||app/mainwindow/tests/PreviewTest.cpp includes "TForm1.h": only the window set'
  'a new file of the window'"'"'s own members|app/mainwindow/MoreHandlers.cpp|#include "TForm1.h"|void TForm1::Exit1Click() { }|pass'
  'a new test accessor|app/mainwindow/testing/MoreAccess.h|#include "TForm1.h"||pass'
  'a lower layer including a higher one|conversion/run/TaskSetup.cpp|#include "AppWindows.h"||conversion/run/TaskSetup.cpp includes "AppWindows.h" of a higher or sibling layer'
)
failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name file first second expected <<<"$row"
  rm -rf "$work/case"
  cp -a "$work/tree" "$work/case"
  if [[ -n $file ]]; then
    mkdir -p "$(dirname "$work/case/$file")"
    printf '%s\n' "$first" ${second:+"$second"} >>"$work/case/$file"
  fi
  status=0
  output=$(bash "$root/scripts/check-layers.sh" "$work/case" 2>&1) || status=$?
  if [[ $expected == pass ]]; then
    if ((status != 0)); then
      printf 'FAIL %s: refused\n%s\n' "$name" "$output"
      failures=$((failures + 1))
    fi
  elif ((status == 0)) || [[ $output != *"$expected"* ]]; then
    printf 'FAIL %s: expected a refusal saying\n  %s\ngot (status %d)\n%s\n' "$name" "$expected" "$status" "$output"
    failures=$((failures + 1))
  fi
done
if ((failures > 0)); then
  exit 1
fi
echo "The layer check refuses every planted include it should, and only those."
