# SPDX-License-Identifier: GPL-3.0-or-later
# What a build for Windows on this machine needs before the project's folders are added: the
# tests run under wine, GoogleTest built from source with the same compiler, and the catalogue
# written by the generator built for this machine (FLEXORIA_NATIVE_GENERATOR).
set(FLEXORIA_NATIVE_GENERATOR "" CACHE FILEPATH
    "flexoria-make-catalogue built for this machine: it writes the catalogue of the Windows build")
if(NOT FLEXORIA_NATIVE_GENERATOR)
    message(FATAL_ERROR "A Windows build needs -DFLEXORIA_NATIVE_GENERATOR=<native build>/data/flexoria-make-catalogue")
endif()

# Qt for Windows: its prefix holds bin/ (the DLLs) and plugins/.
get_filename_component(FLEXORIA_QT_WIN "${Qt6_DIR}/../../.." ABSOLUTE)
set(FLEXORIA_MINGW_RUNTIME_DIRS /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)
set(FLEXORIA_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(FLEXORIA_WINEPATH "Z:${FLEXORIA_QT_WIN}/bin")
foreach(folder IN LISTS FLEXORIA_MINGW_RUNTIME_DIRS)
    string(APPEND FLEXORIA_WINEPATH "\;Z:${folder}")
endforeach()
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${PROJECT_BINARY_DIR}/wine-run.sh @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_BINARY_DIR}/wine-run.sh)

# Qt's offscreen platform, which the window tests run on, reads its fonts on Windows from one
# folder (QT_QPA_FONTDIR) and has none without it. The folder holds links to this machine's
# TrueType and OpenType faces, the stand-ins that the Linux build draws the Windows faces with
# among them; each link's name starts with its font package's folder, since two packages
# (liberation, liberation2) hold files of the same name. URW's two symbol faces come in their
# Type 1 files: their OpenType files claim the Latin code page, and Qt's reader of the folder takes
# a face for a symbol face only by its Type 1 encoding or a symbol code page.
set(FLEXORIA_WINE_FONTS ${PROJECT_BINARY_DIR}/fonts)
set(symbol_faces StandardSymbolsPS D050000L)
file(REMOVE_RECURSE ${FLEXORIA_WINE_FONTS})
file(MAKE_DIRECTORY ${FLEXORIA_WINE_FONTS})
file(GLOB faces /usr/share/fonts/truetype/*/*.ttf /usr/share/fonts/truetype/*/*.otf
     /usr/share/fonts/opentype/*/*.otf)
foreach(symbol IN LISTS symbol_faces)
    list(FILTER faces EXCLUDE REGEX "/${symbol}\\.otf$")
    list(APPEND faces /usr/share/fonts/X11/Type1/${symbol}.pfb)
endforeach()
foreach(face IN LISTS faces)
    get_filename_component(package ${face} DIRECTORY)
    get_filename_component(package ${package} NAME)
    get_filename_component(name ${face} NAME)
    file(CREATE_LINK ${face} ${FLEXORIA_WINE_FONTS}/${package}-${name} SYMBOLIC)
endforeach()
set(FLEXORIA_QT_TEST_ENVIRONMENT "QT_QPA_FONTDIR=Z:${FLEXORIA_WINE_FONTS}")

if(BUILD_TESTING)
    # Debian's googletest package carries its source; no GoogleTest for Windows is packaged.
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest/googletest ${PROJECT_BINARY_DIR}/googletest
                     EXCLUDE_FROM_ALL SYSTEM)
endif()
