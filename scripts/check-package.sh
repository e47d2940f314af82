#!/usr/bin/env bash
# Builds the Debian package in the given build folder and checks it: the
# files it holds, the unpacked command-line converter listing the profiles
# and converting a short clip, the desktop entry, the AppStream metainfo,
# the manual pages, the bash completion, the windowed program starting
# unpacked under Xvfb, and lintian without errors or warnings.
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
    LibAV/libtessaly_engine.so pictures/splash.png data/package-managed; do
  [ -e "$program/$file" ] || fail "opt/hd-tessaly-pro/$file is missing"
done
for file in Output Snapshot Merge UpdateStaging Setup.ini User.ini Uninstall Uninstall.txt; do
  [ ! -e "$program/$file" ] || fail "opt/hd-tessaly-pro/$file belongs to a program folder at run time, not to the package"
done
[ "$(readlink "$root/usr/bin/tessaly-convert")" = /opt/hd-tessaly-pro/tessaly-convert ] \
  || fail "usr/bin/tessaly-convert is not the link to the installed converter"
[ "$(readlink "$root/usr/bin/hd-tessaly-pro")" = /opt/hd-tessaly-pro/TessalyPro ] \
  || fail "usr/bin/hd-tessaly-pro is not the link to the installed program"
for size in 16 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/hd-tessaly-pro.png" ] || fail "no ${size}x${size} icon"
done
svg=$root/usr/share/icons/hicolor/scalable/apps/hd-tessaly-pro.svg
file -b "$svg" | grep -q 'SVG' || fail "no scalable icon: $(file -b "$svg" 2>&1)"
entry=$root/usr/share/applications/hd-tessaly-pro.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Exec=hd-tessaly-pro %F' "$entry" || fail "the desktop entry does not start the installed program with files"
grep -qx 'StartupWMClass=hd-tessaly-pro' "$entry" || fail "the desktop entry names no window class"
grep -qx 'InitialPreference=1' "$entry" || fail "the desktop entry does not leave the default opener to a player"
mime=$(sed -n 's/^MimeType=//p' "$entry")
for type in video/webm video/mp4 video/x-m4v audio/x-opus+ogg video/dv audio/x-aiff video/x-ms-wmv video/x-flv \
    video/mp2t video/ogg video/3gpp; do
  [[ ";$mime" == *";$type;"* ]] || fail "the desktop entry does not open $type"
done

metainfo=$root/usr/share/metainfo/com.brixelsoft.tessalypro.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" || fail "the AppStream metainfo does not validate"
grep -q '<launchable type="desktop-id">hd-tessaly-pro.desktop</launchable>' "$metainfo" \
  || fail "the metainfo does not name the desktop entry"

# The manual pages render without warnings and tell the exit codes.
for page in hd-tessaly-pro tessaly-convert; do
  gz=$root/usr/share/man/man1/$page.1.gz
  [ -f "$gz" ] || fail "no manual page of $page"
  warnings=$(MANWIDTH=80 man --warnings -l "$gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page of $page has warnings: $warnings"
  MANWIDTH=80 man -l "$gz" 2>/dev/null | grep -q "EXIT STATUS" || fail "the manual page of $page does not render"
done
manual=$(MANWIDTH=80 man -l "$root/usr/share/man/man1/tessaly-convert.1.gz" 2>/dev/null)
while read -r option kind; do
  [[ $option == --* ]] || continue
  grep -qF -- "$option" <<<"$manual" || fail "the manual page of tessaly-convert does not tell $option"
done < <("$program/tessaly-convert" --list-options)

# The completion loads in bash and completes a profile name and an option.
completion=$root/usr/share/bash-completion/completions/tessaly-convert
completed=$(bash -c 'source "$1" || exit 1
  COMP_WORDS=("$2" --profile "AVI Video (X"); COMP_CWORD=2; _tessaly_convert; printf "%s\n" "${COMPREPLY[@]}"
  COMP_WORDS=("$2" --name-pat); COMP_CWORD=1; _tessaly_convert; printf "%s\n" "${COMPREPLY[@]}"' \
  bash "$completion" "$program/tessaly-convert") || fail "the bash completion does not load"
grep -qxF 'AVI\ Video\ \(XviD\)' <<<"$completed" || fail "the completion does not complete a profile name: $completed"
grep -qx -- '--name-pattern' <<<"$completed" || fail "the completion does not complete an option: $completed"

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

# The windowed program starts from the unpacked package under Xvfb, its
# window carrying the class the desktop entry names.
gui_home=$work/home
mkdir -p "$gui_home" "$work/runtime"
chmod 700 "$work/runtime"
started=$(HOME=$gui_home XDG_CONFIG_HOME=$gui_home/.config XDG_RUNTIME_DIR=$work/runtime SDL_AUDIODRIVER=dummy \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  "$1" & pid=$!
  for _ in $(seq 60); do
    # xwininfo lists each window with its name and class.
    window=$(xwininfo -root -tree 2>/dev/null | grep -F "\"HD Tessaly Pro\": (\"hd-tessaly-pro\"")
    [ -n "$window" ] && break
    sleep 0.5
  done
  echo "$window"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  true' bash "$root$(readlink "$root/usr/bin/hd-tessaly-pro")" 2>&1) || true
[[ $started == *'("hd-tessaly-pro" "HD Tessaly Pro")'* ]] || fail "the unpacked hd-tessaly-pro showed no window of its class: $started"

# Errors and warnings fail the check; notes are shown.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian reports errors or warnings"
echo "package ${deb##*/} checked"
