# Puts a built module into the bundle without touching the file a running host has mapped: the new
# module is copied beside the old one under a name of its own and renamed over it, so that the old
# file stays whole for whoever holds it and the name holds the whole new module at once.
#   cmake -DMODULE=<built module> -DINTO=<path in the bundle> -P PutModule.cmake
if(NOT MODULE OR NOT INTO)
  message(FATAL_ERROR "PutModule.cmake needs -DMODULE=<built module> and -DINTO=<path in the bundle>")
endif()
get_filename_component(folder "${INTO}" DIRECTORY)
get_filename_component(name "${INTO}" NAME)
file(MAKE_DIRECTORY "${folder}")
set(beside "${folder}/.${name}.new")
file(REMOVE "${beside}")
file(COPY_FILE "${MODULE}" "${beside}" RESULT copied)
if(NOT copied STREQUAL "0")
  file(REMOVE "${beside}")
  message(FATAL_ERROR "The module ${MODULE} could not be copied into ${folder}: ${copied}")
endif()
file(RENAME "${beside}" "${INTO}" RESULT renamed)
if(NOT renamed STREQUAL "0")
  file(REMOVE "${beside}")
  message(FATAL_ERROR "The module could not be renamed over ${INTO}: ${renamed}")
endif()
