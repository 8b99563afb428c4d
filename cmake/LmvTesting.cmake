# About how many tests of a test program run in one process (lmv_add_shards).
set(LMV_TESTS_PER_SHARD 25 CACHE STRING "Tests of a test program run in one process, about")
# The order of the tests in a shard: shuffled with the seed LMV_TEST_SEED plus
# the shard's index (GoogleTest prints it at the start of the shard's output),
# so a test that depends on another's leftovers fails in some shard, and its
# order comes back with --gtest_shuffle --gtest_random_seed=<printed seed>.
# 0 keeps the order of definition.
set(LMV_TEST_SEED 1 CACHE STRING "Base seed of the shuffled order of the tests in a shard; 0: order of definition")

# lmv_add_gtest(<target> LABEL <subsystem> SOURCES ... [LIBS ...] [TIMEOUT s])
# Every test process runs Qt offscreen with its own temporary settings file and
# data folder (see tests/support/test_main.cpp), so tests never touch the
# user's settings and can run in parallel. Each shard needs the fixture
# lmv_build_tree (tests/CMakeLists.txt), which fails when a test wrote into
# the build's tests/ folder.
function(lmv_add_gtest target)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT;PER_SHARD" "SOURCES;LIBS" ${ARGN})
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 60)
  endif()
  if(LMV_SANITIZE)
    # Sanitized code runs two to three times slower.
    math(EXPR T_TIMEOUT "${T_TIMEOUT} * 3")
  endif()
  add_executable(${target} ${T_SOURCES})
  lmv_note_unity_target(${target} SOURCES ${T_SOURCES} DEPS ${T_LIBS})
  target_link_libraries(${target} PRIVATE ${T_LIBS} lmv_test_main)
  if(LMV_UNITY)
    # Unity build (LMV_UNITY, CMakeLists.txt): the files compile in batches of
    # LMV_UNITY_BATCH_SIZE, each batch one compilation that parses GoogleTest,
    # Qt and our headers once. A file-local name is therefore unique in its
    # test program (docs/conventions.md). A file that sets its own compile
    # options is compiled alone.
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LMV_UNITY_BATCH_SIZE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # gcc takes a file included into a batch for a header, and a test of a
      # fixture in the anonymous namespace there for a type that leaks it
      # (-Wsubobject-linkage); each file is its own main file in truth.
      target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
    endif()
  endif()
  if(LMV_PCH AND LMV_UNITY)
    # A batch holds files with and without Qt: every batch takes the test
    # main's header (GoogleTest, Qt, std) once, which costs a batch less than
    # a file paid for the smaller one.
    target_precompile_headers(${target} REUSE_FROM lmv_test_main)
  elseif(LMV_PCH)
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
  lmv_add_shards(${target} LABEL ${T_LABEL} TIMEOUT ${T_TIMEOUT} PER_SHARD ${T_PER_SHARD} SOURCES ${T_SOURCES})
endfunction()

# lmv_add_shards(<target> LABEL <subsystem> TIMEOUT <s> SOURCES ...)
# ctest runs a test program in a few processes, its shards, not in one per
# test: a sanitized process costs 0.4 to 0.8 s of CPU to start and end,
# more than most tests take. GoogleTest deals the tests out over the shards
# (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX): about LMV_TESTS_PER_SHARD tests
# each, as counted in the sources (a table of cases counts once), at least
# one shard. Every test keeps its own limit inside its shard
# (LMV_TEST_TIMEOUT, support/test_clock.h); the shard's own is the sum of
# its tests' limits. Its name is <target>.<i>of<n>; its output names every
# test it ran, failed or skipped (scripts/check-skips reads the skips there).
# Since the tests of a shard share one process, each test leaves the records
# and the settings as it found them; the shard runs its tests in a shuffled
# order (LMV_TEST_SEED) so that a leak shows without running any test twice.
# PER_SHARD, where given, takes the place of LMV_TESTS_PER_SHARD (a program
# of long tests, each a shard of its own).
function(lmv_add_shards target)
  cmake_parse_arguments(S "" "LABEL;TIMEOUT;PER_SHARD" "SOURCES" ${ARGN})
  set(tests_per_shard ${LMV_TESTS_PER_SHARD})
  if(S_PER_SHARD)
    set(tests_per_shard ${S_PER_SHARD})
  endif()
  set(count 0)
  foreach(source IN LISTS S_SOURCES)
    file(STRINGS ${source} tests REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST|TYPED_TEST_P)\\(")
    list(LENGTH tests n)
    math(EXPR count "${count} + ${n}")
  endforeach()
  math(EXPR shards "(${count} + ${tests_per_shard} - 1) / ${tests_per_shard}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR per_shard "(${count} + ${shards} - 1) / ${shards}")
  if(NOT S_PER_SHARD)
    math(EXPR per_shard "${per_shard} + 1")
  endif()
  math(EXPR shard_timeout "${S_TIMEOUT} * ${per_shard}")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name ${target}.${number}of${shards})
    add_test(NAME ${name} COMMAND ${target})
    set(order "")
    if(NOT LMV_TEST_SEED EQUAL 0)
      # GoogleTest takes seeds 1 to 99999.
      math(EXPR seed "(${LMV_TEST_SEED} + ${index} - 1) % 99999 + 1")
      set(order ";GTEST_SHUFFLE=1;GTEST_RANDOM_SEED=${seed}")
    endif()
    # COST: ctest starts the shards of the slow programs (the larger time
    # limits) first, so that no long shard is left to run alone at the end.
    set_tests_properties(${name} PROPERTIES LABELS ${S_LABEL} TIMEOUT ${shard_timeout} COST ${shard_timeout}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};LMV_TEST_TIMEOUT=${S_TIMEOUT}${order}"
      FIXTURES_REQUIRED lmv_build_tree)
  endforeach()
endfunction()

# lmv_add_test_programs(<subsystem> LABEL <label> FILES ... [LIBS ...]
#                       [TIMEOUT s] [PER_SHARD n] [PROGRAM])
# The test files of one subsystem become one test program per timeout: a file
# that needs longer than the default (60 s, or TIMEOUT) starts with a line
# "// test-timeout: <seconds>", and its tests keep that limit. The programs are
# <subsystem>_tests and <subsystem>_tests_<seconds>. A file of long tests may
# add a line "// tests-per-shard: <n>" (its program then runs n tests a
# shard; give such a file a time limit no other file has); PER_SHARD gives the
# subsystem's other programs n tests a shard instead of LMV_TESTS_PER_SHARD (a
# subsystem of long tests, whose shards would otherwise take minutes). PROGRAM gives the files
# LMV_PROGRAM, the path of the program itself, and builds it first. Files
# linked into one program share one namespace: a helper of one file lives in
# an anonymous namespace, a test name is unique in the subsystem.
function(lmv_add_test_programs sub)
  cmake_parse_arguments(P "PROGRAM" "LABEL;TIMEOUT;PER_SHARD" "FILES;LIBS" ${ARGN})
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
    file(STRINGS ${file} per_shard_line LIMIT_COUNT 2 REGEX "^// tests-per-shard: [0-9]+")
    if(per_shard_line)
      string(REGEX REPLACE "^// tests-per-shard: ([0-9]+).*$" "\\1" per_shard_${timeout} "${per_shard_line}")
    endif()
  endforeach()
  list(REMOVE_DUPLICATES timeouts)
  foreach(timeout IN LISTS timeouts)
    if(NOT per_shard_${timeout} AND P_PER_SHARD)
      set(per_shard_${timeout} ${P_PER_SHARD})
    endif()
    set(target ${sub}_tests)
    if(NOT timeout EQUAL P_TIMEOUT)
      set(target ${sub}_tests_${timeout})
    endif()
    lmv_add_gtest(${target} LABEL ${P_LABEL} SOURCES ${files_${timeout}} LIBS ${P_LIBS} TIMEOUT ${timeout}
                  PER_SHARD "${per_shard_${timeout}}")
    if(P_PROGRAM)
      target_compile_definitions(${target} PRIVATE LMV_PROGRAM="$<TARGET_FILE:lomavera>")
      add_dependencies(${target} lomavera)
    endif()
  endforeach()
endfunction()
