#!/usr/bin/env bash
# Signs an update descriptor for the server, with the secret key kept
# outside the repository:
#
#   scripts/sign-update.sh <secret key file> <descriptor> [BUILD FOLDER]
#
# writes <descriptor>.sig beside it, to be served at the descriptor's address
# plus ".sig". Each offered file's entry carries its digest on a third line,
# "sha256 <digits>"; `tessaly-sign-update digest <file>` prints it. A new key
# pair: `tessaly-sign-update keygen <secret key file>` prints the public key
# for Setup.ini [Update] Key (and the program's default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 2 ] || { sed -n '2,11p' "$0" >&2; exit 2; }
build=${3:-$root/build}
case "$(realpath -m "$1")" in
  "$root"/*) echo "sign-update: the secret key must be kept outside the repository" >&2; exit 1 ;;
esac
exec "$build/prefs/update/tessaly-sign-update" sign "$1" "$2"
