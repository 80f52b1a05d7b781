# Runs PROGRAM with ARGUMENTS (one string, split as a shell would) and its standard output on a
# full device: the program must say so on standard error and end with status 1, never pass the
# lost report for a success.
separate_arguments(arguments UNIX_COMMAND "${ARGUMENTS}")
execute_process(COMMAND ${PROGRAM} ${arguments}
                OUTPUT_FILE /dev/full
                ERROR_VARIABLE said
                RESULT_VARIABLE status)
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "zorvane-odds ${ARGUMENTS} > /dev/full ended with ${status}, not 1; it said:\n${said}")
endif()
if(NOT said MATCHES "zorvane-odds：无法写出结果：设备上没有空间\n$")
  message(FATAL_ERROR "zorvane-odds ${ARGUMENTS} > /dev/full did not say why it failed; it said:\n${said}")
endif()
