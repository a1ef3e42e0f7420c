# Run after a test executable is linked (cmake -P, see plenora_add_test):
# lists its GoogleTest cases and writes CTEST_FILE, one CTest entry per test
# suite that runs the executable once with --gtest_filter=<suite>.*
#
#   TEST_EXECUTABLE  the executable
#   TEST_PREFIX      put before each suite's name ("platform/text.")
#   TEST_WORKING_DIR the entries' working folder
#   TEST_LABELS      labels of every entry (a list)
#   TEST_TIMEOUT     seconds one case may take (empty: CTest's default per entry)
#   TEST_CLIENT_TIMEOUT  when set, the suites whose name holds "Client" start a
#                    real client: they get the label real-client and this time-out
#   TEST_OFFICE_SOCKET  the office server's socket: the real-client entries
#                    require the fixture "office" and find the socket in
#                    PLENORA_OFFICE_SERVER (cmake/PlenoraOfficeServer.cmake)
#   CTEST_FILE       the file to write
#
# A suite's time-out is TEST_TIMEOUT times its number of cases. A suite whose
# cases are all disabled is registered as disabled. CTest starts the entries
# of the highest COST first: the suites of slow cases (those given a time-out,
# such as the real-client ones), then the suites of many cases, so that a
# long suite does not start last and hold up the end of a parallel run.

if(NOT EXISTS "${TEST_EXECUTABLE}")
    message(FATAL_ERROR "no test executable ${TEST_EXECUTABLE}")
endif()

execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen "${TEST_EXECUTABLE}" --gtest_list_tests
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

set(content "# Written by cmake/PlenoraTestSuites.cmake from ${TEST_EXECUTABLE} --gtest_list_tests\n")
foreach(suite IN LISTS suites)
    set(name "${TEST_PREFIX}${suite}")
    string(APPEND content
        "add_test([==[${name}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES"
        " WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]")
    set(labels ${TEST_LABELS})
    set(case_timeout ${TEST_TIMEOUT})
    if(TEST_CLIENT_TIMEOUT AND suite MATCHES "Client")
        list(APPEND labels real-client)
        set(case_timeout ${TEST_CLIENT_TIMEOUT})
    endif()
    list(FIND labels real-client real_client)
    if(real_client GREATER -1 AND TEST_OFFICE_SOCKET)
        string(APPEND content " ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;PLENORA_OFFICE_SERVER=${TEST_OFFICE_SOCKET}]==]"
            " FIXTURES_REQUIRED office")
    else()
        string(APPEND content " ENVIRONMENT QT_QPA_PLATFORM=offscreen")
    endif()
    if(labels)
        string(APPEND content " LABELS [==[${labels}]==]")
    endif()
    if(case_timeout)
        math(EXPR timeout "${case_timeout} * ${count_${suite}}")
        string(APPEND content " TIMEOUT ${timeout} COST ${timeout}")
    else()
        string(APPEND content " COST ${count_${suite}}")
    endif()
    if(enabled_${suite} EQUAL 0)
        string(APPEND content " DISABLED TRUE")
    endif()
    string(APPEND content ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${content}")
