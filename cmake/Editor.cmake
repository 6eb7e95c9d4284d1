# The editor's own code: one object library for each folder of the system, each linking the folders
# it may use (doc/architecture.md). A folder's headers are reached only through the folders a target
# links (tovra_folder_headers), so an include that runs the wrong way fails to build.
#   tovra_model      memAPI2            the parameter model, its files and conversions
#   tovra_transport  TransportLayer     MIDI System Exclusive to and from the device
#   tovra_kernel     KernelLayer        the device server and the effect displays
#   tovra_widgets    Widgets            the bound controls and their paint base
#   tovra_forms      forms              the windows
#   tovra_windows    WindowManager      the window manager: registry, openers, menus, dialogs
#   tovra_frame      PlixPluginWrapper  the plug-in frame the host loads
# tovra_editor holds all their objects, and the tools and the tests link it: in the sanitizers' test
# builds (TOVRA_EDITOR_SHARED) a shared library linked once, else a static library as the bundle's
# own link sees the objects.
set(TOVRA_EDITOR_FOLDERS memAPI2 TransportLayer KernelLayer Widgets forms WindowManager PlixPluginWrapper)
set(TOVRA_EDITOR_LIBRARIES tovra_model tovra_transport tovra_kernel tovra_widgets tovra_forms tovra_windows tovra_frame)
foreach(folder target IN ZIP_LISTS TOVRA_EDITOR_FOLDERS TOVRA_EDITOR_LIBRARIES)
  tovra_folder_headers(${folder})
  tovra_folder_library(${target} OBJECT ${folder})
  target_link_libraries(${target} PUBLIC tovra_headers_${folder})
  # The toolkit's headers that most of the editor's files include, parsed once for all the folders.
  if(target STREQUAL tovra_model)
    tovra_toolkit_pch(${target})
  else()
    target_precompile_headers(${target} REUSE_FROM tovra_model)
  endif()
endforeach()

target_link_libraries(tovra_model PUBLIC tovra4k-platform Qt6::Core ZLIB::ZLIB)
target_link_libraries(tovra_transport PUBLIC tovra4k-platform Qt6::Core)
# Every folder compiles with the toolkit's widget flags, as the shared precompiled header needs.
target_link_libraries(tovra_model PRIVATE Qt6::Widgets)
target_link_libraries(tovra_transport PRIVATE Qt6::Widgets)
# The folders see the image library's headers; its library, whose table the image generator draws in
# the build, is linked where the editor is (below), so that no folder's sources wait for the drawing.
target_link_libraries(tovra_kernel PUBLIC tovra_model tovra_transport tovra4k-qtplixserver
  tovra_headers_imagelibrary tovra4k-platform Qt6::Widgets Qt6::Gui Qt6::Core)
# A box that closes over a page embedded in a host's window hands the display's keyboard focus back
# to the page through the toolkit's X11 connection (KernelLayer/dialogs).
find_package(X11 REQUIRED)
target_link_libraries(tovra_kernel PUBLIC X11::xcb)
target_link_libraries(tovra_widgets PUBLIC tovra_kernel)
target_link_libraries(tovra_forms PUBLIC tovra_widgets tovra_kernel)
target_link_libraries(tovra_windows PUBLIC tovra_forms tovra_widgets tovra_kernel)
target_link_libraries(tovra_frame PUBLIC tovra_windows tovra_forms tovra_kernel)

set(editor_anchor ${CMAKE_BINARY_DIR}/generated/editor_anchor.cpp)
# Written only when its text changes, so that a configure alone rebuilds nothing.
file(CONFIGURE OUTPUT ${editor_anchor} CONTENT "// The editor library is never empty.\nnamespace { [[maybe_unused]] int tovraEditorAnchor = 0; }\n")

# Each of the test build's many programs would otherwise link the whole editor, instrumented by the
# sanitizers, on its own: there it is linked once, as a shared library beside the deliverables.
if(TOVRA_SANITIZE OR TOVRA_TSAN)
  set(editor_shared_default ON)
else()
  set(editor_shared_default OFF)
endif()
option(TOVRA_EDITOR_SHARED "Link the editor's folders for the tests and tools as one shared library" ${editor_shared_default})
if(TOVRA_EDITOR_SHARED)
  add_library(tovra_editor SHARED ${editor_anchor})
else()
  add_library(tovra_editor STATIC ${editor_anchor})
endif()
# The folders' object libraries linked directly: their objects go into the library (and no further),
# what they link reaches whoever links the editor.
target_link_libraries(tovra_editor PUBLIC ${TOVRA_EDITOR_LIBRARIES} mixorra2-tovra4k_resources)
# Its one source of its own declares no object of the toolkit.
set_target_properties(tovra_editor PROPERTIES AUTOMOC OFF)

# The plug-in bundle: a folder with the loadable module, its description and its resources folder.
set(TOVRA_BUNDLE_DIR ${CMAKE_BINARY_DIR}/tovra4kplixeditor.bundle)
add_library(tovra4kplixeditor MODULE ${editor_anchor})
# The module holds every object of the seven folders, and links what they link.
foreach(target IN LISTS TOVRA_EDITOR_LIBRARIES)
  target_sources(tovra4kplixeditor PRIVATE $<TARGET_OBJECTS:${target}>)
endforeach()
target_link_libraries(tovra4kplixeditor PRIVATE tovra4k-qtplixserver mixorra2-tovra4k_resources tovra4k-platform
  Qt6::Widgets Qt6::Gui Qt6::Core ZLIB::ZLIB X11::xcb)
# The host keeps the module mapped after it is closed; statics must not be reset behind our back.
target_link_options(tovra4kplixeditor PRIVATE -Wl,-z,nodelete)
# Every symbol the module needs must be found at link time; clang's sanitizer runtimes are linked
# into the executable alone, so with them the module's sanitizer calls are resolved at load time.
if(NOT (CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND (TOVRA_SANITIZE OR TOVRA_TSAN OR TOVRA_LIBFUZZER)))
  target_link_options(tovra4kplixeditor PRIVATE -Wl,--no-undefined)
endif()
# The module is linked outside the bundle and then put into it beside the old one and renamed over
# it (cmake/PutModule.cmake): a host that runs while it is built keeps the file it mapped, and the
# next start takes the new one.
set_target_properties(tovra4kplixeditor PROPERTIES
  PREFIX "" SUFFIX ".so"
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/module
  BUILD_RPATH "${CMAKE_BINARY_DIR}/lib")
add_custom_command(TARGET tovra4kplixeditor POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DMODULE=$<TARGET_FILE:tovra4kplixeditor>
    -DINTO=${TOVRA_BUNDLE_DIR}/Contents/Linux/$<TARGET_FILE_NAME:tovra4kplixeditor>
    -P ${CMAKE_SOURCE_DIR}/cmake/PutModule.cmake
  VERBATIM)
file(MAKE_DIRECTORY ${TOVRA_BUNDLE_DIR}/Contents/Resources ${TOVRA_BUNDLE_DIR}/Contents/Linux)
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
# The page registers them when it loads: whatever runs the editor has them in the bundle. Only the
# bundle's module and the editor's library wait for them, none of the folders' sources.
add_dependencies(tovra4kplixeditor tovra_panel_fonts)
add_dependencies(tovra_editor tovra_panel_fonts)
