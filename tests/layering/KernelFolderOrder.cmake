# The device server's folders stand in one order, from the bottom (support, the effect engine and
# the server object's declaration, which every folder is written against) to the top (the server
# object that ties them): a source of ROOT/KernelLayer includes the headers of its own folder and of
# the folders below it, and of a folder above it only in the includes allowed below, each for the
# reason given beside it. Every form of include is read (quoted or angle-bracketed, named from the
# root or from the source's folder). Each other include that runs up is named by file and line, and
# so is a folder that the order does not place and an allowed include that is no longer there.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/AllowedIncludes.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/IncludeDirective.cmake)
# Bottom first; README.md and doc/architecture.md give each folder's place and role.
set(order support EffectDisp serverdecl accessors data dialogs document values proxies observers device meters sync
  presets undo server)
#   file | the header above it that it may include
set(allowed
  # The server object derives its undo side (and through it its values side) and its document
  # store, and holds its saved editor windows and its value tables whole.
  "KernelLayer/serverdecl/BasicMemAPI.h|KernelLayer/undo/ServerUndo.h"
  "KernelLayer/serverdecl/BasicMemAPI.h|KernelLayer/document/DocuSaveLoad.h"
  "KernelLayer/serverdecl/BasicMemAPI.h|KernelLayer/document/EditorUIState.h"
  "KernelLayer/serverdecl/MemAPI.h|KernelLayer/values/ValueTables.h"
  # A document's device part is read and written with the meter relay halted.
  "KernelLayer/document/MemAPIDocument.cpp|KernelLayer/meters/MeterObserverProxy.h"
  # The name observer wakes the background task for the names it changed; the task's queue holds
  # bound objects.
  "KernelLayer/proxies/NameObserver.cpp|KernelLayer/observers/MemAPITask.h"
  # The reader of the device's messages hands a bulk dump to the running synchronisation and
  # releases the reply it waits for; the synchronisation builds its messages from the device's bytes.
  "KernelLayer/device/MemAPIRead.cpp|KernelLayer/sync/BulkMessages.h"
  "KernelLayer/device/MemAPIRead.cpp|KernelLayer/sync/ParamChangeResponseHandler.h"
  "KernelLayer/device/MemAPIParamChange.cpp|KernelLayer/sync/ParamChangeResponseHandler.h")
get_filename_component(ROOT ${ROOT} ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/KernelLayer/*.cpp ${ROOT}/KernelLayer/*.h)
list(SORT sources)
set(found 0)
set(seen)
set(unplaced)
foreach(source IN LISTS sources)
  string(REGEX MATCH "^KernelLayer/([^/]+)/" folder_part "${source}")
  if(NOT folder_part)
    continue()
  endif()
  set(folder ${CMAKE_MATCH_1})
  list(FIND order ${folder} rank)
  if(rank LESS 0)
    if(NOT folder IN_LIST unplaced)
      list(APPEND unplaced ${folder})
      message(NOTICE "KernelLayer/${folder}/: a folder of the server that the order does not place")
      math(EXPR found "${found} + 1")
    endif()
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(NOT line MATCHES "${TOVRA_INCLUDE_DIRECTIVE}")
      continue()
    endif()
    set(mark "${CMAKE_MATCH_2}")
    set(written "${CMAKE_MATCH_3}")
    # The header the compiler takes, named from the tree's root: a quoted path that starts with a
    # dot, or that names a file beside the source, from the source's folder; any other from the root,
    # where the build's include folders find every folder under its own name.
    get_filename_component(source_dir ${ROOT}/${source} DIRECTORY)
    if(mark STREQUAL "\"" AND (written MATCHES "^[.]" OR EXISTS ${source_dir}/${written}))
      get_filename_component(resolved ${written} ABSOLUTE BASE_DIR ${source_dir})
    else()
      get_filename_component(resolved ${written} ABSOLUTE BASE_DIR ${ROOT})
    endif()
    file(RELATIVE_PATH header ${ROOT} ${resolved})
    if(NOT header MATCHES "^KernelLayer/([^/]+)/")
      continue()
    endif()
    set(target ${CMAKE_MATCH_1})
    list(FIND order ${target} target_rank)
    if(target_rank LESS 0 OR target_rank LESS_EQUAL rank)
      continue()
    endif()
    if("${source}|${header}" IN_LIST allowed)
      list(APPEND seen "${source}|${header}")
      continue()
    endif()
    if(written STREQUAL header)
      message(NOTICE "${source}:${number}: ${folder}/ includes ${header}, of ${target}/ above it")
    else()
      message(NOTICE "${source}:${number}: ${folder}/ includes ${header} (written ${written}), of ${target}/ above it")
    endif()
    math(EXPR found "${found} + 1")
  endforeach()
endforeach()
tovra_report_unseen_allowed(allowed seen "allowed the include of {header} above it, which it does not include" found)
if(found GREATER 0)
  message(FATAL_ERROR "${found} include(s) of the server's folders run against their order (listed above)")
endif()
