# What a user gets: the programs.  `cmake --build build --target programs`
# builds them without the tests and benchmarks.
set(VARNEK_PROGRAMS varnek pmdesk)
if(TARGET pmcontrol)
  list(APPEND VARNEK_PROGRAMS pmcontrol)
endif()
add_custom_target(programs DEPENDS ${VARNEK_PROGRAMS})
