# The Windows installer, zorvane-<version>-windows-x64-setup.exe at the top of the build folder
# (target windows_installer, made by the default build when Debian's makensis is there): the
# download's programs and read-me, installed per user with Start-menu shortcuts and an entry in
# Apps & features. Its script is data/windows-installer.nsi.in.
find_program(ZORVANE_MAKENSIS makensis)
if(NOT ZORVANE_MAKENSIS)
  message(STATUS "makensis not found: no Windows installer")
  return()
endif()

set(ZORVANE_WINDOWS_INSTALLER ${PROJECT_BINARY_DIR}/zorvane-${PROJECT_VERSION}-windows-x64-setup.exe)
# Each program that gets a Start-menu shortcut, with the shortcut's name.
set(ZORVANE_WINDOWS_SHORTCUTS "zorvane_exe|一元购模拟" "zorvane_odds_gui_exe|一元购中奖几率")

set(version_parts ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
list(APPEND version_parts 0 0)
list(SUBLIST version_parts 0 4 version_parts)
list(JOIN version_parts "." ZORVANE_VERSION_QUAD)

set(stage ${PROJECT_BINARY_DIR}/windows-download)
set(ZORVANE_INSTALL_FILES "")
set(ZORVANE_UNINSTALL_FILES "")
foreach(program ${ZORVANE_WINDOWS_DOWNLOAD_PROGRAMS})
  string(APPEND ZORVANE_INSTALL_FILES "  File \"${stage}/$<TARGET_FILE_NAME:${program}>\"\n")
  string(APPEND ZORVANE_UNINSTALL_FILES "  Delete \"$INSTDIR\\$<TARGET_FILE_NAME:${program}>\"\n")
endforeach()
string(APPEND ZORVANE_INSTALL_FILES "  File \"${stage}/${ZORVANE_WINDOWS_README}\"\n")
string(APPEND ZORVANE_UNINSTALL_FILES "  Delete \"$INSTDIR\\${ZORVANE_WINDOWS_README}\"\n")
set(ZORVANE_INSTALL_SHORTCUTS "")
set(ZORVANE_UNINSTALL_SHORTCUTS "")
foreach(shortcut ${ZORVANE_WINDOWS_SHORTCUTS})
  string(REPLACE "|" ";" fields "${shortcut}")
  list(GET fields 0 program)
  list(GET fields 1 name)
  string(APPEND ZORVANE_INSTALL_SHORTCUTS
         "  CreateShortcut \"$SMPROGRAMS\\Zorvane\\${name}.lnk\" \"$INSTDIR\\$<TARGET_FILE_NAME:${program}>\"\n")
  string(APPEND ZORVANE_UNINSTALL_SHORTCUTS "  Delete \"$SMPROGRAMS\\Zorvane\\${name}.lnk\"\n")
endforeach()

set(script_template ${PROJECT_SOURCE_DIR}/data/windows-installer.nsi.in)
configure_file(${script_template} ${PROJECT_BINARY_DIR}/windows-installer.nsi.genex @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/windows-installer.nsi
     INPUT ${PROJECT_BINARY_DIR}/windows-installer.nsi.genex)

add_custom_command(
    OUTPUT ${ZORVANE_WINDOWS_INSTALLER}
    COMMAND ${ZORVANE_MAKENSIS} -V2 -INPUTCHARSET UTF8 ${PROJECT_BINARY_DIR}/windows-installer.nsi
    DEPENDS ${ZORVANE_WINDOWS_ZIP} ${ZORVANE_WINDOWS_DOWNLOAD_PROGRAMS} ${PROJECT_BINARY_DIR}/windows-installer.nsi
            ${script_template}
    COMMENT "Making ${ZORVANE_WINDOWS_INSTALLER}"
    VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${ZORVANE_WINDOWS_INSTALLER})
