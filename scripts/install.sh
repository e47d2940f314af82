#!/usr/bin/env bash
# Installs the built program folder for the current user:
#
#   bash scripts/install.sh [--from <program folder>] <destination folder>
#
# Copies the program folder (by default build/program, or $TESSALY_BUILD_DIR/program)
# into the destination, which must be new or empty; writes the removal list
# Uninstall.txt of the installed copy; and registers the program with the
# desktop: the entry HDTessalyPro.desktop in the user's applications folder
# and its icon as HDTessalyPro.png (or .svg) in the user's icons folder, both
# under $XDG_DATA_HOME (default ~/.local/share). The installed Uninstall
# removes all of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source_dir=${TESSALY_BUILD_DIR:-$root/build}/program
registration=HDTessalyPro

usage() {
  echo "usage: $0 [--from <program folder>] <destination folder>" >&2
  exit 2
}

destination=
while [ $# -gt 0 ]; do
  case $1 in
    --from) [ $# -ge 2 ] || usage; source_dir=$2; shift 2 ;;
    -h|--help) usage ;;
    *) [ -z "$destination" ] || usage; destination=$1; shift ;;
  esac
done
[ -n "$destination" ] || usage

if [ ! -d "$source_dir" ]; then
  echo "The program folder $source_dir does not exist; build the program first." >&2
  exit 1
fi
# The removal list is line-based and written through CMake's list handling.
case $destination in
  *$'\n'*|*';'*) echo "The destination must not contain a line break or ';'." >&2; exit 1 ;;
esac
if [ -e "$destination" ] && [ -n "$(ls -A "$destination" 2>/dev/null || echo unreadable)" ]; then
  echo "The destination $destination is not an empty folder; nothing was installed." >&2
  exit 1
fi

mkdir -p "$destination"
destination=$(cd "$destination" && pwd -P)
source_dir=$(cd "$source_dir" && pwd -P)
if [ "$destination" = "$source_dir" ]; then
  echo "The destination is the program folder itself." >&2
  exit 1
fi

# What the program writes at run time (settings, converted files, snapshots,
# merge parts) stays behind: the installed copy starts with empty folders
# and its defaults.
shopt -s dotglob nullglob
for entry in "$source_dir"/*; do
  case ${entry##*/} in
    Output|Snapshot|Merge|UpdateStaging|Setup.ini|User.ini|Update.dat|Uninstall.txt) ;;
    *) cp -a "$entry" "$destination/" ;;
  esac
done
shopt -u dotglob nullglob
mkdir -p "$destination/Output" "$destination/Snapshot" "$destination/Merge"
cmake -D FOLDER="$destination" -D PREFIX="$destination" -P "$root/uninstall/WriteRemovalList.cmake"

if [ -n "${XDG_DATA_HOME:-}" ] && [ "${XDG_DATA_HOME#/}" != "$XDG_DATA_HOME" ]; then
  data_home=$XDG_DATA_HOME
elif [ -n "${HOME:-}" ]; then
  data_home=$HOME/.local/share
else
  echo "Neither XDG_DATA_HOME nor HOME is set; the program was installed without a desktop entry." >&2
  exit 0
fi

# Value escapes of desktop entries; an Exec argument is also quoted.
entry_string() { printf '%s' "$1" | sed -e 's/\\/\\\\/g'; }
exec_argument() {
  local quoted
  quoted=$(printf '%s' "$1" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')
  entry_string "\"$quoted\""
}

icon_line=
for candidate in TessalyPro.png TessalyPro.svg; do
  if [ -f "$destination/$candidate" ]; then
    icon=$data_home/icons/$registration.${candidate##*.}
    mkdir -p "$data_home/icons"
    cp "$destination/$candidate" "$icon"
    icon_line="Icon=$(entry_string "$icon")"
    break
  fi
done

mkdir -p "$data_home/applications"
entry=$data_home/applications/$registration.desktop
{
  echo "[Desktop Entry]"
  echo "Type=Application"
  echo "Name=HD Tessaly Pro"
  echo "Comment=Batch video and audio converter"
  echo "Exec=$(exec_argument "$destination/TessalyPro") %F"
  echo "Path=$(entry_string "$destination")"
  [ -z "$icon_line" ] || echo "$icon_line"
  echo "Terminal=false"
  echo "Categories=AudioVideo;Video;AudioVideoEditing;"
  # The window's class the program sets, and a player stays the default opener.
  echo "StartupWMClass=hd-tessaly-pro"
  echo "InitialPreference=1"
  # The file types "Open with" offers the program for, as the package's entry.
  grep '^MimeType=' "$root/assets/desktop/hd-tessaly-pro.desktop.in"
} > "$entry"

echo "Installed HD Tessaly Pro in $destination"
echo "Desktop entry: $entry"
