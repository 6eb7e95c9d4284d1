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

set(TOVRA_UNITY_BATCH_SIZE 16)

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
  endforeach()
endfunction()
