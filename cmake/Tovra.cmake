# Project-wide helpers.

# Warnings are errors in our own code.
function(tovra_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Sources of one folder of the system's code (C++ and headers, so that moc sees every Q_OBJECT).
function(tovra_glob_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The toolkit's and the standard library's headers most files include, precompiled once for a target.
# A file that the header does not suit (other macros, other flags) compiles from the headers as usual.
set(TOVRA_TOOLKIT_PCH_HEADERS
  <QObject> <QString> <QStringList> <QList> <QMap> <QHash> <QVariant> <QByteArray> <QDataStream>
  <QPointer> <QMutex> <QMutexLocker> <QCoreApplication> <QEvent> <QTimer>
  <QWidget> <QPainter> <QPixmap> <QMouseEvent> <QLabel>
  <algorithm> <atomic> <cmath> <cstring> <memory> <vector>)
function(tovra_toolkit_pch target)
  target_precompile_headers(${target} PRIVATE ${TOVRA_TOOLKIT_PCH_HEADERS} ${ARGN})
endfunction()

# The same for a target that uses the toolkit's core alone (it has no widget flags): its own header.
set(TOVRA_CORE_PCH_HEADERS
  <QObject> <QString> <QStringList> <QList> <QMap> <QHash> <QVariant> <QByteArray> <QDataStream>
  <QPointer> <QMutex> <QMutexLocker> <QCoreApplication> <QEvent> <QTimer>
  <algorithm> <atomic> <cmath> <cstring> <memory> <vector>)
function(tovra_core_pch target)
  target_precompile_headers(${target} PRIVATE ${TOVRA_CORE_PCH_HEADERS} ${ARGN})
endfunction()

# A library of one folder; a folder that has no sources yet still yields a target.
function(tovra_folder_library target kind)
  tovra_glob_sources(srcs ${ARGN})
  if(NOT srcs)
    set(anchor ${CMAKE_BINARY_DIR}/generated/${target}_anchor.cpp)
    file(CONFIGURE OUTPUT ${anchor} CONTENT "namespace { [[maybe_unused]] int anchor = 0; }\n")
    set(srcs ${anchor})
  endif()
  add_library(${target} ${kind} ${srcs})
  tovra_warnings(${target})
endfunction()

# A folder's headers as a target of their own. Every header is named from the source root with its
# folder ("memAPI2/CElement.h"), found through a directory that holds a link to that one folder: a
# target sees the folders whose headers it links and no other, so an include of a folder that a
# target may not use is not found and fails the build.
function(tovra_folder_headers folder)
  set(dir ${CMAKE_BINARY_DIR}/include/${folder})
  if(NOT IS_SYMLINK ${dir}/${folder})
    file(MAKE_DIRECTORY ${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endif()
  add_library(tovra_headers_${folder} INTERFACE)
  target_include_directories(tovra_headers_${folder} INTERFACE ${dir})
endfunction()

