#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Flexoria in the browser, built with Qt for WebAssembly on Debian 12: installs what is missing,
# gets Qt for WebAssembly (once, into a cache folder outside the repository), builds the drill and
# the trim tool into build-web/ and gathers the static site in build-web/site/: a start page, both
# programs, the default catalogue compressed, and the licence notes. Any web server can serve
# that folder as it is.
#
# Qt: the cache folder is $FLEXORIA_CACHE (default ~/.cache/flexoria), one folder per recipe
# (packaging/web/qt-6.4.2-wasm.recipe: Qt's version, the compilers and the configure flags; the
# folder's name holds a hash of its text). Without that folder, a prebuilt Qt in
# $FLEXORIA_TOOLCHAINS (default ../shared/toolchains beside the repository) is unpacked when its
# recipe text is the same as ours; otherwise Qt is built from Debian's source (about 30 CPU
# minutes).
#
# Options: --serve serves the site on 127.0.0.1 after the build and prints its address (the port
# is $FLEXORIA_WEB_PORT, or a free one); --check runs the browser check after the build
# (packaging/web/tests: headless Chromium driven by puppeteer-core, which is installed from the
# lock file into the cache folder, and the trim tool's download compared with the desktop tool's
# file; $WEB_SCREENSHOTS, when set, is where it puts its screenshots); --qt-configure-only fetches Qt's source and configures
# it, then stops (a check of the path from source).
# Build folders: $WEB_BUILD_DIR (build-web/), and $BUILD_DIR (build/), where the generator built
# for this machine writes the catalogue.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WEB_BUILD_DIR:-$root/build-web}
native=${BUILD_DIR:-$root/build}
cache=${FLEXORIA_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/flexoria}
toolchains=${FLEXORIA_TOOLCHAINS:-$root/../shared/toolchains}
web=$root/packaging/web
recipe=$web/qt-6.4.2-wasm.recipe
qt_source_version=6.4.2+dfsg-10

configure_only=false
serve=false
check=false
for argument in "$@"; do
    case $argument in
    --serve) serve=true ;;
    --check) check=true ;;
    --qt-configure-only) configure_only=true ;;
    *) echo "usage: $0 [--serve] [--check] [--qt-configure-only]" >&2; exit 2 ;;
    esac
done

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# What the web build needs besides what the Linux build does: emscripten, Qt's host tools, node
# for the server, Chromium for the check, and for Qt from source dpkg-dev (apt-get source) and xz;
# for the check also what the tests need (Xvfb, xdotool).
test_packages=()
$check && test_packages=(--test)
"$root/scripts/deps.sh" "${test_packages[@]}" emscripten qt6-base-dev-tools nodejs chromium xz-utils dpkg-dev

key=$(sha256sum "$recipe" | cut -c1-16)
qt=$cache/qt-6.4.2-wasm-$key

# Qt 6.4 looks for an emsdk; Debian's emscripten has none. The shim is one: the settings file
# naming the folder of emcc, and that folder with links to Debian's tools.
shim=$cache/emsdk-shim
make_shim() {
    mkdir -p "$shim/emscripten"
    echo "EMSCRIPTEN_ROOT = 'emscripten'" >"$shim/.emscripten"
    ln -sfn /usr/bin/emcc "$shim/emscripten/emcc"
    ln -sfn /usr/bin/em++ "$shim/emscripten/em++"
    ln -sfn /usr/share/emscripten/cmake "$shim/emscripten/cmake"
    ln -sfn /usr/share/emscripten/emranlib.py "$shim/emscripten/emranlib.py"
}
make_shim
export EMSDK=$shim
# emcc's JavaScript optimiser needs Debian's node-acorn, which another node does not find.
export NODE_PATH=/usr/share/nodejs

# The configure flags of the recipe: every -D and -G argument it lists.
recipe_flags() {
    grep -oE -- '-G Ninja|-D[A-Za-z0-9_]+=[^ ]+' "$recipe" | sed 's/^-G Ninja$/-GNinja/'
}

# Builds Qt for WebAssembly from Debian's source into $qt, following the recipe.
build_qt_from_source() {
    local work=$cache/qt-wasm-source-$key
    echo "Building Qt for WebAssembly from Debian's source in $work (about 30 CPU minutes)"
    mkdir -p "$work"
    if ! ls -d "$work"/qt6-base-*/ >/dev/null 2>&1; then
        if ! apt-get source --print-uris "qt6-base=$qt_source_version" >/dev/null 2>&1; then
            # The source archive: a deb-src entry beside each deb entry of Debian's sources.
            as_root sh -c "sed 's/^Types: deb\$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
                > /etc/apt/sources.list.d/flexoria-deb-src.sources"
            as_root apt-get update -qq
        fi
        (cd "$work" && apt-get source -qq "qt6-base=$qt_source_version")
    fi
    local source
    source=$(ls -d "$work"/qt6-base-*/ | head -1)
    local flags
    mapfile -t flags < <(recipe_flags)
    cmake -S "$source" -B "$work/build" "${flags[@]}" \
        -DCMAKE_INSTALL_PREFIX="$qt.partial"
    $configure_only && { echo "Qt's source is configured in $work/build; stopping there."; exit 0; }
    cmake --build "$work/build" -j "$(nproc)"
    rm -rf "$qt.partial"
    cmake --install "$work/build"
    rm -rf "$qt.partial/doc"
    # qmake finds its prefix and the host Qt wherever the folder is moved to.
    cat >"$qt.partial/bin/target_qt.conf" <<EOF
[Paths]
Prefix=../
HostPrefix=../
HostData=.
HostBinaries=/usr/lib/qt6/bin
HostLibraries=/usr/lib/x86_64-linux-gnu
HostLibraryExecutables=/usr/lib/qt6/libexec
EOF
    cp "$recipe" "$qt.partial/flexoria.recipe"
    mv "$qt.partial" "$qt"
    rm -rf "$work"
}

source "$root/scripts/prebuilt_qt.sh"
provide_qt qt-6.4.2-wasm WebAssembly

# The catalogue is written by the generator built for this machine; the check compares with the
# desktop trim tool.
cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" --target catalogue $($check && echo flexoria-trim)

"$qt/bin/qt-cmake" -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DFLEXORIA_WERROR=ON -DFLEXORIA_CATALOGUE="$native/data/Verb12Data.txt" >/dev/null
cmake --build "$build" -j "$(nproc)" --target web_site
du -sh "$build/site"

if $check; then
    # puppeteer-core as the lock file pins it, installed once per lock file.
    tests=$web/tests
    modules=$cache/node-$(sha256sum "$tests/package-lock.json" | cut -c1-16)
    if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
        # Debian's node comes without npm; another node (nodesource's) brings its own.
        command -v npm >/dev/null || "$root/scripts/deps.sh" npm
        rm -rf "$modules.partial"
        mkdir -p "$modules.partial"
        cp "$tests/package.json" "$tests/package-lock.json" "$modules.partial/"
        # npm keeps its download cache and logs in the cache folder, not in the home folder.
        (cd "$modules.partial" && npm_config_cache="$cache/npm" \
            npm ci --no-audit --no-fund --ignore-scripts >/dev/null)
        rm -rf "$modules"
        mv "$modules.partial" "$modules"
    fi
    bash "$tests/browser_check.sh" "$build/site" "$native/trim/flexoria-trim" \
        "$native/data/Verb12Data.txt" "$modules/node_modules" ${WEB_SCREENSHOTS:+"$WEB_SCREENSHOTS"}
fi

$serve || exit 0
exec node "$web/serve.mjs" "$build/site" "${FLEXORIA_WEB_PORT:-0}"
