# The include check: every include of the tree stays inside the source root's folders. An include
# that climbs ("../forms/FormTable.h", "memAPI2/../forms/FormTable.h") or names an absolute path is
# found beside the including file, past the folder links through which a library sees only the
# folders it may use, so the layering would be passed by; and every quoted include of the system's
# own folders names its header from the source root with its folder ("memAPI2/CElement.h").
#
# Run as a script:  cmake -DROOT=<tree> -DFOLDERS=<folders> -DOWN_FOLDERS=<folders> [-DSTAMP=<file>] -P IncludeCheck.cmake
#   FOLDERS      the folders below ROOT whose sources are read (;-list, or ,-list on the command line)
#   OWN_FOLDERS  the system's own folders: the first part of each of their quoted includes is one of them
# Each fault is printed as "<file>:<line>: <what is wrong>"; any fault stops with an error. STAMP is
# written when there is none.

# The folders of the system's own code, and those around it whose sources are read too.
cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/IncludeDirective.cmake)
set(TOVRA_OWN_FOLDERS platform appserver imagelibrary memAPI2 TransportLayer KernelLayer Widgets forms WindowManager
  PlixPluginWrapper)
set(TOVRA_INCLUDE_CHECK_FOLDERS ${TOVRA_OWN_FOLDERS} host tests bench fuzz tools)
set(TOVRA_INCLUDE_CHECK_SUFFIXES cpp h hpp c cc inc)

# The faults of the tree's sources, one line each, in out.
function(tovra_include_faults out root folders own_folders)
  set(faults)
  foreach(folder IN LISTS folders)
    set(patterns)
    foreach(suffix IN LISTS TOVRA_INCLUDE_CHECK_SUFFIXES)
      list(APPEND patterns ${root}/${folder}/*.${suffix})
    endforeach()
    file(GLOB_RECURSE files ${patterns})
    list(SORT files)
    list(FIND own_folders ${folder} own)
    foreach(file IN LISTS files)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*(include|import)")
      if(NOT lines)
        continue()
      endif()
      # The line numbers: read once more whole when the file has includes, every character that a
      # list would take for its own made plain, one element a line.
      file(READ ${file} text)
      string(REGEX REPLACE "[][;\\]" "_" text "${text}")
      string(REPLACE "\n" ";" all "${text}")
      file(RELATIVE_PATH name ${root} ${file})
      set(number 0)
      foreach(line IN LISTS all)
        math(EXPR number "${number} + 1")
        if(NOT line MATCHES "${TOVRA_INCLUDE_DIRECTIVE}")
          continue()
        endif()
        set(quote "${CMAKE_MATCH_2}")
        set(path "${CMAKE_MATCH_3}")
        if(path MATCHES "^/" OR path MATCHES "^[A-Za-z]:")
          list(APPEND faults "${name}:${number}: the include \"${path}\" names an absolute path")
        elseif(path MATCHES "(^|/)\\.\\.(/|$)")
          list(APPEND faults "${name}:${number}: the include \"${path}\" climbs out of its folder")
        elseif(own GREATER_EQUAL 0 AND quote STREQUAL "\"")
          string(REGEX MATCH "^[^/]*" first "${path}")
          if(NOT path MATCHES "/" OR NOT first IN_LIST own_folders)
            list(APPEND faults "${name}:${number}: the include \"${path}\" does not name its header from the source root with its folder")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${out} ${faults} PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT ROOT)
    message(FATAL_ERROR "IncludeCheck.cmake: ROOT names no tree")
  endif()
  if(NOT DEFINED FOLDERS)
    set(FOLDERS ${TOVRA_INCLUDE_CHECK_FOLDERS})
  endif()
  if(NOT DEFINED OWN_FOLDERS)
    set(OWN_FOLDERS ${TOVRA_OWN_FOLDERS})
  endif()
  string(REPLACE "," ";" FOLDERS "${FOLDERS}")
  string(REPLACE "," ";" OWN_FOLDERS "${OWN_FOLDERS}")
  tovra_include_faults(faults "${ROOT}" "${FOLDERS}" "${OWN_FOLDERS}")
  if(faults)
    # One line a fault, as it stands (an error message would be wrapped).
    foreach(fault IN LISTS faults)
      message(NOTICE "${fault}")
    endforeach()
    list(LENGTH faults count)
    message(FATAL_ERROR "${count} include(s) leave the folders of the source root (listed above)")
  endif()
  if(STAMP)
    file(TOUCH ${STAMP})
  endif()
  return()
endif()

# In the build: the check runs whenever a source changes, and a fault fails the build.
set(tovra_include_check_sources)
foreach(folder IN LISTS TOVRA_INCLUDE_CHECK_FOLDERS)
  foreach(suffix IN LISTS TOVRA_INCLUDE_CHECK_SUFFIXES)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.${suffix})
    list(APPEND tovra_include_check_sources ${found})
  endforeach()
endforeach()
set(tovra_include_check_stamp ${CMAKE_BINARY_DIR}/include-check.stamp)
add_custom_command(OUTPUT ${tovra_include_check_stamp}
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -DSTAMP=${tovra_include_check_stamp}
          -P ${CMAKE_CURRENT_LIST_DIR}/IncludeCheck.cmake
  DEPENDS ${tovra_include_check_sources} ${CMAKE_CURRENT_LIST_DIR}/IncludeCheck.cmake
          ${CMAKE_CURRENT_LIST_DIR}/IncludeDirective.cmake
  COMMENT "Checking that every include stays inside the folders of the source root"
  VERBATIM)
add_custom_target(tovra_include_check ALL DEPENDS ${tovra_include_check_stamp})
