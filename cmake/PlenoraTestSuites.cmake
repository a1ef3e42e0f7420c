# Run after a test executable is linked (cmake -P, see plenora_add_test):
# lists its GoogleTest cases and writes CTEST_FILE: one CTest entry for the
# executable's suites, "<folder>.<executable>", and one for each of its
# real-client suites, "<folder>.<Suite>" (run with --gtest_filter=<Suite>.*).
#
#   TEST_EXECUTABLE  the executable
#   TEST_PREFIX      put before each entry's name ("platform/text.")
#   TEST_WORKING_DIR the entries' working folder
#   TEST_LABELS      labels of every entry (a list); with real-client, every
#                    suite is a real-client suite
#   TEST_TIMEOUT     seconds one case may take (empty: CTest's default per entry)
#   TEST_CLIENT_TIMEOUT  when set, the suites whose name holds "Client" start a
#                    real client: they get the label real-client and this time-out
#   TEST_OFFICE_SOCKET  the office server's socket: the real-client entries
#                    require the fixture "office" and find the socket in
#                    PLENORA_OFFICE_SERVER (cmake/PlenoraOfficeServer.cmake)
#   TEST_LAUNCHER    the command every entry runs the executable through
#                    (tests/support/private_home.sh: a home of its own)
#   CTEST_FILE       the file to write
#
# An entry's time-out is the time-out of one of its cases times their number. An
# entry whose cases are all disabled is registered as disabled. CTest starts the
# entries of the highest COST first: those of slow cases (those given a
# time-out, such as the real-client ones), then those of many cases, so that a
# long entry does not start last and hold up the end of a parallel run.

cmake_policy(VERSION 3.25) # a script: if(TRUE) is a constant, not a variable

if(NOT EXISTS "${TEST_EXECUTABLE}")
    message(FATAL_ERROR "no test executable ${TEST_EXECUTABLE}")
endif()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen ${TEST_LAUNCHER} "${TEST_EXECUTABLE}" --gtest_list_tests
    WORKING_DIRECTORY "${TEST_WORKING_DIR}"
    TIMEOUT 120
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the cases of ${TEST_EXECUTABLE} failed (${result}):\n${output}\n${errors}")
endif()

# The listing: a suite's name at the line's start, ending in '.', then its cases
# indented by two spaces; parameterised and typed entries carry a "  # ..." note.
string(REPLACE ";" "\\;" output "${output}")
string(REPLACE "\n" ";" lines "${output}")
set(suites)
set(suite "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "  #.*$" "" line "${line}")
    if(line MATCHES "^([^ ].*)\\.$")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(count_${suite} 0)
        set(enabled_${suite} 0)
    elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
        math(EXPR count_${suite} "${count_${suite}} + 1")
        if(NOT suite MATCHES "^DISABLED_" AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
            math(EXPR enabled_${suite} "${enabled_${suite}} + 1")
        endif()
    endif()
endforeach()

# The entries: each real-client suite one of its own (it needs the office
# fixture, its label and its time-out), and the executable's other suites
# together in one entry, "<folder>.<executable>", run with a filter that leaves
# the real-client suites out. One process start under the sanitizers costs
# about half a second of processor time, some 600 of them a run when every suite
# was an entry of its own.
get_filename_component(executable_name "${TEST_EXECUTABLE}" NAME)
set(client_suites)
set(other_suites)
set(other_cases 0)
set(other_enabled 0)
foreach(suite IN LISTS suites)
    set(client FALSE)
    if(TEST_CLIENT_TIMEOUT AND suite MATCHES "Client")
        set(client TRUE)
    endif()
    list(FIND TEST_LABELS real-client labelled)
    if(labelled GREATER -1)
        set(client TRUE)
    endif()
    if(client)
        list(APPEND client_suites "${suite}")
    else()
        list(APPEND other_suites "${suite}")
        math(EXPR other_cases "${other_cases} + ${count_${suite}}")
        math(EXPR other_enabled "${other_enabled} + ${enabled_${suite}}")
    endif()
endforeach()

# plenora_entry(<name> <filter> <cases> <enabled cases> <client>)
macro(plenora_entry name filter cases enabled client)
    if("${filter}" STREQUAL "")
        string(APPEND content "add_test([==[${name}]==] [==[${TEST_LAUNCHER}]==] [==[${TEST_EXECUTABLE}]==])\n")
    else()
        string(APPEND content "add_test([==[${name}]==] [==[${TEST_LAUNCHER}]==] [==[${TEST_EXECUTABLE}]==]"
            " [==[--gtest_filter=${filter}]==])\n")
    endif()
    string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES"
        " WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
    set(labels ${TEST_LABELS})
    set(case_timeout ${TEST_TIMEOUT})
    if(${client})
        list(APPEND labels real-client)
        list(REMOVE_DUPLICATES labels)
        if(TEST_CLIENT_TIMEOUT)
            set(case_timeout ${TEST_CLIENT_TIMEOUT})
        endif()
    endif()
    if(${client} AND TEST_OFFICE_SOCKET)
        string(APPEND content " ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;PLENORA_OFFICE_SERVER=${TEST_OFFICE_SOCKET}]==]"
            " FIXTURES_REQUIRED office")
    else()
        string(APPEND content " ENVIRONMENT QT_QPA_PLATFORM=offscreen")
    endif()
    if(labels)
        string(APPEND content " LABELS [==[${labels}]==]")
    endif()
    if(case_timeout)
        math(EXPR timeout "${case_timeout} * ${cases}")
        string(APPEND content " TIMEOUT ${timeout} COST ${timeout}")
    else()
        string(APPEND content " COST ${cases}")
    endif()
    if(${enabled} EQUAL 0)
        string(APPEND content " DISABLED TRUE")
    endif()
    string(APPEND content ")\n")
endmacro()

set(content "# Written by cmake/PlenoraTestSuites.cmake from ${TEST_EXECUTABLE} --gtest_list_tests\n")
foreach(suite IN LISTS client_suites)
    plenora_entry("${TEST_PREFIX}${suite}" "${suite}.*" ${count_${suite}} ${enabled_${suite}} TRUE)
endforeach()
if(other_suites)
    set(filter "")
    if(client_suites)
        list(JOIN client_suites ".*:" excluded)
        set(filter "-${excluded}.*")
    endif()
    plenora_entry("${TEST_PREFIX}${executable_name}" "${filter}" ${other_cases} ${other_enabled} FALSE)
endif()
file(WRITE "${CTEST_FILE}" "${content}")
