# The device server shows no window of its own: no source of ROOT/KernelLayer includes a window
# header of the toolkit (workspace, workspace frame, dock window, menu, menu bar, main window) or a
# dialog or box header (dialog, file dialog, message box, progress dialog) but the files below, each
# with the headers it shows its windows through: the toolkit's boxes, the dialogs and popups placed
# for a page embedded in a host's window, a synchronisation's progress dialog. Each other such
# include is named by file and line, and so is an allowed file that no longer includes its header.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/AllowedIncludes.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/IncludeDirective.cmake)
set(window_headers "QMdiArea|QMdiSubWindow|QDockWidget|QMenu|QMenuBar|QMainWindow|QDialog|QFileDialog|QMessageBox|QProgressDialog")
#   file | the header it may include
set(allowed
  "KernelLayer/dialogs/UserDialogs.cpp|QDialog"
  "KernelLayer/dialogs/UserDialogs.cpp|QFileDialog"
  "KernelLayer/dialogs/UserDialogs.cpp|QMessageBox"
  "KernelLayer/dialogs/EmbeddedPageDialogs.cpp|QDialog"
  "KernelLayer/sync/PrivateIMPClientProgressHandler.h|QProgressDialog")
get_filename_component(ROOT ${ROOT} ABSOLUTE)
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/KernelLayer/*.cpp ${ROOT}/KernelLayer/*.h)
list(SORT sources)
set(found 0)
set(seen)
foreach(source IN LISTS sources)
  file(STRINGS ${ROOT}/${source} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    # Quoted or angle-bracketed, with the toolkit's module folder or without.
    if(NOT line MATCHES "${TOVRA_INCLUDE_DIRECTIVE}" OR NOT CMAKE_MATCH_3 MATCHES "^(QtWidgets/)?(${window_headers})$")
      continue()
    endif()
    set(header ${CMAKE_MATCH_2})
    if("${source}|${header}" IN_LIST allowed)
      list(APPEND seen "${source}|${header}")
      continue()
    endif()
    message("${source}:${number}: the server includes the window header <${header}>")
    math(EXPR found "${found} + 1")
  endforeach()
endforeach()
tovra_report_unseen_allowed(allowed seen "allowed the window header <{header}>, which it does not include" found)
if(found GREATER 0)
  message(FATAL_ERROR "${found} window header(s) of the device server out of place")
endif()
