#!/usr/bin/env bash
# Refreshes the .ts files from the windows' code: new texts come in
# unfinished, texts no longer in the code are marked obsolete and dropped.
# Run after changing a window text; then translate what lupdate marks.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# The windows' code only: the engine, the command-line converter, the
# generators and the tests speak English.
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h' \
  | grep -Ev '^(engine|bench|fuzz|assets)/|/tests/|/testing/|^conversion/cli/|^app/tools/|/tools/render_')
# The shipped profiles' captions and descriptions, which the windows show
# translated (the catalog file and the command line keep them English).
sources+=(assets/catalog/FormatProfiles.cpp assets/catalog/DeviceProfiles.cpp)
# The engine's failure templates, which the windows translate.
sources+=(engine/include/tessaly/engine/EngineMessage.h)
# Every folder with headers, so a tr() call finds its class (and namespace).
mapfile -t includes < <(printf '%s\n' "${sources[@]}" | grep '\.h$' | xargs -n1 dirname | sort -u | sed 's/^/-I/')
"$lupdate" -silent "${includes[@]}" -I common/include -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=TESSALY_TR_NOOP \
  "${sources[@]}" -ts "$here"/tessaly_*.ts
