# The parts of the program, each a folder at the top of the tree, and the parts each one may
# use: through its includes ("window_model/window_template.h") and through the libraries its
# targets link. Every arrow runs down this table, so no part reaches back up into one that
# builds on it, and the two front ends and the two odds programs never reach into each other.
include(${CMAKE_CURRENT_LIST_DIR}/LinkedLibraries.cmake)

set(ZORVANE_PARTS
    "simulation:"
    "platform_clock:"
    "win32_common:"
    "platform_console:win32_common"
    "window_model:simulation"
    "odds:simulation"
    "odds_cli:odds,simulation,platform_console,platform_clock"
    "odds_window_model:odds,simulation"
    "qt_common:window_model"
    "qt_window:qt_common,window_model,simulation,platform_clock"
    "qt_program:qt_window,qt_common,window_model,simulation,platform_clock"
    "odds_window:qt_common,odds_window_model,odds,simulation"
    "win32_window:win32_common,window_model,simulation,platform_clock"
    "win32_odds_window:win32_common,odds_window_model,odds,simulation"
    "web:odds_window_model,odds,window_model,simulation")

# Sets `out` to the parts that `part` may use, or to NOTFOUND when `part` is not a part.
function(zorvane_part_uses part out)
  set(${out} NOTFOUND PARENT_SCOPE)
  foreach(row IN LISTS ZORVANE_PARTS)
    string(REPLACE ":" ";" fields "${row}")
    list(GET fields 0 name)
    if(name STREQUAL part)
      set(uses "")
      list(LENGTH fields count)
      if(count GREATER 1)
        list(GET fields 1 uses)
        string(REPLACE "," ";" uses "${uses}")
      endif()
      set(${out} "${uses}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# The part whose folder defines `target`, or NOTFOUND for targets of the tests, the benchmarks
# and imported libraries.
function(zorvane_part_of_target target out)
  set(${out} NOTFOUND PARENT_SCOPE)
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(folder ${target} SOURCE_DIR)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${folder})
  zorvane_part_uses("${relative}" uses)
  if(NOT uses STREQUAL "NOTFOUND")
    set(${out} ${relative} PARENT_SCOPE)
  endif()
endfunction()

# Every target defined in `folder` and in the folders it adds.
function(zorvane_targets_below folder out)
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  get_directory_property(subfolders DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(subfolder IN LISTS subfolders)
    zorvane_targets_below(${subfolder} below)
    list(APPEND targets ${below})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Fails the configuration when a target of a part links a target of a part it may not use.
function(zorvane_require_parts_in_order)
  foreach(row IN LISTS ZORVANE_PARTS)
    string(REGEX REPLACE ":.*" "" part "${row}")
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${part})
      message(FATAL_ERROR "The part ${part} has no folder")
    endif()
  endforeach()
  zorvane_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    zorvane_part_of_target(${target} part)
    if(NOT part)
      continue()
    endif()
    zorvane_part_uses(${part} uses)
    zorvane_linked_libraries(${target} linked)
    foreach(library IN LISTS linked)
      if(NOT TARGET ${library})
        continue()
      endif()
      zorvane_part_of_target(${library} used)
      if(used AND NOT used STREQUAL part AND NOT used IN_LIST uses)
        message(FATAL_ERROR "${target} (${part}) links ${library} (${used}), a part it may not use")
      endif()
    endforeach()
  endforeach()
endfunction()

# A test that fails when a source file of a part includes a header of a part it may not use,
# or anything under tests/.
function(zorvane_add_part_includes_test name)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} -DPROJECT_SOURCE_DIR=${PROJECT_SOURCE_DIR}
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckPartIncludes.cmake)
endfunction()
