# SPDX-License-Identifier: GPL-3.0-or-later
# The build for the browser: the drill and the trim tool from the same sources as on the desktop,
# and the static site that serves them (packaging/web). The tests run in the desktop build; the
# browser's own check drives this site (packaging/web/tests).
find_package(Qt6 6.4 REQUIRED COMPONENTS Core Gui Widgets)
set(BUILD_TESTING OFF)
set(FLEXORIA_CATALOGUE "" CACHE FILEPATH
    "The default catalogue, written by the generator built for this machine")
if(NOT FLEXORIA_CATALOGUE)
    message(FATAL_ERROR "A web build needs -DFLEXORIA_CATALOGUE=<native build>/data/Verb12Data.txt")
endif()

add_subdirectory(verbdata)
add_subdirectory(common)
add_subdirectory(launch)
add_subdirectory(drill)
add_subdirectory(trim)
add_subdirectory(packaging/web)
