# Most of the build's time went into parsing the same standard, Qt and JSON
# headers in every translation unit. Two precompiled headers carry them, each
# made once and reused by every target compiled with the same flags: one for the
# program's libraries, executables and benchmarks, one for the test executables
# (gtest and the tests' printers added).
#
# GCC takes a precompiled header only where every definition it was made with is
# defined alike, so the donors below define nothing a user target might not
# (no QT_*_LIB: only Qt's test headers read those, and they stay out), and
# headers are named with <...> so the header CMake writes reads the same in every
# clone and the compiler cache shares the result. Clang refuses such a header
# outright instead of falling back, so it compiles without.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(qv_pch_default ON)
else()
  set(qv_pch_default OFF)
endif()
option(QV_PCH "Precompile the standard, Qt and JSON headers most sources include" ${qv_pch_default})

set(QV_PCH_HEADERS
  <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstdlib> <cstring>
  <filesystem> <functional> <limits> <map> <memory> <mutex> <optional> <set>
  <sstream> <string> <thread> <unordered_map> <utility> <variant> <vector>
  <nlohmann/json.hpp>
  <QByteArray> <QCoreApplication> <QDateTime> <QDir> <QElapsedTimer> <QFile>
  <QFileInfo> <QObject> <QPointer> <QProcess> <QString> <QStringList> <QThread>
  <QTimer> <QUrl>
  <QColor> <QImage> <QPainter> <QPainterPath>
  <QAbstractButton> <QApplication> <QComboBox> <QHBoxLayout> <QLabel>
  <QLineEdit> <QMenu> <QPushButton> <QVBoxLayout> <QWidget>)

set(QV_TEST_PCH_HEADERS ${QV_PCH_HEADERS} <QTemporaryDir> <gtest/gtest.h> <support/QtPrinters.h>)

# The folders the precompiled headers' headers are found in. Their users get them
# too: should GCC refuse the precompiled header, it reads the header's text instead.
function(qv_pch_include_directories target)
  foreach(qt Core Gui Widgets)
    target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::${qt},INTERFACE_INCLUDE_DIRECTORIES>)
  endforeach()
  target_include_directories(${target} SYSTEM PRIVATE
    $<TARGET_PROPERTY:nlohmann_json::nlohmann_json,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

# qv_pch_donor(<name> <headers...>): an object library of one empty source that
# makes the header, with the include folders it needs and the flags its users have.
function(qv_pch_donor name)
  add_library(${name} OBJECT ${PROJECT_SOURCE_DIR}/cmake/pch/pch.cpp)
  qv_pch_include_directories(${name})
  # Qt's own definition in release builds, and the position-independent code it asks for.
  target_compile_definitions(${name} PRIVATE $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON AUTOMOC OFF)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

if(QV_PCH)
  qv_pch_donor(qv_pch ${QV_PCH_HEADERS})
endif()

# qv_use_pch(<targets...>): compile with the libraries' precompiled header.
function(qv_use_pch)
  if(QV_PCH)
    foreach(target ${ARGN})
      target_precompile_headers(${target} REUSE_FROM qv_pch)
      qv_pch_include_directories(${target})
    endforeach()
  endif()
endfunction()

# qv_use_test_pch(<targets...>): compile with the tests' precompiled header, made
# on first use (GTest is found by then).
function(qv_use_test_pch)
  if(NOT QV_PCH)
    return()
  endif()
  if(NOT TARGET qv_test_pch)
    qv_pch_donor(qv_test_pch ${QV_TEST_PCH_HEADERS})
    target_include_directories(qv_test_pch PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_include_directories(qv_test_pch SYSTEM PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_options(qv_test_pch PRIVATE $<TARGET_PROPERTY:GTest::gtest,INTERFACE_COMPILE_OPTIONS>)
    qv_test_code_flags(qv_test_pch)
  endif()
  foreach(target ${ARGN})
    target_precompile_headers(${target} REUSE_FROM qv_test_pch)
    qv_pch_include_directories(${target})
  endforeach()
endfunction()
