include_guard(GLOBAL)

# Sets `out` to what `target` links itself and hands on to those that link it, each a target
# name or a library's name, with the $<LINK_ONLY:...> wrapper of a private link taken off.
function(zorvane_linked_libraries target out)
  set(linked)
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    if(libraries)
      foreach(library IN LISTS libraries)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
        list(APPEND linked "${library}")
      endforeach()
    endif()
  endforeach()
  set(${out} ${linked} PARENT_SCOPE)
endfunction()
