# plenora_add_test(NAME <target> PREFIX <folder> SOURCES ... LIBS ...
#                  [LABELS <label>...] [TIMEOUT <seconds>])
# Builds one GoogleTest executable and registers its cases with CTest, each
# case name prefixed with the folder it tests (for instance "platform/text.").
# Tests that start a real client (LibreOffice, the password tool) carry the label
# "real-client" and a generous TIMEOUT, so that `ctest -L real-client` runs them alone.
function(plenora_add_test)
    cmake_parse_arguments(T "" "NAME;PREFIX;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    set_target_properties(${T_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${T_NAME} PRIVATE
        PLENORA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        PLENORA_BIN_DIR="${PLENORA_BIN_DIR}")
    set(properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(T_LABELS)
        list(APPEND properties LABELS "${T_LABELS}")
    endif()
    if(T_TIMEOUT)
        list(APPEND properties TIMEOUT ${T_TIMEOUT})
    endif()
    gtest_discover_tests(${T_NAME}
        TEST_PREFIX "${T_PREFIX}."
        DISCOVERY_TIMEOUT 60
        PROPERTIES ${properties})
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
