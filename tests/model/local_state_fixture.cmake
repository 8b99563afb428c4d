# Runs cmake/CheckFileLocalState.cmake on the fixture tree beside this file
# and fails unless it fails naming each of the seven offending lines of the
# fixture and nothing of the harmless file or of the kit.
# Usage: cmake -DSOURCE_DIR=<repository> -P local_state_fixture.cmake
set(fixture "${CMAKE_CURRENT_LIST_DIR}/local_state_fixture/src")
execute_process(COMMAND "${CMAKE_COMMAND}" -DSOURCE_DIR=${fixture} -P "${SOURCE_DIR}/cmake/CheckFileLocalState.cmake"
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "The check passed a tree with file-local state:\n${report}")
endif()
string(REGEX MATCHALL "model/offending.cpp: " named "${report}")
list(LENGTH named count)
if(NOT count EQUAL 7)
  message(FATAL_ERROR "The check named ${count} of the 7 offending lines:\n${report}")
endif()
if(report MATCHES "harmless|kit/")
  message(FATAL_ERROR "The check named a record, a constant, a routine, marked scratch or the kit:\n${report}")
endif()
message(STATUS "The check named the 7 offending lines of the fixture and nothing else")
