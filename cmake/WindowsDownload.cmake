# The Windows download: the statically linked programs and a Chinese read-me in one zip,
# zorvane-<version>-windows-x64.zip at the top of the build folder, made by the default build
# (target windows_zip). Nothing is installed: the user unpacks it anywhere and runs the programs.
set(ZORVANE_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/zorvane-${PROJECT_VERSION}-windows-x64.zip)
set(ZORVANE_WINDOWS_DOWNLOAD_PROGRAMS zorvane_exe zorvane-odds zorvane_odds_gui_exe)
set(ZORVANE_WINDOWS_README README.txt)

set(stage ${PROJECT_BINARY_DIR}/windows-download)
# Notepad reads the text as UTF-8 by its byte-order mark, and older Notepads break lines only at CRLF.
string(ASCII 239 187 191 byte_order_mark)
set(readme_template ${PROJECT_SOURCE_DIR}/data/windows-readme.txt.in)
file(READ ${readme_template} readme)
file(CONFIGURE OUTPUT ${stage}/${ZORVANE_WINDOWS_README} CONTENT "${byte_order_mark}${readme}"
     @ONLY NEWLINE_STYLE CRLF)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme_template})

# The download carries the programs without their debugging information.
set(zip_members)
set(stage_commands)
foreach(program ${ZORVANE_WINDOWS_DOWNLOAD_PROGRAMS})
  list(APPEND zip_members $<TARGET_FILE_NAME:${program}>)
  list(APPEND stage_commands
       COMMAND ${CMAKE_STRIP} -o ${stage}/$<TARGET_FILE_NAME:${program}> $<TARGET_FILE:${program}>)
endforeach()
list(APPEND zip_members ${ZORVANE_WINDOWS_README})

add_custom_command(
    OUTPUT ${ZORVANE_WINDOWS_ZIP}
    ${stage_commands}
    COMMAND ${CMAKE_COMMAND} -E rm -f ${ZORVANE_WINDOWS_ZIP}
    COMMAND ${CMAKE_COMMAND} -E tar cf ${ZORVANE_WINDOWS_ZIP} --format=zip -- ${zip_members}
    DEPENDS ${ZORVANE_WINDOWS_DOWNLOAD_PROGRAMS} ${stage}/${ZORVANE_WINDOWS_README}
    WORKING_DIRECTORY ${stage}
    COMMENT "Packing ${ZORVANE_WINDOWS_ZIP}"
    VERBATIM)
add_custom_target(windows_zip ALL DEPENDS ${ZORVANE_WINDOWS_ZIP})
