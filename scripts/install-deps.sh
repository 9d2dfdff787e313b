#!/usr/bin/env bash
# Installs, with apt, every Debian package the build, the tests and the
# programs need, skipping what is already present. Safe to run repeatedly.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n
  libicu-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-plugins-ugly gstreamer1.0-libav
  fonts-noto-cjk fontconfig
  xvfb xauth x11-utils imagemagick
  poppler-utils
  desktop-file-utils appstream libxml2-utils
  sox lame
  clang libclang-rt-14-dev clang-format
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The programs ask for the fonts 宋体 and 黑体 by name; map them to the CJK fonts.
conf=/etc/fonts/conf.d/64-orvane-cjk-aliases.conf
if [ ! -f "$conf" ]; then
  if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
  $SUDO install -m 644 "$(dirname "$0")/fonts/64-orvane-cjk-aliases.conf" "$conf"
  $SUDO fc-cache -f >/dev/null 2>&1 || true
fi
