# The core and the window model are shared by every front end, so they may name neither a Qt
# target nor a platform library, and may include neither a Qt nor a Windows header.

include(${CMAKE_CURRENT_LIST_DIR}/LinkedLibraries.cmake)

set(ZORVANE_PLATFORM_LIBRARY_PATTERN
    "^(Qt[0-9]*::|Qt[0-9]*[A-Z]|user32|gdi32|comctl32|comdlg32|shell32|ole32|uxtheme|dwmapi)")

# Fails the configuration when one of the targets, its sanitized twin (cmake/PartLibrary.cmake)
# or a target either links names a Qt target or a Windows user-interface library.
function(zorvane_require_platform_free)
  set(pending ${ARGN})
  foreach(target IN LISTS ARGN)
    if(TARGET ${target}_sanitized)
      list(APPEND pending ${target}_sanitized)
    endif()
  endforeach()
  set(seen)
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${target})
    zorvane_linked_libraries(${target} linked)
    foreach(library IN LISTS linked)
      string(TOLOWER "${library}" lower)
      if(library MATCHES "${ZORVANE_PLATFORM_LIBRARY_PATTERN}"
         OR lower MATCHES "${ZORVANE_PLATFORM_LIBRARY_PATTERN}")
        message(FATAL_ERROR "${target} must stay platform-free but links ${library}")
      endif()
      if(TARGET ${library})
        list(APPEND pending ${library})
      endif()
    endforeach()
  endwhile()
endfunction()

# A test that fails when a source file under the folders includes a Qt or Windows header.
function(zorvane_add_platform_free_sources_test name)
  add_test(NAME ${name}
           COMMAND ${CMAKE_COMMAND} "-DFOLDERS=${ARGN}"
                   -P ${PROJECT_SOURCE_DIR}/cmake/CheckPlatformFreeSources.cmake)
endfunction()
