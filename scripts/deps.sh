#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that are missing: those that building and running the programs
# need; with --test also those that the tests, benchmarks and fuzzing need; and those named as
# arguments (scripts/windows.sh names what the Windows build needs).
#
#   scripts/deps.sh [--test] [PACKAGE...]
set -euo pipefail

# Building (without the tests and benchmarks) and running the drill and the trim tool.
run_packages=(
    build-essential cmake ninja-build
    qt6-base-dev qt6-qpa-plugins
    # stand-ins for the drill window's Windows faces
    fonts-liberation2 fonts-dejavu-core fonts-liberation fonts-inconsolata fonts-urw-base35
)

# The tests, the benchmarks and the fuzz targets.
test_packages=(
    pkg-config libgtest-dev libbenchmark-dev
    xvfb xauth xdotool xclip imagemagick
    # the benchmark that waits for a window on the X server
    libx11-dev
    # a window manager for the end-to-end checks of the window frame and placement, xprop, and
    # wmctrl to maximise a window there
    openbox x11-utils wmctrl
    # fc-list: the face list's test asks fontconfig which families are installed
    fontconfig
    # the accessibility tests (the platform's accessibility bridge), the install and package
    # checks, and a desktop launcher (gio) for starting the installed entries
    qt6-base-private-dev desktop-file-utils appstream dpkg-dev libglib2.0-bin
    # the screen reader test: Orca with its speech (speech-dispatcher and espeak-ng, into a null
    # sound device), its own session bus (dbus-launch) and accessibility bus, and AT-SPI for
    # Python; the AT-SPI constants for the drill's spoken notices
    orca python3-pyatspi speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
    dbus-x11 libatspi2.0-dev
    # the package's lint, and the manual pages' rendering and lint
    lintian man-db mandoc
    # the fuzz targets: clang with libFuzzer and its sanitizer runtimes
    clang libclang-rt-14-dev
    # locales to run the tests under another LANG (en_US.UTF-8, de_DE.UTF-8) by hand
    locales-all
    # the catalogue's audit: node for its checker, and a word list in the reformed spelling
    nodejs wngerman
)

packages=("${run_packages[@]}")
if [ "${1:-}" = --test ]; then
    packages+=("${test_packages[@]}")
    shift
fi
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
