# The Debian package: cpack -G DEB in the build folder makes
# varnek_<version>_<arch>.deb holding exactly what `cmake --install` puts
# in place, with its library dependencies found by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnek)
set(CPACK_PACKAGE_VERSION ${VARNEK_VERSION})
set(CPACK_PACKAGE_VENDOR "The Varnek project")
set(CPACK_PACKAGE_CONTACT "Varnek maintainers <maintainers@users.noreply.c-seed-2a5aa0e1.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "save and restore desktop colour and control-panel preferences")
# One line of the control file each, so that none is wider than 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Varnek saves the 32 system colours and six control-panel values of its"
  "own desktop (a Presentation Manager stand-in shared by every program"
  "started on it) as named preferences in a text file, and restores them at"
  "once, from its window or from the command line.  pmcontrol, the desktop's"
  "Control Panel, edits them with a preview; pmdesk shows and changes the"
  "desktop's live settings from a script.")
# The package holds the layout this build was configured for, so the paths
# built into the programs and the manual page are the ones it installs;
# configure with -DCMAKE_INSTALL_PREFIX=/usr for a system package.  cpack
# refuses one configured for /usr/local, which belongs to the machine's
# administrator, not to packages (see package_prefix.cmake).
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_prefix.cmake)
# Folders in the package as Debian has them, whatever the builder's umask.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_STRIP_FILES ON)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/packaging/copyright)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window module lives in the package's own library folder.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${CMAKE_INSTALL_FULL_LIBDIR}/varnek)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")
include(CPack)

# The copyright file Debian places beside every package's documentation.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/varnek)
