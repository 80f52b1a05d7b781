# cmake -DFOLDERS="a;b" -P CheckPlatformFreeSources.cmake
# Lists every include of a Qt or Windows header under the folders and fails if there is one.

set(qt_header "[<\"](Q[A-Za-z]|Qt[A-Za-z]*/|q[a-z]+\\.h)")
set(windows_header
    "[<\"]([Ww]indows|[Ww]in[a-z0-9]+|commctrl|commdlg|shellapi|shlobj|objbase|ole2|uxtheme|dwmapi|mmsystem|tchar)\\.h")
set(include_line "^[ \t]*#[ \t]*include[ \t]*")

set(found)
foreach(folder IN LISTS FOLDERS)
  file(GLOB_RECURSE sources "${folder}/*.h" "${folder}/*.hpp" "${folder}/*.cpp" "${folder}/*.cc")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" lines REGEX "${include_line}")
    foreach(line IN LISTS lines)
      if(line MATCHES "${include_line}${qt_header}" OR line MATCHES "${include_line}${windows_header}")
        list(APPEND found "${source}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(found)
  list(JOIN found "\n" report)
  message(FATAL_ERROR "Platform headers in platform-free code:\n${report}")
endif()
list(LENGTH FOLDERS folder_count)
message(STATUS "No Qt or Windows header in ${folder_count} folders")
