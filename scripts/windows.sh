#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Flexoria for Windows, cross-built on Debian 12: installs what is missing, gets Qt for Windows
# (once, into a cache folder outside the repository), cross-builds flexoria.exe,
# flexoria-trim.exe and flexoria-make-catalogue.exe into build-windows/, makes the installer
# Flexoria-<version>-win64.exe and the portable zip beside them, and runs the Windows tests under
# wine (the unit and window tests, then install, drill, trim and uninstall under Xvfb).
#
# Qt: the cache folder is $FLEXORIA_CACHE (default ~/.cache/flexoria), one folder per recipe
# (packaging/windows/qt-6.4.2-mingw64.recipe: Qt's version, the compilers and the configure flags;
# the folder's name holds a hash of its text). Without that folder, a prebuilt Qt in
# $FLEXORIA_TOOLCHAINS (default ../shared/toolchains beside the repository) is unpacked when its
# recipe text is the same as ours; otherwise Qt is built from Debian's source (about 40 minutes on
# two cores).
#
# Options: --qt-configure-only fetches Qt's source and configures it, then stops (a check of the
# path from source); --no-tests stops after the packages.
# Build folders: $WINDOWS_BUILD_DIR (build-windows/), and $BUILD_DIR (build/), where the generator
# built for this machine writes the catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WINDOWS_BUILD_DIR:-$root/build-windows}
native=${BUILD_DIR:-$root/build}
cache=${FLEXORIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flexoria}
toolchains=${FLEXORIA_TOOLCHAINS:-$root/../shared/toolchains}
windows=$root/packaging/windows
recipe=$windows/qt-6.4.2-mingw64.recipe
qt_source_version=6.4.2+dfsg-10

configure_only=false
run_tests=true
for argument in "$@"; do
    case $argument in
    --qt-configure-only) configure_only=true ;;
    --no-tests) run_tests=false ;;
    *) echo "usage: $0 [--qt-configure-only] [--no-tests]" >&2; exit 2 ;;
    esac
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What the Windows build needs besides what the Linux build does: the MinGW-w64 compilers (posix
# thread model), NSIS, wine, and for Qt from source dpkg-dev (apt-get source) and xz.
"$root/scripts/deps.sh" --test g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev nsis wine wine64 xz-utils dpkg-dev \
    qt6-base-dev-tools googletest

# The configure flags of the recipe: every -D and -G argument it lists.
recipe_flags() {
    grep -oE -- '-G Ninja|-D[A-Za-z0-9_]+=[^ ]+' "$recipe" | sed 's/^-G Ninja$/-GNinja/'
}

key=$(sha256sum "$recipe" | cut -c1-16)
qt=$cache/qt-6.4.2-mingw64-$key

# Builds Qt for Windows from Debian's source into $qt, following the recipe.
build_qt_from_source() {
    local work=$cache/qt-source-$key
    echo "Building Qt for Windows from Debian's source in $work (about 40 minutes on two cores)"
    mkdir -p "$work"
    if ! ls -d "$work"/qt6-base-*/ >/dev/null 2>&1; then
        if ! apt-get source --print-uris "qt6-base=$qt_source_version" >/dev/null 2>&1; then
            # The source archive: a deb-src entry beside each deb entry of Debian's sources.
            as_root sh -c "sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                > /etc/apt/sources.list.d/flexoria-deb-src.sources"
            as_root apt-get update -qq
        fi
        # Fetched and unpacked with Debian's patches applied.
        (cd "$work" && apt-get source -qq "qt6-base=$qt_source_version")
    fi
    local source
    source=$(ls -d "$work"/qt6-base-*/ | head -1)
    local flags
    mapfile -t flags < <(recipe_flags)
    cmake -S "$source" -B "$work/build" "${flags[@]}" \
        -DCMAKE_TOOLCHAIN_FILE="$windows/mingw-w64.cmake" -DCMAKE_INSTALL_PREFIX="$qt.partial"
    $configure_only && { echo "Qt's source is configured in $work/build; stopping there."; exit 0; }
    cmake --build "$work/build" -j "$(nproc)"
    rm -rf "$qt.partial"
    cmake --install "$work/build"
    x86_64-w64-mingw32-strip --strip-unneeded "$qt.partial"/bin/*.dll "$qt.partial"/plugins/*/*.dll
    cp "$recipe" "$qt.partial/flexoria.recipe"
    mv "$qt.partial" "$qt"
    rm -rf "$work"
}

source "$root/scripts/prebuilt_qt.sh"
provide_qt qt-6.4.2-mingw64 Windows

# The catalogue is written by the generator built for this machine.
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" --target catalogue

# -O2 as in the Linux build: GCC 12's -O3 warns falsely about std::string's memcpy (-Wrestrict).
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$windows/mingw-w64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DFLEXORIA_WERROR=ON -DFLEXORIA_BENCHMARKS=OFF \
    -DFLEXORIA_NATIVE_GENERATOR="$native/data/flexoria-make-catalogue" >/dev/null
cmake --build "$build" -j "$(nproc)"
(cd "$build" && cpack -G "NSIS;ZIP" >/dev/null)
ls -l "$build"/Flexoria-*-win64.exe "$build"/Flexoria-*-win64.zip

$run_tests || exit 0
# The programs' tests under wine, then the installer end to end under Xvfb.
# The tests that need Linux (those that run the programs from bash, and the catalogue's audit)
# are declared for Linux only where they stand; catalogue_windows_generator compares the
# catalogue's bytes here instead. The window tests run on
# the offscreen platform with the font folder that the build makes (build-windows/fonts, the
# Linux stand-ins of the Windows faces among them); the one check that asks fontconfig skips
# itself on Windows.
# The home folder is listed before and after them: wine's menu builder and the desktop's caches
# write there, and the tests may leave nothing.
home_before=$(mktemp)
trap 'rm -f "$home_before"' EXIT
"$root/scripts/home_listing.sh" >"$home_before"
# The wine prefix is made once before the tests, which would otherwise wait for it in turn.
"$build/wine-run.sh" cmd /c exit >/dev/null 2>&1
status=0
(cd "$build" && ctest --output-on-failure -j "$(nproc)") || status=1
echo "The home folder as the Windows tests found it:"
"$root/scripts/home_listing.sh" | diff "$home_before" - || { echo "changed (above)"; status=1; }
exit $status
