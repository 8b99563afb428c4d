# The first-use guard of the layer pages sits at their entry points: the
# editors below them (the layer editors in input/layers/ and input/rows/, and
# the graphics editor's point editing in input/grapheditor/edit_points.cpp
# and point_picking.cpp) never include input/layer_pages.h nor call the
# guard, so that building the pages, which calls those editors, is never
# called back from inside them.
# Usage: cmake -DSOURCE_DIR=<src folder> -P CheckLayerPageGuard.cmake
# Fails, naming every offending line.
if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "CheckLayerPageGuard: SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false
     "${SOURCE_DIR}/input/layers/*.h" "${SOURCE_DIR}/input/layers/*.cpp"
     "${SOURCE_DIR}/input/rows/*.h" "${SOURCE_DIR}/input/rows/*.cpp"
     "${SOURCE_DIR}/input/grapheditor/edit_points.cpp" "${SOURCE_DIR}/input/grapheditor/point_picking.cpp")
set(offences "")
set(checked 0)
set(pointEditors 0)
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  math(EXPR checked "${checked} + 1")
  if(rel MATCHES "^input/grapheditor/")
    math(EXPR pointEditors "${pointEditors} + 1")
  endif()
  # An include of the pages' header, or a call of the guard (or of the
  # question it asks) on a line that is not a comment.
  file(STRINGS "${f}" lines REGEX
       "^[ \t]*#[ \t]*include[ \t]*\"input/layer_pages\\.h\"|^[ \t]*([^/ \t].*)?(ensureLayerPagesBuilt|layerPagesWaiting)[ \t]*\\(")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND offences "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "CheckLayerPageGuard: no layer editor found under ${SOURCE_DIR}")
endif()
if(pointEditors EQUAL 0)
  message(FATAL_ERROR "CheckLayerPageGuard: the graphics editor's point editing not found under ${SOURCE_DIR}")
endif()
if(offences)
  message(FATAL_ERROR "Layer editors include or call the layer pages' first-use guard:\n${offences}")
endif()
message(STATUS "No layer editor includes input/layer_pages.h or calls its guard in ${checked} files")
