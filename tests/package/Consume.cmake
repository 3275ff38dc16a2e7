# Builds the consumer project (consumer/) against ruvo as a host app would.
#   -DMODE=find_package -DBUILD_DIR=<ruvo's build> -DOUT=<folder> -DGENERATOR=<g> -DC_COMPILER=<cc>
#       installs ruvo's build (everything, then the library component alone, which must leave
#       the program out), then configures, builds and runs the consumer against the package.
#   -DMODE=add_subdirectory -DSOURCE_DIR=<ruvo's sources> -DOUT=<folder> -DGENERATOR=<g>
#       configures the consumer with ruvo as a subproject (building that would build ruvo
#       whole: the configure step checks its targets and options).
set(consumer "${CMAKE_CURRENT_LIST_DIR}/consumer")
file(REMOVE_RECURSE "${OUT}")

function(step)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT code EQUAL 0)
        message(FATAL_ERROR "failed (${code}): ${ARGN}\n${out}\n${err}")
    endif()
    set(step_output "${out}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "find_package")
    step(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${OUT}/everything")
    file(GLOB program "${OUT}/everything/bin/ruvo")
    if(NOT program)
        message(FATAL_ERROR "cmake --install did not install the ruvo program")
    endif()
    set(prefix "${OUT}/library")
    step(${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}" --component library)
    if(EXISTS "${prefix}/bin/ruvo")
        message(FATAL_ERROR "the library component installed the ruvo program")
    endif()
    step(${CMAKE_COMMAND} -S "${consumer}" -B "${OUT}/build" -G "${GENERATOR}" -DRUVO_FROM=find_package
         "-DCMAKE_PREFIX_PATH=${prefix}" "-DCMAKE_C_COMPILER=${C_COMPILER}")
    step(${CMAKE_COMMAND} --build "${OUT}/build")
    step("${OUT}/build/c_host")
    if(NOT step_output MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\n$")
        message(FATAL_ERROR "the consumer printed '${step_output}', not a version")
    endif()
elseif(MODE STREQUAL "add_subdirectory")
    step(${CMAKE_COMMAND} -S "${consumer}" -B "${OUT}/build" -G "${GENERATOR}" -DRUVO_FROM=add_subdirectory
         "-DRUVO_SOURCE_DIR=${SOURCE_DIR}")
else()
    message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()
message(STATUS "the consumer took ruvo by ${MODE}")
