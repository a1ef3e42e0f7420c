# plenora_add_test(NAME <target> PREFIX <folder> [GUI] SOURCES ... LIBS ...
#                  [LABELS <label>...] [TIMEOUT <seconds>])
# Builds one GoogleTest executable and registers it with CTest once per test
# suite: the entry "<folder>.<Suite>" (for instance "platform/text.Utf8Test")
# runs the executable once with --gtest_filter=<Suite>.*, so that a suite's cases
# share one process start (under the sanitizers a process with Qt takes seconds
# to start) and a failing case is still named in the entry's output. The suites
# are listed from the executable after it is linked (cmake/PlenoraTestSuites.cmake).
# GUI: the executable drives forms and gets the widget application's main
# (tests/support/gui_test_main.cpp) in place of gtest's.
# Parameterised suites are named by their instantiation's name ("Cases/FooTest"),
# which stays the same from build to build.
# Tests that start a real client (LibreOffice, the password tool) carry the label
# "real-client" and a generous TIMEOUT, so that `ctest -L real-client` runs them alone.
# TIMEOUT is what one case may take; a suite's entry gets it times its cases.
# CLIENT_TIMEOUT: an executable that mixes both kinds names its real-client suites
# "…Client…" ("WLM12RealClient"); those entries get the label "real-client" and this
# time-out per case, the others LABELS and TIMEOUT (one executable, so that its
# sources and fixtures build once).
set(PLENORA_TEST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/PlenoraTestSuites.cmake)
# Every entry runs in a home of its own (HOME and the XDG folders in a fresh
# folder, removed after it): no test reads the user's settings (~/.cups,
# ~/.config, the spreadsheet program's profile) or leaves files in the home.
set(PLENORA_TEST_LAUNCHER ${CMAKE_SOURCE_DIR}/tests/support/private_home.sh)

# How test code is compiled, for test executables and the fixture libraries
# they share. A test's own code is compiled for a quick build, not a quick run:
# what it exercises lives in the libraries, which are built as the program is.
# The GoogleTest macros make large functions that -O2 spends long on; in the
# plain tree -O1 -g1 (line tables for failures and stacks) takes a third less
# time for the test sources, which are two thirds of the build. The sanitizer
# tree compiles them at its own level, -O0 with clang and -O1 with GCC (in that
# tree the test code is not instrumented: see CMakeLists.txt).
function(plenora_test_code target)
    target_compile_definitions(${target} PRIVATE
        PLENORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PLENORA_BIN_DIR="${PLENORA_BIN_DIR}")
    if(NOT PLENORA_SANITIZE)
        target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
    endif()
    plenora_use_pch(${target} plenora_pch_tests)
endfunction()

# plenora_add_test_library(NAME <target> SOURCES ... LIBS ...)
# A fixture that several test executables use, compiled once as a static
# library (its LIBS are public: a test that links it gets them too).
function(plenora_add_test_library)
    cmake_parse_arguments(L "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_library(${L_NAME} STATIC ${L_SOURCES})
    target_link_libraries(${L_NAME} PUBLIC ${L_LIBS} GTest::gtest GTest::gmock)
    plenora_test_code(${L_NAME})
endfunction()

function(plenora_add_test)
    cmake_parse_arguments(T "GUI" "NAME;PREFIX;TIMEOUT;CLIENT_TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(T_GUI)
        set(main test_support_gui_main)
    else()
        set(main GTest::gtest_main)
    endif()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${main} GTest::gtest GTest::gmock)
    plenora_test_code(${T_NAME})
    # One entry per suite, written after each link; until the executable is
    # built, CTest shows an entry that says so.
    set(suites_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_suites.cmake)
    set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_include.cmake)
    add_custom_command(TARGET ${T_NAME} POST_BUILD
        BYPRODUCTS ${suites_file}
        COMMAND ${CMAKE_COMMAND}
            -D "TEST_EXECUTABLE=$<TARGET_FILE:${T_NAME}>"
            -D "TEST_PREFIX=${T_PREFIX}."
            -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
            -D "TEST_LABELS=${T_LABELS}"
            -D "TEST_TIMEOUT=${T_TIMEOUT}"
            -D "TEST_CLIENT_TIMEOUT=${T_CLIENT_TIMEOUT}"
            -D "TEST_OFFICE_SOCKET=${PLENORA_OFFICE_SOCKET}"
            -D "TEST_LAUNCHER=${PLENORA_TEST_LAUNCHER}"
            -D "CTEST_FILE=${suites_file}"
            -P ${PLENORA_TEST_SUITES_SCRIPT}
        VERBATIM)
    file(WRITE ${include_file}
        "if(EXISTS \"${suites_file}\")\n"
        "    include(\"${suites_file}\")\n"
        "else()\n"
        "    add_test(${T_NAME}_NOT_BUILT ${T_NAME}_NOT_BUILT)\n"
        "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
    # A change of the listing relinks, which writes the entries again.
    set_property(TARGET ${T_NAME} APPEND PROPERTY LINK_DEPENDS ${PLENORA_TEST_SUITES_SCRIPT} ${PLENORA_TEST_LAUNCHER})
endfunction()

# plenora_add_writer_cases(TARGET <test target> CASES <folder>)
# Makes a test target run the folder-per-case writer tests of <folder> (one subfolder
# per case, see platform/excel/testing/WriterCases.h): links the harness, tells the
# test where the cases are (PLENORA_WRITER_CASES_DIR) and relinks the target when a
# case file changes or a case folder appears, so that the case list is read again.
function(plenora_add_writer_cases)
    cmake_parse_arguments(W "" "TARGET;CASES" "" ${ARGN})
    if(NOT W_TARGET OR NOT W_CASES)
        message(FATAL_ERROR "plenora_add_writer_cases needs TARGET and CASES")
    endif()
    get_filename_component(folder ${W_CASES} ABSOLUTE)
    if(NOT IS_DIRECTORY ${folder})
        message(FATAL_ERROR "plenora_add_writer_cases: no folder ${folder}")
    endif()
    file(GLOB_RECURSE case_files CONFIGURE_DEPENDS ${folder}/*)
    target_link_libraries(${W_TARGET} PRIVATE platform_excel_testing)
    target_compile_definitions(${W_TARGET} PRIVATE PLENORA_WRITER_CASES_DIR="${folder}")
    set_property(TARGET ${W_TARGET} APPEND PROPERTY LINK_DEPENDS ${case_files})
endfunction()
