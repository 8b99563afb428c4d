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
  target_compile_definitions(${target} PRIVATE
    LMV_SOURCE_DIR="${CMAKE_SOURCE_DIR}" LMV_DATA_DIR="${LMV_DATA_OUTPUT_DIR}")
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT}
               ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               FIXTURES_REQUIRED lmv_build_tree)
endfunction()
