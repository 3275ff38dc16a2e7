# Helpers for the layer folders and their tests.
#
#   ruvo_layer(<name> [LINKS <targets>...])
#       Called from a layer folder's own CMakeLists.txt. Builds the static library
#       ruvo_<name> (alias ruvo::<name>) from every .cpp/.h below that folder. A folder
#       without .cpp files becomes an INTERFACE library. The repository root is the public
#       include directory, so code includes "platform/Engine.h". C++20 is a usage
#       requirement: whatever links a layer (ruvo::module in a host's build) compiles as C++20.
#
#   ruvo_layer_tests(<name> [DIR <folder>] [LINKS <targets>...])
#       Called from tests/CMakeLists.txt. Builds ruvo_<name>_tests from every .cpp below
#       tests/<name> (or tests/<folder>), linked with ruvo::<name>, LINKS, gtest_main and
#       gmock, and registers each test with CTest. Tests find their data files under
#       RUVO_TEST_DATA_DIR (tests/data). Does nothing while there is no .cpp yet.

include_guard(GLOBAL)
include(GoogleTest)

function(ruvo_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "ruvo_layer(${name}): unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS
        "${CMAKE_CURRENT_SOURCE_DIR}/*.h")

    set(target ruvo_${name})
    if(sources)
        add_library(${target} STATIC ${sources} ${headers})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC ${arg_LINKS})
        target_compile_features(${target} PUBLIC cxx_std_20)
    else()
        add_library(${target} INTERFACE ${headers})
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE ${arg_LINKS})
        target_compile_features(${target} INTERFACE cxx_std_20)
    endif()
    add_library(ruvo::${name} ALIAS ${target})
endfunction()

# Removes from the list variable `files` every path below the folder `dir`.
function(_ruvo_drop_files_under dir files)
    set(kept "")
    foreach(file IN LISTS ${files})
        cmake_path(IS_PREFIX dir "${file}" NORMALIZE below)
        if(NOT below)
            list(APPEND kept "${file}")
        endif()
    endforeach()
    set(${files} "${kept}" PARENT_SCOPE)
endfunction()

function(ruvo_layer_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DIR" "LINKS")
    if(arg_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "ruvo_layer_tests(${name}): unexpected arguments: ${arg_UNPARSED_ARGUMENTS}")
    endif()
    if(NOT arg_DIR)
        set(arg_DIR "${name}")
    endif()

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/tests/${arg_DIR}/*.cpp")
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/tests/${arg_DIR}/*.h")
    # A subfolder with a CMakeLists.txt of its own builds its own tests.
    file(GLOB_RECURSE own_lists "${PROJECT_SOURCE_DIR}/tests/${arg_DIR}/*/CMakeLists.txt")
    foreach(list_file IN LISTS own_lists)
        cmake_path(GET list_file PARENT_PATH own_dir)
        _ruvo_drop_files_under("${own_dir}" sources)
        _ruvo_drop_files_under("${own_dir}" headers)
    endforeach()
    if(NOT sources)
        return()
    endif()

    set(target ruvo_${name}_tests)
    add_executable(${target} ${sources} ${headers})
    target_link_libraries(${target} PRIVATE
        ruvo::${name} ${arg_LINKS} GTest::gtest_main GTest::gmock)
    target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}")

    target_compile_definitions(${target} PRIVATE
        RUVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        RUVO_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")

    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST)
endfunction()
