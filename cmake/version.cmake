# The version, once: project(VERSION) in the top CMakeLists.txt.  Everything
# that names it (the programs' --version, the About box and the help text,
# the manual pages, the AppStream data, the changelog's top entry and the
# package) is made from VARNEK_VERSION here.
set(VARNEK_VERSION ${PROJECT_VERSION})

# The release's date, 2027-01-03, in seconds since 1970 so that CMake can
# write it in both forms asked for: the changelog's (RFC 2822) and
# AppStream's (ISO 8601).  A packager's SOURCE_DATE_EPOCH is kept.
set(VARNEK_RELEASE_EPOCH 1798934400)
set(packager_epoch "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VARNEK_RELEASE_EPOCH})
string(TIMESTAMP VARNEK_RELEASE_DATE "%Y-%m-%d" UTC)
string(TIMESTAMP VARNEK_RELEASE_DATE_RFC2822 "%a, %d %b %Y %H:%M:%S +0000" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${packager_epoch}")

# varnek_version.h for the programs' C and C++ code and the resource scripts.
set(VARNEK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/varnek_version.h.in ${VARNEK_GENERATED_DIR}/varnek_version.h @ONLY)
add_library(varnek_version INTERFACE)
target_include_directories(varnek_version INTERFACE ${VARNEK_GENERATED_DIR})
