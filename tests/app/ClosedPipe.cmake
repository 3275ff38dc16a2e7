# A play whose reader stops after the first line: ruvo must end with status 1 (the write that
# failed), not be killed by SIGPIPE, and must not play on to its end.
#   -DRUVO=<program>
execute_process(COMMAND ${RUVO} play KANGAROO_SURFING --seconds 3600
                COMMAND head -n 1
                OUTPUT_VARIABLE first ERROR_VARIABLE err RESULTS_VARIABLE codes)
if(NOT codes STREQUAL "1;0")
    message(FATAL_ERROR "expected ruvo to exit 1 and head 0, got '${codes}'\n${err}")
endif()
if(NOT first STREQUAL "← UnityLoaded\n")
    message(FATAL_ERROR "the first line read was '${first}'")
endif()
