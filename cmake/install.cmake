# What a user gets: the programs, the sample preferences, the manual pages,
# the desktop entries with their icons and the bash completion, installed under
# the GNU directories, and the same as a Debian package (cpack -G DEB).
include(GNUInstallDirs)

# `cmake --build build --target programs` builds the programs without the
# tests and benchmarks.
set(programs varnek pmdesk pmcontrol)
add_custom_target(programs)
add_dependencies(programs ${programs})
install(TARGETS ${programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(VARNEK_SAMPLES_FILE ${CMAKE_INSTALL_FULL_DATADIR}/varnek/varnek.ini)
install(FILES ${CMAKE_SOURCE_DIR}/samples/varnek.ini DESTINATION ${CMAKE_INSTALL_DATADIR}/varnek)

set(packaging ${CMAKE_SOURCE_DIR}/packaging)

# The manual pages and the changelog, made with the version (and the
# samples' place) put in, and installed compressed as Debian wants them:
# gzip -n keeps the name and time out, so a rebuild gives the same bytes.
set(compressed_docs)
function(varnek_compressed_doc template made destination)
  configure_file(${template} ${made} @ONLY)
  add_custom_command(OUTPUT ${made}.gz
    COMMAND gzip -n -9 -f -k ${made}
    DEPENDS ${made}
    COMMENT "Compressing ${made}"
    VERBATIM)
  install(FILES ${made}.gz DESTINATION ${destination})
  set(compressed_docs ${compressed_docs} ${made}.gz PARENT_SCOPE)
endfunction()
foreach(page varnek pmdesk pmcontrol)
  varnek_compressed_doc(${packaging}/${page}.1.in ${CMAKE_BINARY_DIR}/man/${page}.1 ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
# A native package's history, where Debian looks for it.
varnek_compressed_doc(${packaging}/changelog.in ${CMAKE_BINARY_DIR}/doc/changelog ${CMAKE_INSTALL_DATADIR}/doc/varnek)
add_custom_target(docs ALL DEPENDS ${compressed_docs})
add_dependencies(programs docs)

install(FILES ${packaging}/varnek.desktop ${packaging}/pmcontrol.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres show, under the component id chosen for Varnek.
set(VARNEK_APPSTREAM_ID org.varnek.varnek)
configure_file(${packaging}/varnek.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/metainfo/${VARNEK_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/metainfo/${VARNEK_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${packaging}/completion/varnek ${packaging}/completion/pmdesk ${packaging}/completion/pmcontrol
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The icons in the sizes the menus ask for, made from each program's icon
# resource; the programs target makes them, so scripts/run leaves none out.
set(icon_files)
foreach(program varnek pmcontrol)
  if(program STREQUAL varnek)
    set(icon_source ${CMAKE_SOURCE_DIR}/res/varnek.ico.txt)
  else()
    set(icon_source ${CMAKE_SOURCE_DIR}/src/pmcontrol/res/pmcontrol.ico.txt)
  endif()
  foreach(size 32 64 128)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/${program}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND iconpng ${icon_source} ${size} ${png}
      DEPENDS iconpng ${icon_source}
      COMMENT "Making the ${size}x${size} icon of ${program}"
      VERBATIM)
    list(APPEND icon_files ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endforeach()
add_custom_target(icons ALL DEPENDS ${icon_files})
add_dependencies(programs icons)

include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
