# Code outside the method tables (src/model/methods/) asks a bearing or slope
# method's row for a trait and never tells the methods apart by number.
# Usage: cmake -DROOT=<folder holding src/ and app/> -P CheckMethodComparisons.cmake
# Fails, naming every offending line, where a file in <root>/src or <root>/app
#   - compares a method with a number literal (method == 4, bearingMethod >= 5,
#     method() <= 8, 3 < slopeMethod) or with a named number (== kMethodFour),
#   - compares a row's number with a number literal or a named number
#     (chosenBearingMethod().number >= 5, row.number == 8, 4 != m.number,
#     t.numberInPhase == kSeven); only the question whether a number has a row
#     at all (.number == 0, .number != 0) is left to the code,
#   - switches on a method's number (switch (method), case 4: ...),
#   - keeps the method's number in a local named m or method to compare later.
if(NOT ROOT OR NOT IS_DIRECTORY "${ROOT}/src")
  message(FATAL_ERROR "CheckMethodComparisons: ROOT '${ROOT}' holds no src folder")
endif()
set(op "(==|!=|<=|>=|<|>)")
set(rules
    "[mM]ethod[A-Za-z0-9_]*(\\(\\))?[ \t]*${op}[ \t]*[0-9]"
    "[0-9][ \t]*${op}[ \t]*[A-Za-z0-9_.]*[mM]ethod"
    "(bearingMethod|slopeMethod|[mM]ethod[A-Za-z0-9_]*\\(\\))[ \t]*(==|!=|<=|>=)[ \t]*k[A-Z]"
    "(==|!=)[ \t]*k[A-Za-z0-9]*Method([A-Z][a-z]+)*[0-9]*[ \t]*([)&|?]|$)"
    "switch[ \t]*\\([ \t]*[A-Za-z0-9_.]*[mM]ethod(\\(\\))?[ \t]*\\)"
    "int[ \t]+(m|method)[ \t]*=[ \t]*[A-Za-z0-9_.]*(bearingMethod|slopeMethod)[ \t]*$"
    "\\.number[A-Za-z]*[ \t]*(<=|>=|<|>)[ \t]*[0-9]"
    "\\.number[A-Za-z]*[ \t]*(==|!=)[ \t]*([1-9]|0[0-9.xX])"
    "\\.number[A-Za-z]*[ \t]*(==|!=|<=|>=|<|>)[ \t]*k[A-Z]"
    "(^|[^A-Za-z0-9_.])([1-9][0-9]*|0[0-9]+)[ \t]*(==|!=|<=|>=|<|>)[ \t]*[A-Za-z0-9_.()>-]*\\.number")
set(files "")
foreach(folder src app)
  if(IS_DIRECTORY "${ROOT}/${folder}")
    file(GLOB_RECURSE found LIST_DIRECTORIES false "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
    list(APPEND files ${found})
  endif()
endforeach()
set(offences "")
set(checked 0)
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel "${ROOT}" "${f}")
  if(rel MATCHES "^src/model/methods/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  # A line's semicolons would split it in a CMake list: they go first.
  file(STRINGS "${f}" lines REGEX "[mM]ethod|\\.number")
  string(REPLACE "\\;" "" lines "${lines}")
  foreach(line IN LISTS lines)
    foreach(rule IN LISTS rules)
      if(line MATCHES "${rule}")
        string(STRIP "${line}" line)
        string(APPEND offences "  ${rel}: ${line}\n")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(offences)
  message(FATAL_ERROR "Method numbers compared outside src/model/methods/ (ask the method's traits):\n${offences}")
endif()
message(STATUS "No method number compared outside the method tables in ${checked} files")
