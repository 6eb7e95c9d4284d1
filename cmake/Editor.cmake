# The editor's own code: one static library built from the system's folders, linked whole into the
# plug-in bundle and linked by the tests.
tovra_glob_sources(TOVRA_EDITOR_SOURCES PlixPluginWrapper KernelLayer TransportLayer memAPI2 Widgets forms)
set(editor_anchor ${CMAKE_BINARY_DIR}/generated/editor_anchor.cpp)
file(WRITE ${editor_anchor} "// The editor library is never empty.\nnamespace { [[maybe_unused]] int tovraEditorAnchor = 0; }\n")
add_library(tovra_editor STATIC ${TOVRA_EDITOR_SOURCES} ${editor_anchor})
target_include_directories(tovra_editor PUBLIC
  ${CMAKE_SOURCE_DIR}
  ${CMAKE_SOURCE_DIR}/PlixPluginWrapper ${CMAKE_SOURCE_DIR}/KernelLayer ${CMAKE_SOURCE_DIR}/TransportLayer
  ${CMAKE_SOURCE_DIR}/memAPI2 ${CMAKE_SOURCE_DIR}/Widgets ${CMAKE_SOURCE_DIR}/forms)
target_link_libraries(tovra_editor PUBLIC
  tovra4k-qtplixserver mixorra2-tovra4k_resources tovra4k-platform Qt6::Widgets Qt6::Gui Qt6::Core ZLIB::ZLIB)
tovra_warnings(tovra_editor)
# The toolkit's headers that most of the editor's files include, parsed once.
tovra_toolkit_pch(tovra_editor)
# A libFuzzer build instruments the editor's code for coverage, so that the fuzzer follows the
# decoders its targets feed; the fuzzer itself is linked into the targets alone.
if(TOVRA_LIBFUZZER)
  target_compile_options(tovra_editor PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(tovra_editor INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The plug-in bundle: a folder with the loadable module, its description and its resources folder.
set(TOVRA_BUNDLE_DIR ${CMAKE_BINARY_DIR}/tovra4kplixeditor.bundle)
add_library(tovra4kplixeditor MODULE ${editor_anchor})
target_link_libraries(tovra4kplixeditor PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,tovra_editor>")
# The host keeps the module mapped after it is closed; statics must not be reset behind our back.
target_link_options(tovra4kplixeditor PRIVATE -Wl,-z,nodelete)
# Every symbol the module needs must be found at link time; clang's sanitizer runtimes are linked
# into the executable alone, so with them the module's sanitizer calls are resolved at load time.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (TOVRA_SANITIZE OR TOVRA_LIBFUZZER)))
  target_link_options(tovra4kplixeditor PRIVATE -Wl,--no-undefined)
endif()
set_target_properties(tovra4kplixeditor PROPERTIES
  PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${TOVRA_BUNDLE_DIR}/Contents/Linux
  BUILD_RPATH "${CMAKE_BINARY_DIR}/lib")
file(MAKE_DIRECTORY ${TOVRA_BUNDLE_DIR}/Contents/Resources)
if(EXISTS ${CMAKE_SOURCE_DIR}/PlixPluginWrapper/bundle)
  add_custom_command(TARGET tovra4kplixeditor POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/PlixPluginWrapper/bundle ${TOVRA_BUNDLE_DIR}/Contents)
endif()

# The panel fonts the editor windows name, drawn from the image generator's pixel font into the
# bundle's resources (tools/fontgen); the page registers them when it loads.
find_program(TOVRA_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(TOVRA_PYTHON3 python3)
set(TOVRA_FONT_DIR ${TOVRA_BUNDLE_DIR}/Contents/Resources/fonts)
set(font_glyphs ${CMAKE_BINARY_DIR}/generated/fonts/glyphs.txt)
set(panel_fonts ${TOVRA_FONT_DIR}/MixorraDotFont1.ttf ${TOVRA_FONT_DIR}/MixorraDotFont3.ttf
  ${TOVRA_FONT_DIR}/MixorraBigFont.ttf)
add_custom_command(OUTPUT ${font_glyphs}
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:tovra-imagegen> glyphs ${font_glyphs}
  DEPENDS tovra-imagegen
  COMMENT "Listing the pixel font's glyphs"
  VERBATIM)
add_custom_command(OUTPUT ${panel_fonts}
  COMMAND ${TOVRA_PYTHON3} ${CMAKE_SOURCE_DIR}/tools/fontgen/make_panel_fonts.py ${font_glyphs} ${TOVRA_FONT_DIR}
  DEPENDS ${font_glyphs} ${CMAKE_SOURCE_DIR}/tools/fontgen/make_panel_fonts.py
  COMMENT "Drawing the panel fonts"
  VERBATIM)
add_custom_target(tovra_panel_fonts ALL DEPENDS ${panel_fonts})
add_dependencies(tovra_editor tovra_panel_fonts)
