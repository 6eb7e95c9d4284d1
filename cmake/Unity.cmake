# Unity builds (TOVRA_UNITY): each target compiles its sources in batches of up to 16, one compiler
# run for each batch, so that the headers the files share are parsed and their inline code compiled
# once per batch instead of once per file. The test and thread-sanitizer builds use it; a build
# without it compiles every file alone, as a developer's does.
#
# A batch renames nothing: a file's failed checks name its own path, taken where each check stands
# (platform/diagnostics/SystemAssert.h). The files that cannot share a batch (headers whose macros
# break the toolkit's) are listed in UnityExclusions.txt, each with why; they are compiled alone. A
# file that fails in a batch with a redefinition or an ambiguous name is mended by a name of its
# own, or by the one shared definition of what it repeats.
#
# In an optimised build (the run's tree) a batch takes as long as its code takes to optimise, and a
# batch of long files is a long step that the build waits for at its end: there a batch holds up to
# TOVRA_UNITY_BATCH_BYTES of source (a target may set its own, the target property of that name),
# and a file longer than that, or one the build generates, is a batch of its own. The batches are
# the batches of 16 split where they grow past the bound, so that two files share a batch only where
# they shared one before (no new neighbours whose names could clash). The unoptimised trees (the
# tests', the checks') spend their time parsing the headers each batch includes: they keep the
# batches of 16.

set(TOVRA_UNITY_BATCH_SIZE 16)
set(TOVRA_UNITY_BATCH_BYTES 65536)
# A target without a precompiled header parses the toolkit's headers in each batch too: its batches
# hold this share of the source.
set(TOVRA_UNITY_NO_PCH_SHARE 3)

# The batches of target's sources: up to TOVRA_UNITY_BATCH_SIZE files in a row, split where they
# grow past TOVRA_UNITY_BATCH_BYTES. A target whose batches need no split keeps cmake's own batches;
# one whose files already belong to another target's batches (a file of two targets of one folder)
# keeps them too.
function(tovra_unity_split target sources)
  get_target_property(dir ${target} SOURCE_DIR)
  set(batched)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir} OUTPUT_VARIABLE path)
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
    if(NOT skip)
      list(APPEND batched ${path})
    endif()
  endforeach()
  get_target_property(budget ${target} TOVRA_UNITY_BATCH_BYTES)
  get_target_property(pch ${target} PRECOMPILE_HEADERS)
  get_target_property(pch_from ${target} PRECOMPILE_HEADERS_REUSE_FROM)
  if(NOT budget AND NOT pch AND NOT pch_from)
    math(EXPR budget "${TOVRA_UNITY_BATCH_BYTES} / ${TOVRA_UNITY_NO_PCH_SHARE}")
  elseif(NOT budget)
    set(budget ${TOVRA_UNITY_BATCH_BYTES})
  endif()
  set(groups)
  set(split OFF)
  set(batch 0)
  set(position 0)
  set(bytes 0)
  foreach(path IN LISTS batched)
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR ${path} NORMALIZE generated)
    if(generated OR NOT EXISTS ${path})
      set(size ${budget})
    else()
      file(SIZE ${path} size)
    endif()
    # A new batch at each batch of 16 files, and inside one where its source grows past the bound.
    math(EXPR in_chunk "${position} % ${TOVRA_UNITY_BATCH_SIZE}")
    math(EXPR grown "${bytes} + ${size}")
    if(position GREATER 0 AND (in_chunk EQUAL 0 OR grown GREATER budget))
      if(NOT in_chunk EQUAL 0)
        set(split ON)
      endif()
      math(EXPR batch "${batch} + 1")
      set(bytes 0)
    endif()
    math(EXPR position "${position} + 1")
    math(EXPR bytes "${bytes} + ${size}")
    list(APPEND groups "${path}|${batch}")
  endforeach()
  if(NOT split)
    return()
  endif()
  foreach(path IN LISTS batched)
    get_source_file_property(group ${path} TARGET_DIRECTORY ${target} UNITY_GROUP)
    if(group)
      return()
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  foreach(entry IN LISTS groups)
    string(REGEX MATCH "^(.*)\\|([0-9]+)$" matched "${entry}")
    set_source_files_properties(${CMAKE_MATCH_1} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${target}-${CMAKE_MATCH_2}")
  endforeach()
endfunction()

# The build targets of dir and the folders below it, in out.
function(tovra_targets_below out dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tovra_targets_below(below ${sub})
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Turns the unity build on for every target that compiles sources, once all targets are made.
function(tovra_unity_build)
  file(STRINGS ${CMAKE_SOURCE_DIR}/cmake/UnityExclusions.txt alone REGEX "^[^#]")
  list(TRANSFORM alone REPLACE "[ \t]*#.*$" "")
  list(TRANSFORM alone PREPEND ${CMAKE_SOURCE_DIR}/)
  tovra_targets_below(targets ${CMAKE_SOURCE_DIR})
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
      continue()
    endif()
    set_target_properties(${target} PROPERTIES
      UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${TOVRA_UNITY_BATCH_SIZE})
    # A type of one file of a batch that uses a type of another file's unnamed namespace is still
    # of one translation unit: gcc's warning is for headers (clang has none such).
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source IN_LIST alone)
        set_source_files_properties(${source} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    if(CMAKE_BUILD_TYPE AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
      tovra_unity_split(${target} "${sources}")
    endif()
  endforeach()
endfunction()
