#!/usr/bin/env bash
# Builds the Debian package in the given build folder and checks it: the
# files it holds, the unpacked command-line converter listing the profiles
# and converting a short clip, the desktop entry, and lintian without errors.
#
#   bash scripts/check-package.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$build/test-tmp/package
rm -rf "$work"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -f "$build"/hd-tessaly-pro_*.deb
cmake --build "$build" --target package >"$work/package.log" 2>&1 || { cat "$work/package.log"; fail "the package did not build"; }
debs=("$build"/hd-tessaly-pro_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

root=$work/root
dpkg-deb -x "$deb" "$root"
program=$root/opt/hd-tessaly-pro
for file in TessalyPro tessaly-convert Upgrade format.dat Complete.wav Help.html data/oldfilm.dat \
    LibAV/libtessaly_engine.so pictures/splash.png; do
  [ -e "$program/$file" ] || fail "opt/hd-tessaly-pro/$file is missing"
done
for file in Output Snapshot Merge UpdateStaging Setup.ini User.ini Uninstall Uninstall.txt; do
  [ ! -e "$program/$file" ] || fail "opt/hd-tessaly-pro/$file belongs to a program folder at run time, not to the package"
done
[ "$(readlink "$root/usr/bin/tessaly-convert")" = /opt/hd-tessaly-pro/tessaly-convert ] \
  || fail "usr/bin/tessaly-convert is not the link to the installed converter"
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/hd-tessaly-pro.png" ] || fail "no ${size}x${size} icon"
done
entry=$root/usr/share/applications/hd-tessaly-pro.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=/opt/hd-tessaly-pro/TessalyPro %F' "$entry" || fail "the desktop entry does not start the installed program with files"

# The dependencies come from the binaries: the media, Qt and C++ libraries.
depends=$(dpkg-deb -f "$deb" Depends)
for library in libavcodec libavformat libqt6widgets6 libqt6network6 libstdc++6 libsdl2-2.0-0; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *fonts-wqy-microhei* ]] || fail "Recommends lacks the captions' font"

# The unpacked converter works from its own folder: the catalog, the
# engine library and the shipped clip it converts.
profiles=$("$program/tessaly-convert" --list-profiles)
[ "$(printf '%s\n' "$profiles" | wc -l)" -ge 100 ] || fail "tessaly-convert --list-profiles listed too little: $profiles"
mkdir -p "$work/out"
"$program/tessaly-convert" --profile "AVI Video (XviD)" -o "$work/out" --clip-end 00:00:01 \
  "$program/data/oldfilm.dat" >"$work/convert.log" 2>&1 || { cat "$work/convert.log"; fail "the conversion failed"; }
converted=("$work"/out/*)
[ ${#converted[@]} -eq 1 ] && [ -s "${converted[0]}" ] || fail "the conversion wrote no output: ${converted[*]}"

# Errors fail the check; warnings and notes are shown.
lintian --fail-on error --tag-display-limit 0 "$deb" || fail "lintian reports errors"
echo "package ${deb##*/} checked"
