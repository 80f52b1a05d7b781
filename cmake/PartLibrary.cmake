include_guard(GLOBAL)

include(${CMAKE_CURRENT_LIST_DIR}/LinkedLibraries.cmake)

# The Linux build with its suites makes each part library that the suites run against twice:
# plain, and as an instrumented twin, so that the same cases run under AddressSanitizer and UBSan.
if(ZORVANE_SANITIZED_CORE_TESTS AND ZORVANE_BUILD_TESTS AND NOT ZORVANE_FUZZ AND NOT CMAKE_CROSSCOMPILING)
  set(ZORVANE_SANITIZED_TWINS ON)
else()
  set(ZORVANE_SANITIZED_TWINS OFF)
endif()

# float-cast-overflow is not part of "undefined" in g++, and a finding must fail the run rather
# than print and go on.
set(ZORVANE_SANITIZER_FLAGS
    -fsanitize=address,undefined,float-cast-overflow
    -fno-sanitize-recover=all
    -fno-omit-frame-pointer)

# Sets `out` to a library that `target` is or links, directly or further down, and that has a
# sanitized twin, or to NOTFOUND.
function(zorvane_twinned_library_below target out)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending library)
    if(library IN_LIST seen OR NOT TARGET ${library})
      continue()
    endif()
    list(APPEND seen ${library})
    if(TARGET ${library}_sanitized)
      set(${out} ${library} PARENT_SCOPE)
      return()
    endif()
    zorvane_linked_libraries(${library} linked)
    list(APPEND pending ${linked})
  endwhile()
  set(${out} NOTFOUND PARENT_SCOPE)
endfunction()

# zorvane_add_part_library(<name> [OBJECT] SOURCES <file>... [LINKS <library>...]
#                          [DEFINITIONS <definition>...])
#
# Adds the static library <name> (an object library with OBJECT), which links LINKS and defines
# DEFINITIONS for itself and for whatever links it. When the build has sanitized twins it also
# adds <name>_sanitized from the same sources, built and linked with ZORVANE_SANITIZER_FLAGS:
# it links the twin of each of LINKS that has one, so the libraries it links must be added
# first, and the library itself otherwise (Qt, the platform clock). A library that links one
# without a twin that has twins below it (zorvane_odds, over zorvane_simulation) gets no twin:
# its twin would bring plain copies of those libraries into programs that link their twins.
function(zorvane_add_part_library name)
  cmake_parse_arguments(PARSE_ARGV 1 library "OBJECT" "" "SOURCES;LINKS;DEFINITIONS")
  if(library_UNPARSED_ARGUMENTS OR NOT library_SOURCES)
    message(FATAL_ERROR "zorvane_add_part_library(${name}) takes SOURCES, LINKS and DEFINITIONS, "
                        "not: ${library_UNPARSED_ARGUMENTS}")
  endif()
  if(library_OBJECT)
    set(type OBJECT)
  else()
    set(type STATIC)
  endif()

  set(twinned ${ZORVANE_SANITIZED_TWINS})
  set(twin_links)
  foreach(library IN LISTS library_LINKS)
    if(TARGET ${library}_sanitized)
      list(APPEND twin_links ${library}_sanitized)
    else()
      zorvane_twinned_library_below(${library} below)
      if(below)
        set(twinned OFF)
      endif()
      list(APPEND twin_links ${library})
    endif()
  endforeach()

  set(variants ${name})
  if(twinned)
    list(APPEND variants ${name}_sanitized)
  endif()
  foreach(target IN LISTS variants)
    add_library(${target} ${type} ${library_SOURCES})
    if(target STREQUAL name)
      target_link_libraries(${target} PUBLIC ${library_LINKS})
    else()
      target_link_libraries(${target} PUBLIC ${twin_links})
      target_compile_options(${target} PUBLIC ${ZORVANE_SANITIZER_FLAGS})
      target_link_options(${target} PUBLIC ${ZORVANE_SANITIZER_FLAGS})
    endif()
    if(library_DEFINITIONS)
      target_compile_definitions(${target} PUBLIC ${library_DEFINITIONS})
    endif()
  endforeach()
endfunction()
