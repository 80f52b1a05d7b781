include_guard(GLOBAL)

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

# zorvane_add_part_library(<name> [OBJECT] SOURCES <file>... [LINKS <library>...]
#                          [DEFINITIONS <definition>...])
#
# Adds the static library <name> (an object library with OBJECT), which links LINKS and defines
# DEFINITIONS for itself and for whatever links it. When the build has sanitized twins it also
# adds <name>_sanitized from the same sources, built and linked with ZORVANE_SANITIZER_FLAGS:
# it links the twin of each of LINKS that has one, so the libraries it links must be added
# first, and the library itself otherwise (Qt, the platform clock).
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

  set(twin_links)
  foreach(library IN LISTS library_LINKS)
    if(TARGET ${library}_sanitized)
      list(APPEND twin_links ${library}_sanitized)
    else()
      list(APPEND twin_links ${library})
    endif()
  endforeach()

  set(variants ${name})
  if(ZORVANE_SANITIZED_TWINS)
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
