# Runs cmake/CheckMethodComparisons.cmake on the fixture tree beside this file
# and fails unless it fails naming each of the fourteen offending lines of the
# fixture (one per kind of comparison) and nothing of the harmless file or of
# the method tables.
# Usage: cmake -DSOURCE_DIR=<repository> -P method_check_fixture.cmake
set(fixture "${CMAKE_CURRENT_LIST_DIR}/method_check_fixture")
execute_process(COMMAND "${CMAKE_COMMAND}" -DROOT=${fixture} -P "${SOURCE_DIR}/cmake/CheckMethodComparisons.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with method comparisons:\n${report}")
endif()
string(REGEX MATCHALL "src/report/offending.h: |app/offending_app.h: " named "${report}")
list(LENGTH named count)
if(NOT count EQUAL 14)
  message(FATAL_ERROR "The check named ${count} of the 14 offending lines:\n${report}")
endif()
if(report MATCHES "harmless|allowed")
  message(FATAL_ERROR "The check named a line that asks the traits or lies in the tables:\n${report}")
endif()
message(STATUS "The check named the 14 offending lines of the fixture and nothing else")
