# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack: the names that hold the package's version, from the version it packages.
set(CPACK_PACKAGE_FILE_NAME "Flexoria-${CPACK_PACKAGE_VERSION}-win64")
set(CPACK_NSIS_PACKAGE_NAME "Flexoria ${CPACK_PACKAGE_VERSION}")
