#!/usr/bin/env bash
# Fails when a C++ file of the tree deviates from .clang-format, naming each
# deviating line. The check uses clang-format 14, the version Debian 12
# ships: another version formats some constructs differently.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

formatter=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "check-format: $formatter is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.h' '*.hpp' '*.cpp' '*.c')
else
  mapfile -t files < <(find . -path './build*' -prune -o -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -print | sed 's#^\./##')
fi

if "$formatter" --dry-run -Werror "${files[@]}"; then
  echo "check-format: ${#files[@]} files as .clang-format has them"
else
  echo "check-format: format the files above with $formatter -i" >&2
  exit 1
fi
