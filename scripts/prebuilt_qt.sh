# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts/windows.sh and scripts/web.sh: the Qt a cross build uses, from the cache, or
# unpacked from the prebuilt archive of ../shared/toolchains when its recipe is ours word for word,
# or built from Debian's source. The sourcing script sets $toolchains, $recipe (its recipe), $qt
# (the cache folder for that recipe) and $configure_only, and defines build_qt_from_source.

# Unpacks $toolchains/NAME.tar.xz into $qt when $toolchains/NAME.recipe is $recipe, word for word,
# and the archive is the one its checksum names.
unpack_prebuilt_qt() { # NAME WHAT
    local archive=$toolchains/$1.tar.xz
    [ -f "$archive" ] && cmp -s "$toolchains/$1.recipe" "$recipe" || return 1
    (cd "$toolchains" && sha256sum --quiet -c "$1.tar.xz.sha256") || return 1
    echo "Unpacking Qt for $2 from $archive"
    rm -rf "$qt.partial"
    mkdir -p "$qt.partial"
    tar -xJf "$archive" -C "$qt.partial"
    cp "$recipe" "$qt.partial/flexoria.recipe"
    mv "$qt.partial" "$qt"
}

# Makes $qt ready, whichever way: a folder with the recipe in it is ready.
provide_qt() { # NAME WHAT
    if $configure_only; then
        build_qt_from_source
    elif [ ! -f "$qt/flexoria.recipe" ]; then
        unpack_prebuilt_qt "$1" "$2" || build_qt_from_source
    fi
    echo "Qt for $2: $qt"
}
