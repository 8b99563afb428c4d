include(GoogleTest)

# lmv_add_gtest(<target> LABEL <subsystem> SOURCES ... [LIBS ...] [TIMEOUT s])
# Every test process runs Qt offscreen with its own temporary settings file and
# data folder (see tests/support/test_main.cpp), so tests never touch the
# user's settings and can run in parallel. Each test needs the fixture
# lmv_build_tree (tests/CMakeLists.txt), which fails when a test wrote into
# the build's tests/ folder.
function(lmv_add_gtest target)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(LMV_SANITIZE)
    # Sanitized code runs two to three times slower.
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  add_executable(${target} ${T_SOURCES})
  target_link_libraries(${target} PRIVATE ${T_LIBS} lmv_test_main)
  if(LMV_PCH)
    # The precompiled header of the test main (tests/CMakeLists.txt): the same
    # flags, so one compiled header serves every test program. It pays only
    # where a file includes Qt itself; loading it costs a file without Qt more
    # than it saves, also one that gets a little Qt through a helper header
    # (app/program_run.h: QProcess). Those files take the smaller header of
    # GoogleTest and std (support/precompiled_plain.h, compiled by the target
    # lmv_text_pattern), which saves them about a tenth (measured in the
    # sanitized build).
    target_precompile_headers(${target} REUSE_FROM lmv_test_main)
    foreach(source IN LISTS T_SOURCES)
      file(STRINGS ${source} qt_include LIMIT_COUNT 1 REGEX "^#include <Q")
      if(qt_include)
        continue()
      endif()
      set_source_files_properties(${source} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      if(LMV_PLAIN_PCH)
        # gcc takes the compiled header beside the one named by -include.
        set_source_files_properties(${source} PROPERTIES
          COMPILE_OPTIONS "-Winvalid-pch;-include;${LMV_PLAIN_PCH}"
          OBJECT_DEPENDS "${LMV_PLAIN_PCH}.gch")
      endif()
    endforeach()
  endif()
  target_compile_definitions(${target} PRIVATE
    LMV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LMV_DATA_DIR="${LMV_DATA_OUTPUT_DIR}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               FIXTURES_REQUIRED lmv_build_tree)
endfunction()

# lmv_add_test_programs(<subsystem> LABEL <label> FILES ... [LIBS ...]
#                       [TIMEOUT s] [PROGRAM])
# The test files of one subsystem become one test program per timeout: a file
# that needs longer than the default (60 s, or TIMEOUT) starts with a line
# "// test-timeout: <seconds>", and its tests keep that limit. The programs are
# <subsystem>_tests and <subsystem>_tests_<seconds>. PROGRAM gives the files
# LMV_PROGRAM, the path of the program itself, and builds it first. Files
# linked into one program share one namespace: a helper of one file lives in
# an anonymous namespace, a test name is unique in the subsystem.
function(lmv_add_test_programs sub)
  cmake_parse_arguments(P "PROGRAM" "LABEL;TIMEOUT" "FILES;LIBS" ${ARGN})
  if(NOT P_TIMEOUT)
    set(P_TIMEOUT 60)
  endif()
  set(timeouts)
  foreach(file IN LISTS P_FILES)
    file(STRINGS ${file} timeout_line LIMIT_COUNT 1 REGEX "^// test-timeout: [0-9]+")
    set(timeout ${P_TIMEOUT})
    if(timeout_line)
      string(REGEX REPLACE "^// test-timeout: ([0-9]+).*$" "\\1" timeout "${timeout_line}")
    endif()
    list(APPEND files_${timeout} ${file})
    list(APPEND timeouts ${timeout})
  endforeach()
  list(REMOVE_DUPLICATES timeouts)
  foreach(timeout IN LISTS timeouts)
    set(target ${sub}_tests)
    if(NOT timeout EQUAL P_TIMEOUT)
      set(target ${sub}_tests_${timeout})
    endif()
    lmv_add_gtest(${target} LABEL ${P_LABEL} SOURCES ${files_${timeout}} LIBS ${P_LIBS} TIMEOUT ${timeout})
    if(P_PROGRAM)
      target_compile_definitions(${target} PRIVATE LMV_PROGRAM="$<TARGET_FILE:lomavera>")
      add_dependencies(${target} lomavera)
    endif()
  endforeach()
endfunction()
