# cmake -DPROJECT_SOURCE_DIR=<tree> -P CheckPartIncludes.cmake
# Lists every include of a part's source that names a part it may not use, or the tests, and
# fails if there is one.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Parts.cmake)

set(include_line "^[ \t]*#[ \t]*include[ \t]*\"([^\"/]+)/")
set(found)
set(checked 0)
foreach(row IN LISTS ZORVANE_PARTS)
  string(REGEX REPLACE ":.*" "" part "${row}")
  zorvane_part_uses(${part} uses)
  file(GLOB_RECURSE sources "${PROJECT_SOURCE_DIR}/${part}/*.h" "${PROJECT_SOURCE_DIR}/${part}/*.cpp")
  # A part's own suites (web/tests/) are tests, which may reach into what they test.
  list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${part}/tests/")
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
      string(REGEX MATCH "${include_line}" _ "${line}")
      set(folder "${CMAKE_MATCH_1}")
      if(folder STREQUAL part OR folder IN_LIST uses)
        continue()
      endif()
      list(APPEND found "${source}: ${line}")
    endforeach()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Includes that reach into a part this part may not use:\n${report}")
endif()
message(STATUS "Every include of ${checked} files keeps to its part's uses")
