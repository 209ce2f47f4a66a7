# Read by cpack before it makes a package: a Debian package configured for
# /usr/local (CMake's default prefix) would put its files where only the
# machine's administrator installs, with the programs, manual page and
# window module pointing there, so cpack stops and says how to configure
# it.  `cpack -D VARNEK_PACKAGE_ANY_PREFIX=ON` makes one anyway (the tests
# check a package of their own build that way).
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_PACKAGING_INSTALL_PREFIX MATCHES "^/usr/local(/|$)"
   AND NOT VARNEK_PACKAGE_ANY_PREFIX)
  message(FATAL_ERROR
    "this build is configured for ${CPACK_PACKAGING_INSTALL_PREFIX}, which is no place for a "
    "Debian package; configure a build for the package with -DCMAKE_INSTALL_PREFIX=/usr "
    "(README.md, \"Install it\"), or give cpack -D VARNEK_PACKAGE_ANY_PREFIX=ON to make it anyway")
endif()
