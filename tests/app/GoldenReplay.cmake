# Replays a recorded session and compares what it prints, byte for byte, with the output kept
# beside it: a change that should not alter play must leave every recorded session's messages.
#   -DRUVO=<program> -DSESSION=<name.seedN.jsonl> -DSEED=<N> -DEXPECTED=<name.seedN.replay> -DOUT=<file>
execute_process(COMMAND ${RUVO} replay ${SESSION} --seed ${SEED} OUTPUT_FILE ${OUT} ERROR_QUIET RESULT_VARIABLE code)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "ruvo replay ${SESSION} --seed ${SEED} exited with ${code}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE differs)
if(differs)
    file(READ ${OUT} got)
    file(READ ${EXPECTED} want)
    message(FATAL_ERROR "the replay of ${SESSION} changed\n--- expected:\n${want}\n--- got:\n${got}")
endif()
