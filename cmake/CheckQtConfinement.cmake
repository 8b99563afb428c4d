# Only the platform layer (src/kit/) may include Qt headers.
# Usage: cmake -DSOURCE_DIR=<src folder> -P CheckQtConfinement.cmake
# Fails, naming every offending line, when a source file outside <src>/kit/
# includes a header whose name starts with Q (<QString>, "QtCore/QObject", ...).
if(NOT SOURCE_DIR OR NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "CheckQtConfinement: SOURCE_DIR '${SOURCE_DIR}' is not a folder")
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false
     "${SOURCE_DIR}/*.h" "${SOURCE_DIR}/*.hpp" "${SOURCE_DIR}/*.hh" "${SOURCE_DIR}/*.inl"
     "${SOURCE_DIR}/*.cpp" "${SOURCE_DIR}/*.cc" "${SOURCE_DIR}/*.cxx")
set(offences "")
set(checked 0)
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel "${SOURCE_DIR}" "${f}")
  if(rel MATCHES "^kit/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS "${f}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]Q[A-Za-z]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND offences "  ${rel}: ${line}\n")
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "Qt headers included outside src/kit/ (includes Qt):\n${offences}")
endif()
message(STATUS "No Qt include outside kit/ in ${checked} files")
