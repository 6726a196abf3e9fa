# SPDX-License-Identifier: GPL-3.0-or-later
# Runs as part of the install: writes each desktop entry template (NAME.desktop.in) with the
# absolute folders of the prefix being installed to, then installs it into share/applications.
# Set by the install rules: FLEXORIA_BINDIR and FLEXORIA_DATADIR (relative to the prefix or
# absolute), FLEXORIA_ENTRIES (the templates) and FLEXORIA_ENTRY_FOLDER (where to write them).

foreach(kind BINDIR DATADIR)
    if(IS_ABSOLUTE "${FLEXORIA_${kind}}")
        set(full_${kind} "${FLEXORIA_${kind}}")
    else()
        set(full_${kind} "${CMAKE_INSTALL_PREFIX}/${FLEXORIA_${kind}}")
    endif()
endforeach()

# The names the templates use.
set(FLEXORIA_BIN_DIR "${full_BINDIR}")
set(FLEXORIA_DATA_DIR "${full_DATADIR}/flexoria")

# One folder per destination, so that installs to different places may run at the same time.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(folder "${FLEXORIA_ENTRY_FOLDER}/${destination}")
foreach(template IN LISTS FLEXORIA_ENTRIES)
    get_filename_component(entry "${template}" NAME_WLE)
    configure_file("${template}" "${folder}/${entry}" @ONLY)
    file(INSTALL DESTINATION "${full_DATADIR}/applications" TYPE FILE FILES "${folder}/${entry}")
endforeach()
