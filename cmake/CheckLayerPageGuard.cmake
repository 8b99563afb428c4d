# The first-use guard of the layer pages sits at their entry points: the
# layer editors below them (input/layers/, input/rows/) never include
# input/layer_pages.h, so that building the pages, which calls those
# editors, is never called back from inside them.
# Usage: cmake -DSOURCE_DIR=<src folder> -P CheckLayerPageGuard.cmake
# Fails, naming every offending line.
if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "CheckLayerPageGuard: SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false
     "${SOURCE_DIR}/input/layers/*.h" "${SOURCE_DIR}/input/layers/*.cpp"
     "${SOURCE_DIR}/input/rows/*.h" "${SOURCE_DIR}/input/rows/*.cpp")
set(offences "")
set(checked 0)
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"input/layer_pages\\.h\"")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND offences "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayerPageGuard: no layer editor found under ${SOURCE_DIR}")
endif()
if(offences)
  message(FATAL_ERROR "Layer editors include the layer pages' first-use guard:\n${offences}")
endif()
message(STATUS "No layer editor includes input/layer_pages.h in ${checked} files")
