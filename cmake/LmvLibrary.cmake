# lmv_note_unity_target(<target> SOURCES ... [DEPS ...])
# Notes the files of a target that compiles as a unity build, for the check
# of their file-local names (tools/unity_names.py, the test
# model_unity_names_unique): lmv_write_unity_manifest writes them all into
# <build>/unity_targets.txt, one "<target><TAB><file>" a line, and a line
# "<target><TAB>-> <library>" for each library it links. The check
# holds whether or not LMV_UNITY is on, so that a clash a batch would make
# shows in either build.
function(lmv_note_unity_target target)
  cmake_parse_arguments(U "" "" "SOURCES;DEPS" ${ARGN})
  foreach(dep IN LISTS U_DEPS)
    set_property(GLOBAL APPEND PROPERTY LMV_UNITY_MANIFEST "${target}\t-> ${dep}")
  endforeach()
  foreach(source IN LISTS U_SOURCES)
    get_filename_component(path ${source} ABSOLUTE)
    set_property(GLOBAL APPEND PROPERTY LMV_UNITY_MANIFEST "${target}\t${path}")
  endforeach()
endfunction()

function(lmv_write_unity_manifest)
  get_property(lines GLOBAL PROPERTY LMV_UNITY_MANIFEST)
  list(JOIN lines "\n" text)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/unity_targets.txt CONTENT "${text}\n" @ONLY)
endfunction()

# lmv_add_library(<target> SOURCES ... [DEPS ...])
# One static library per subsystem folder; include paths are relative to src/.
# Under LMV_UNITY (CMakeLists.txt) the library compiles as a unity build: its
# files in batches of LMV_UNITY_BATCH_SIZE, one compilation each, so that the
# shared headers (std, Qt, the kit's precompiled header, our records) are read
# once a batch, not once a file. A file-local name (a static routine, a helper,
# type or constant in the unnamed namespace, a macro) is therefore unique in
# its library (docs/conventions.md). Qt's generated moc files stay out of the
# batches (CMake leaves them out).
function(lmv_add_library target)
  cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${target} STATIC ${L_SOURCES})
  lmv_note_unity_target(${target} SOURCES ${L_SOURCES} DEPS ${L_DEPS})
  if(LMV_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LMV_UNITY_BATCH_SIZE})
  endif()
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  if(L_DEPS)
    target_link_libraries(${target} PUBLIC ${L_DEPS})
  endif()
  if(LMV_CHECKED)
    target_compile_definitions(${target} PUBLIC LMV_CHECKED=1)
  endif()
endfunction()

# lmv_add_subsystem(<name> [DEPS ...])
# The static library of one subsystem folder: every .cpp below src/<name>/.
function(lmv_add_subsystem name)
  cmake_parse_arguments(S "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  lmv_add_library(${name} SOURCES ${sources} DEPS ${S_DEPS})
endfunction()
