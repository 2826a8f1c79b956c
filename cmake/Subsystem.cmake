# qv_subsystem(<name> DEPENDS <targets...>)
# One static library per folder under Quorvane/; sources are every .cpp/.h in it.
function(qv_subsystem name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(qv_${name} STATIC ${sources})
  target_include_directories(qv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/Quorvane)
  target_link_libraries(qv_${name} PUBLIC ${ARG_DEPENDS})
  qv_use_pch(qv_${name})
  # At the end of the folder, once every target_sources() has run.
  cmake_language(EVAL CODE "cmake_language(DEFER CALL qv_moc_follows_headers qv_${name})")
endfunction()

# Ninja's moc step reruns only when a header it already knows changes, so a
# header added to a built tree (a merge, a new class) would never be moc'ed and
# its signals would fail to link. When the target's headers differ from the
# last configure's, the step's stamp goes and the next build runs it again.
function(qv_moc_follows_headers target)
  get_target_property(headers ${target} SOURCES)
  list(FILTER headers INCLUDE REGEX "\\.h$")
  list(SORT headers)
  string(JOIN "\n" now ${headers})
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
  set(before "")
  if(EXISTS ${record})
    file(READ ${record} before)
  endif()
  if(NOT before STREQUAL now)
    file(WRITE ${record} "${now}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# The environment every test runs in. Under ThreadSanitizer the fork-spawn shim
# (tests/tools) is preloaded so QProcess spawns fork-style.
function(qv_test_environment out)
  # No test reaches the developer's own desktop: those that need X or a session
  # bus (the keyring) start their own; a test engine must not read the real keyring.
  set(env "QT_QPA_PLATFORM=offscreen;QV_SOURCE_DIR=${PROJECT_SOURCE_DIR};DISPLAY=")
  list(APPEND env "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/quorvane-tests-have-no-session-bus")
  # The program speaks the desktop's language; the tests read its English texts
  # whatever the developer's desktop speaks (the language tests choose their own).
  list(APPEND env "LANGUAGE=en")
  if(QV_SANITIZE STREQUAL "thread")
    list(APPEND env "LD_PRELOAD=$<TARGET_FILE:qv_fork_spawn>")
  endif()
  set(${out} "${env}" PARENT_SCOPE)
endfunction()

# qv_test_code_flags(<target>): test code is compiled once and run a few times,
# so it is compiled for speed of compiling (it was over half the cold build); the
# code under test keeps the libraries' flags. Sanitizer runs keep full symbols.
function(qv_test_code_flags target)
  if(NOT QV_SANITIZE)
    target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g0>)
  endif()
endfunction()

# qv_test_compile_options(<target>): how test sources compile; the Qt printers
# come first in every one (the tests' precompiled header has them).
function(qv_test_compile_options target)
  qv_test_code_flags(${target})
  if(QV_PCH)
    qv_use_test_pch(${target})
  else()
    target_compile_options(${target} PRIVATE -include ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
  endif()
endfunction()

# qv_test(<name> DEPENDS <targets...> [LABELS <labels...>] [WRAPPER <scripts...>])
# One test executable per subsystem folder under tests/. WRAPPER runs the executable
# through scripts that first start the peers it needs (a session bus, a keyring, an
# X server), each running the next.
function(qv_test name)
  cmake_parse_arguments(ARG "" "" "WRAPPER;DEPENDS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE qv_test_support ${ARG_DEPENDS})
  qv_test_compile_options(test_${name})
  cmake_language(EVAL CODE "cmake_language(DEFER CALL qv_moc_follows_headers test_${name})")
  if(ARG_WRAPPER)
    add_test(NAME ${name} COMMAND ${ARG_WRAPPER} $<TARGET_FILE:test_${name}>)
  else()
    add_test(NAME ${name} COMMAND test_${name})
  endif()
  qv_test_environment(env)
  set_tests_properties(${name} PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "${env}")
endfunction()

# qv_fuzz(<name> SOURCES <files...> DEPENDS <targets...> CORPUS <dirs...> [SECONDS <n>])
# A fuzz target defines LLVMFuzzerTestOneInput. With QV_FUZZ it links libFuzzer
# (scripts/fuzz.sh runs it); otherwise it links a seeded random-mutation driver
# and runs as a test for a bounded time, starting from the seed corpus.
function(qv_fuzz name)
  cmake_parse_arguments(ARG "" "SECONDS" "SOURCES;DEPENDS;CORPUS" ${ARGN})
  if(NOT ARG_SECONDS)
    set(ARG_SECONDS 20)
  endif()
  if(QV_FUZZ)
    add_executable(fuzz_${name} ${ARG_SOURCES})
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/MutationMain.cpp)
    add_test(NAME fuzz_${name} COMMAND $<TARGET_FILE:fuzz_${name}> -max_total_time=${ARG_SECONDS} -seed=1 ${ARG_CORPUS})
    qv_test_environment(env)
    set_tests_properties(fuzz_${name} PROPERTIES LABELS "fuzz" ENVIRONMENT "${env}")
  endif()
  target_include_directories(fuzz_${name} PRIVATE ${PROJECT_SOURCE_DIR}/Quorvane ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_DEPENDS})
  set_target_properties(fuzz_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
endfunction()
