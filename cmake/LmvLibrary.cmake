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
