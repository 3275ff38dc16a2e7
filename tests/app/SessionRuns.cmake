# Runs ruvo as separate processes and compares what they print.
#   -DRUVO=<program> -DOUT=<folder for the outputs> -DMODE=<mode>
#   MODE=replay -DSESSION=<file>: two replays with one seed and rate must print the same, byte
#     for byte, and so must one that reads the session from a pipe on standard input ("-"),
#     and one that also writes a picture; a replay at another frame
#     rate must differ (so the comparison can fail).
#   MODE=record -DSECONDS=<s> -DFPS=<f> [-DGAME=<type>] [-DCONFIG=<json>] [-DCALL=<method>]: a
#     recorded play of GAME (KANGAROO_MEMORY by default), with CONFIG when given, replayed with
#     the same seed and rate, must print the same messages and errors as the play did; with
#     CALL, the play must have made that call, and must have ended its match (GameEnded_).
function(run name)
    execute_process(COMMAND ${RUVO} ${ARGN} OUTPUT_FILE ${OUT}/${name}.txt ERROR_VARIABLE err RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "ruvo ${ARGN} failed with ${code}:\n${err}")
    endif()
    file(READ ${OUT}/${name}.txt text)
    if(text STREQUAL "")
        message(FATAL_ERROR "ruvo ${ARGN} printed nothing")
    endif()
    set(${name} "${text}" PARENT_SCOPE)
endfunction()

file(MAKE_DIRECTORY ${OUT})
if(MODE STREQUAL "replay")
    run(replay_a replay ${SESSION} --seed 7 --fps 60)
    run(replay_b replay ${SESSION} --seed 7 --fps 60)
    run(replay_c replay ${SESSION} --seed 7 --fps 30)
    if(PICTURE)
        run(replay_pictured replay ${SESSION} --seed 7 --fps 60 --snapshot ${OUT}/replay.png --at 0.2)
        if(NOT replay_pictured STREQUAL replay_a)
            message(FATAL_ERROR "a replay that draws prints other messages: compare ${OUT}/replay_a.txt and replay_pictured.txt")
        endif()
    endif()
    if(NOT replay_a STREQUAL replay_b)
        message(FATAL_ERROR "two replays differ: compare ${OUT}/replay_a.txt and replay_b.txt")
    endif()
    if(replay_a STREQUAL replay_c)
        message(FATAL_ERROR "replays at 60 and 30 fps print the same: the frame rate is not used")
    endif()
    # Standard input ("-") that is a pipe cannot be read twice: it is checked, then replayed
    # from a copy.
    execute_process(COMMAND ${CMAKE_COMMAND} -E cat ${SESSION}
                    COMMAND ${RUVO} replay - --seed 7 --fps 60
                    OUTPUT_FILE ${OUT}/replay_piped.txt ERROR_VARIABLE err RESULTS_VARIABLE codes)
    file(READ ${OUT}/replay_piped.txt replay_piped)
    if(NOT codes MATCHES "^0;0$" OR NOT replay_piped STREQUAL replay_a)
        message(FATAL_ERROR "a replay from a pipe (${codes}) differs: compare ${OUT}/replay_a.txt and replay_piped.txt\n${err}")
    endif()
elseif(MODE STREQUAL "record")
    set(session ${OUT}/recorded.jsonl)
    file(REMOVE ${session})
    if(NOT DEFINED GAME)
        set(GAME KANGAROO_MEMORY)
    endif()
    set(config)
    if(DEFINED CONFIG)
        set(config --config ${CONFIG})
    endif()
    run(recorded record ${GAME} -o ${session} --seconds ${SECONDS} --fps ${FPS} --seed 11 --json ${config})
    run(replayed replay ${session} --seed 11 --fps ${FPS})
    # The play's messages and errors, without its calls and summary.
    string(REGEX MATCHALL "{\"at\":[^,\n]*,(\"game\":[^,\n]*,)?\"frame\":[0-9]+,\"(message|error)\":[^\n]*\n" lines "${recorded}")
    string(JOIN "" expected ${lines})
    if(NOT expected MATCHES "GameLoaded_${GAME}")
        message(FATAL_ERROR "the recorded play did not load the game: ${OUT}/recorded.txt")
    endif()
    if(DEFINED CALL)
        file(READ ${session} calls)
        if(NOT calls MATCHES "\"method\": *\"${CALL}\"" OR NOT expected MATCHES "GameEnded_")
            message(FATAL_ERROR "the recorded play made no ${CALL} call or did not end its match: ${session}")
        endif()
    endif()
    if(NOT replayed STREQUAL expected)
        file(WRITE ${OUT}/expected.txt "${expected}")
        message(FATAL_ERROR "the replay differs from the play: compare ${OUT}/expected.txt and replayed.txt")
    endif()
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
message(STATUS "identical across processes: ${OUT}")
