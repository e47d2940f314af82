#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, run and test.
# Safe to run again; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
  # The windows' translations: lrelease at build time, lupdate to refresh
  # the .ts files; Qt's own translations for its dialogs' buttons.
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools qt6-translations-l10n
  libavformat-dev libavcodec-dev libavutil-dev libavfilter-dev
  libswscale-dev libswresample-dev libavdevice-dev
  libsdl2-dev libsimpleini-dev libicu-dev libsodium-dev
  # The converter's JSON; the scalable icon drawn by the picture generator.
  nlohmann-json3-dev qt6-svg-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  python3 openssl
  # scripts/check-format.sh: the formatter the tree is held to.
  clang-format-14
  xvfb xauth fonts-dejavu-core
  # scripts/check-accessibility.sh: the accessibility bus and its Python client.
  xdotool dbus at-spi2-core python3-pyatspi
  # The effect window's captions end in a full-width colon, which DejaVu lacks.
  fonts-wqy-microhei
  ffmpeg
  dpkg-dev file desktop-file-utils lintian
  # The package check: metainfo, manual pages, the window's class under Xvfb.
  appstream man-db x11-utils
)

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "All build dependencies are installed."
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
